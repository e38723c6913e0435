// The input dialog ended with OK in the main window: what the user typed and what the main
// window shows afterwards, also when the calculation on OK fails.
#include <filesystem>

#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "data/compressor_tables.h"
#include "data/rtf.h"
#include "module/a131_dlg.h"
#include "module/notes_edit.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

namespace fs = std::filesystem;

std::string NotesText(const std::string& rtf) { return ReadRtf(rtf).Document.Text(); }

class EditCalculation : public MainFormFixture {
protected:
    // A copy of the shipped example with aeration and selected compressors.
    std::string CopyExample()
    {
        const std::string stem = "Beispiel_20000_Denitrifikation";
        for (const char* ext : {".gde", ".gdx", ".vda"})
            fs::copy_file(std::string(TOLVAR_EXAMPLES) + "/" + stem + ext,
                          dir.File("data/" + stem + ext));
        return dir.File("data/" + stem + ".gde");
    }

    // The compressor catalogue with every compressor delivering no air.
    void CatalogueWithoutFlow()
    {
        const std::string file = dir.File("templates/comp1.dat");
        TDataSet catalogue("g");
        ASSERT_EQ(LoadCompressorCatalogue(catalogue, file), std::nullopt);
        for (catalogue.First(); !catalogue.Eof(); catalogue.Next()) {
            catalogue.Edit();
            catalogue.FieldByName(blowers::Q0).SetAsFloat(0);
            catalogue.Post();
        }
        ASSERT_EQ(WriteFileSafely(file, CompressorTableText(catalogue)), std::nullopt);
    }
};

// The project name and a note typed on the first page, then OK; the calculation of the air
// balance cannot be done with compressors that deliver nothing.
TEST_F(EditCalculation, AFailingCalculationKeepsInputsAndNotesAndShowsThem)
{
    CatalogueWithoutFlow();
    const std::string file = CopyExample();
    TMainForm& w = Start({QString::fromStdString(file)});
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(ResultText().find("Teichhausen"), std::string::npos);

    editor = [](TMainDlg& dlg, const std::string& field, int mode, int page) {
        auto& a131 = static_cast<TA131Dlg&>(dlg);
        EXPECT_TRUE(a131.EditPrepare(field, mode, page));
        auto* name = a131.findChild<QLineEdit*>("edBez");
        name->selectAll();
        QTest::keyClicks(name, "Teichhausen");
        TNotesEdit* notes = a131.NotesEdit();
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, "Geblaese pruefen");
        a131.accept();  // as OK ends the dialog's modal loop
        return a131.EditFinish(true);
    };
    EXPECT_TRUE(w.EditModule(1, 1, {})) << "the edit ended with OK";

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(FormatText(texts::session::CalculationStepFailed,
                                                 {texts::session::StepAirBalance, ""})))
        << errors[0];
    EXPECT_NE(errors[0].find(texts::arithmetic::InvalidOperation), std::string::npos) << errors[0];
    EXPECT_NE(ResultText().find("Teichhausen"), std::string::npos) << "the page shows the edit";
    const auto& session = static_cast<TA131Dlg&>(*w.MainDlg).Session();
    EXPECT_NE(NotesText(session.Notes()).find("Geblaese pruefen"), std::string::npos);
    EXPECT_TRUE(w.MainDlg->DataChanges);

    w.FileSave->trigger();
    const auto saved = ReadFileBytes(dir.File("data/Beispiel_20000_Denitrifikation.gdx"));
    ASSERT_TRUE(saved);
    EXPECT_NE(NotesText(*saved).find("Geblaese pruefen"), std::string::npos);
    EXPECT_EQ(ReadCalc(file).F.Projekt.Get(), "Teichhausen");
}

}  // namespace
