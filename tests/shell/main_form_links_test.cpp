#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QStackedWidget>

#include "data/temp_dir.h"
#include "module/guard.h"
#include "module/main_dlg.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "shell/main_form.h"
#include "shell/program_folders.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

struct EditCall {
    int Mode;
    int Page;
    bool operator==(const EditCall&) const = default;
};

// A main window over a folder of its own, its modal dialogs answered by the test.
class MainFormLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        SavedFolders = ProgramFolders;
        fs::copy(TOLVAR_TEMPLATES, Dir.Folder() / "templates", fs::copy_options::recursive);
        ProgramFolders.TplDir = (Dir.Folder() / "templates").string();
        ProgramFolders.TplPath = ProgramFolders.TplDir + "/";
        ProgramFolders.AppDataDir = Dir.Folder().string();
        ProgramFolders.AppDataPath = ProgramFolders.AppDataDir + "/";
        ProgramFolders.ModulePath = ProgramFolders.AppDataPath;
        ProgramFolders.IniFileName = Dir.File("tolvarine.ini");
        SavedCurrent = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Dir.Folder().string()));
        SavedPresenter = SetErrorPresenter([this](QWidget*, const QString& m) { Errors.push_back(m.toStdString()); });

        TMainFormDialogs dialogs;
        dialogs.Question = [this](QWidget*, const QString&) {
            ++Questions;
            return QMessageBox::No;
        };
        dialogs.OpenFile = [this](QWidget*, const QString&, const QString&, const QString&, const QString&) {
            ++OpenDialogs;
            return QString();
        };
        dialogs.Edit = [this](TMainDlg&, const std::string&, int mode, int page) {
            Edits.push_back({mode, page});
            return true;
        };
        Form.emplace(QStringList{}, dialogs);
        ASSERT_NE(Form->MainDlg, nullptr);
    }
    void TearDown() override
    {
        Form.reset();
        SetErrorPresenter(SavedPresenter);
        QDir::setCurrent(SavedCurrent);
        ProgramFolders = SavedFolders;
    }

    // The error the link raises, empty when it raises none.
    std::string Click(const std::string& link)
    {
        try {
            Form->ExecURL(QString::fromStdString(link));
        } catch (const EUserError& e) {
            return e.what();
        }
        return {};
    }
    double Field(const char* set, const char* name, std::size_t row) const
    {
        for (TDataSet* s : Form->DataSets)
            if (s->Name() == set) return s->FieldByName(name).AsFloatAt(row);
        ADD_FAILURE() << set;
        return 0;
    }
    std::vector<std::string> RecentCaptions() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::string> captions;
        for (const QAction* a : Form->RecentFiles->actions()) captions.push_back(a->text().toStdString());
        return captions;
    }

    TempDir Dir;
    TProgramFolders SavedFolders;
    QString SavedCurrent;
    TErrorPresenter SavedPresenter;
    std::vector<std::string> Errors;
    int Questions = 0;
    int OpenDialogs = 0;
    std::vector<EditCall> Edits;
    std::optional<TMainForm> Form;
};

}  // namespace

TEST_F(MainFormLinks, CommandLinksRunTheirCommandsInEitherCase)
{
    EXPECT_EQ(Click("filenew"), "");
    EXPECT_EQ(Edits, (std::vector<EditCall>{{0, 1}}));  // New starts the dialog as a wizard
    EXPECT_TRUE(Form->pcResult->isHidden());

    EXPECT_EQ(Click("EDITDLG 3"), "");
    EXPECT_EQ(Click("tolvar:editdlg 12"), "");
    EXPECT_EQ(Edits, (std::vector<EditCall>{{0, 1}, {1, 3}, {1, 12}}));
    EXPECT_EQ(Click("EDITDLG"), "'' ist kein gültiger Integerwert");
    EXPECT_EQ(Edits.size(), 3u);

    // Links that do nothing, and links to nowhere, leave the calculation alone.
    for (const char* idle : {"FILEPRINT", "CALCULATE", "SETMODE 2", "TEMPLATE", "#oben", "Bericht"})
        EXPECT_EQ(Click(idle), "") << idle;
    EXPECT_EQ(Edits.size(), 3u);
    EXPECT_EQ(OpenDialogs, 0);

    EXPECT_EQ(Click("FileOpen"), "");
    EXPECT_EQ(OpenDialogs, 1);
}

