/*
 * Tests how the main form loads module libraries. A built library is registered with its caption,
 * shortcut, handle and dialog, and its folders come from the program's folders. Switching to its
 * mode first saves the current data to a scratch file, which the new module then reads, and its
 * data sets replace the form's. Files that are not libraries register nothing. A descriptor file
 * registers the built-in module even after a failed start.
 */
#include <QApplication>
#include <QComboBox>

#include "module/module_dialog.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

class ModuleLibrary : public MainFormFixture {};

TEST_F(ModuleLibrary, IsRegisteredAndActivatedWithItsFoldersAndDataSets)
{
    TMainForm& w = Start();
    // LoadModule answers 1 for a library it registers and 0 otherwise; one module is already
    // present, so the new entry is at index 1.
    ASSERT_EQ(w.LoadModule(TOLVAR_TEST_MODULE), 1);
    const TModuleDescriptor& d = w.Modules[1].Descriptor;
    EXPECT_EQ(w.Modules[1].Caption, "Testmodul Ä");
    EXPECT_EQ(d.ShortCut, "TESTMOD");
    EXPECT_NE(d.DLLHandle, 0u);
    ASSERT_NE(d.Dialog, nullptr);
    // The template folder is the program's template path with the module's shortcut appended as a
    // subfolder.
    EXPECT_EQ(d.Dialog->GetData("folders"),
              ProgramFolders.ExePath + "|" + ProgramFolders.AppDataPath + "|" + ProgramFolders.TplPath + "TESTMOD/");

    // The scratch file is what the module before saves to and the new one reads.
    const std::string scratch = ProgramFolders.TplPath + "tmp.gde";
    ASSERT_EQ(w.SetMainMode(7), 1);
    EXPECT_TRUE(FileExists(scratch));
    // The log keeps the order of the commands: INITDATA with the program's data file comes before
    // READDATA of the scratch file.
    EXPECT_EQ(d.Dialog->GetData("log"),
              "INITDATA:" + ProgramFolders.ExePath + "Tolvar4.gdv;READDATA:" + scratch + ";");
    ASSERT_EQ(w.DataSets.size(), 1u);
    EXPECT_EQ(w.DataSets[0]->Name(), "dT");
    EXPECT_EQ(w.MainDlg, d.Dialog);
    EXPECT_EQ(w.SetMainMode(1), 1);
    EXPECT_EQ(d.Dialog->GetData("log").find("SAVEDATA"), std::string::npos) << "already active";
}

TEST_F(ModuleLibrary, WhatIsNoModuleRegistersNothing)
{
    TMainForm& w = Start();
    const std::string notALibrary = dir.File("fake.so");
    ASSERT_TRUE(WriteFileAtomically(notALibrary, "no library"));
    EXPECT_EQ(w.LoadModule(notALibrary), 0);
    EXPECT_EQ(w.LoadModule(dir.File("missing.so")), 0);
    EXPECT_EQ(w.Modules.size(), 1u);
}

TEST_F(ModuleLibrary, AnActivationStepThatFailsIsShownAndTheDataSetsStay)
{
    std::filesystem::remove(dir.File("templates/Templates.csv"));
    TMainForm& w = Start();
    // Removing the template list at start raises exactly one error, yet all seven data sets remain
    // and the screen-template box stays empty.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(w.DataSets.size(), 7u);
    EXPECT_EQ(w.cbxScreenTpl->count(), 0);
    // The lowercase descriptor name registers the built-in module too.
    ASSERT_TRUE(WriteFileAtomically(dir.File("a131.mtx"), "A 131\r\n4.0\r\n"));
    EXPECT_EQ(w.LoadModule(dir.File("a131.mtx")), 1);
    EXPECT_EQ(w.Modules[1].Caption, "A 131");
    EXPECT_EQ(w.Modules[1].Descriptor.Version, "4.0");
}

}  // namespace