TEST_F(MainFormLinks, FileOpenWithANameOpensExactlyThatFile)
{
    ASSERT_EQ(Click("FILENEW"), "");
    ASSERT_EQ(Click("FILESAVE " + Dir.File("Beispiel.gde")), "");
    ASSERT_TRUE(fs::exists(Dir.File("Beispiel.gde")));
    EXPECT_EQ(Form->FileId(), "") << "a copy saved by a link does not rename the calculation";

    EXPECT_EQ(Click("FILEOPEN Beispiel.gde"), "");
    EXPECT_EQ(Form->FileId(), "Beispiel.gde");
    EXPECT_FALSE(Form->pcResult->isHidden());
    EXPECT_EQ(OpenDialogs, 0);

    // The name keeps its case: there is no file of the upper-cased name.
    EXPECT_NE(Click("FILEOPEN BEISPIEL.GDE"), "");
    EXPECT_EQ(Form->FileId(), "Beispiel.gde");
}

TEST_F(MainFormLinks, AnImportTakesGoodFilesAndNamesTheLineItStoppedAt)
{
    ASSERT_EQ(Click("FILENEW"), "");
    ASSERT_FALSE(Form->MainDlg->DataChanges);

    const std::string bad = Dir.File("schlecht.txt");
    ASSERT_TRUE(WriteFileAtomically(bad, "T;13\r\nQD#x;1\r\nT;14\r\n"));
    const std::string said = Click("FILEIMPORT " + bad);
    EXPECT_EQ(said.rfind("Zeile 2 der Datei '" + bad + "' wurde nicht übernommen: In 'QD#x' muss nach '#'", 0), 0u)
        << said;
    EXPECT_FALSE(Form->MainDlg->DataChanges);

    const std::string value = Dir.File("wert.txt");
    ASSERT_TRUE(WriteFileAtomically(value, "QD;viel\r\n"));
    EXPECT_NE(Click("FILEIMPORT " + value).find("(Feld 'QD'): 'viel' ist kein gültiger Gleitkommawert"),
              std::string::npos);

    const std::string good = Dir.File("gut.txt");
    ASSERT_TRUE(WriteFileAtomically(good, "QD#0;1200\r\nohne Semikolon\r\nXYZ;1\r\nfTh ; 1,072\r\n"));
    EXPECT_EQ(Click("FILEIMPORT " + good), "");
    EXPECT_TRUE(Form->MainDlg->DataChanges);
    EXPECT_EQ(Field("dL", "QD", 0), 1200);
    EXPECT_DOUBLE_EQ(Field("dP", "fTh", 0), 1.072);

    EXPECT_EQ(Click("FILEIMPORT " + Dir.File("fehlt.txt")),
              "Die Importdatei '" + Dir.File("fehlt.txt") + "' konnte nicht gelesen werden. Es wurden keine Werte übernommen.");
}

TEST_F(MainFormLinks, TheRecentFilesMenuFollowsTheOpensAndAClickMovesAnEntryUp)
{
    Form->MruLoad();
    EXPECT_TRUE(RecentCaptions().empty());
    for (int i = 1; i <= 11; ++i) Form->MruAdd("/daten/a" + std::to_string(i) + ".gde");
    std::vector<std::string> captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 10u);
    EXPECT_EQ(captions.front(), "&0 /daten/a11.gde");
    EXPECT_EQ(captions.back(), "&9 /daten/a2.gde");

    // The file is gone: opening it fails, and it moves up all the same.
    Form->RecentFiles->actions().at(4)->trigger();
    captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 10u);
    const std::vector<std::string> expected = {"&0 /daten/a7.gde", "&1 /daten/a11.gde", "&2 /daten/a10.gde",
                                               "&3 /daten/a9.gde", "&4 /daten/a8.gde", "&5 /daten/a6.gde",
                                               "&6 /daten/a5.gde", "&7 /daten/a4.gde", "&8 /daten/a3.gde",
                                               "&9 /daten/a2.gde"};
    EXPECT_EQ(captions, expected);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("/daten/a7.gde"), std::string::npos) << Errors[0];
}
