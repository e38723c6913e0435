// The input dialog ended with OK in the main window, and an import, which is calculated as OK
// calculates an edit: what the user typed or imported and what the main window shows
// afterwards, also when the calculation fails.
#include <filesystem>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "common/click_link.h"
#include "common/file_bytes.h"
#include "data/calculation.h"
#include "data/compressor_tables.h"
#include "data/rtf.h"
#include "module/a131_dlg.h"
#include "module/a131_par.h"
#include "module/edit_float.h"
#include "module/load_frame_window.h"
#include "module/notes_edit.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "report/report.h"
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

    // The side bar with a link that imports `values` (lines "name;value").
    void ImportLinkInSideBar(const std::string& values)
    {
        const std::string file = dir.File("data/Zufluss.csv");
        ASSERT_TRUE(WriteFileAtomically(file, values));
        const std::string menu = dir.File("templates/Menu.html");
        auto page = test::ReadFileBytes(menu);
        ASSERT_TRUE(page);
        page->insert(page->find("</body>"), "<p><a href=\"FILEIMPORT " + file + "\">Zufluss importieren</a></p>");
        ASSERT_TRUE(WriteFileAtomically(menu, *page));
    }

    // "Parameter...": `value` typed as "CSB der organischen Trockensubstanz", then OK.
    void SetCodOfOrganicSolids(TMainForm& w, const char* value)
    {
        QTimer::singleShot(0, [value] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* params = qobject_cast<TA131Par*>(top);
                if (!params || !params->isVisible()) continue;
                auto* edit = params->findChild<TEditFloat*>("edfCSBoTS");
                ASSERT_NE(edit, nullptr);
                QApplication::setActiveWindow(params);
                while (!edit->isVisible() && params->BtnNext->isEnabled())
                    QTest::mouseClick(params->BtnNext, Qt::LeftButton);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, value);
                QTest::mouseClick(params->BtnOK, Qt::LeftButton);
            }
        });
        w.EditParam->trigger();
    }

};

// The page's own words above results that belong partly to earlier inputs.
std::string ResultsMarked(std::string_view fault)
{
    return FormatText(texts::mainform::ResultsOfOtherInputs,
                      {FormatText(texts::session::CalculationStepFailed,
                                  {texts::session::StepLoadCases, fault})});
}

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
    const auto saved = test::ReadFileBytes(dir.File("data/Beispiel_20000_Denitrifikation.gdx"));
    ASSERT_TRUE(saved);
    EXPECT_NE(NotesText(*saved).find("Geblaese pruefen"), std::string::npos);
    EXPECT_EQ(ReadCalc(file).F.Projekt.Get(), "Teichhausen");
}

// With no organic share of the inflow solids ("CSB der organischen Trockensubstanz" 0) the
// load cases cannot be prepared. The inflow COD changed and OK: the step is named, the inputs
// and notes stay, and the page marks its results, which belong to the COD before, also once
// saved and opened again, until a corrected parameter and OK calculate them.
TEST_F(EditCalculation, LoadCasesThatCannotBePreparedAreToldOnOkAndTheirPageMarked)
{
    const std::string file = CopyExample();
    TMainForm& w = Start({QString::fromStdString(file)});
    ASSERT_TRUE(errors.empty()) << errors.front();
    SetCodOfOrganicSolids(w, "0");
    ASSERT_EQ(ActiveSession().Record().P.fCSB_oTS, 0);
    ASSERT_EQ(ActiveSession().Record().L[0].CCSBzb, 600);
    const TData before = ActiveSession().Record();

    bool typeCod = true;
    editor = [&typeCod](TMainDlg& module, const std::string&, int mode, int) {
        auto& dlg = static_cast<TA131Dlg&>(module);
        EXPECT_TRUE(dlg.EditPrepare({}, mode, 7));  // "Belastung"
        dlg.show();
        if (typeCod) {
            auto* cod = dlg.findChild<TFrameLoad*>("FrameL0")->findChild<TEditFloat*>("edCCSBzb");
            cod->setFocus();
            cod->selectAll();
            QTest::keyClicks(cod, "800");
            TNotesEdit* notes = dlg.NotesEdit();
            notes->moveCursor(QTextCursor::End);
            QTest::keyClicks(notes, "CSB 800 pruefen");
        }
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
        return dlg.EditFinish(dlg.result() == QDialog::Accepted);
    };
    EXPECT_TRUE(w.EditModule(1, 1, {})) << "the edit ended with OK";

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], FormatText(texts::session::EditKeptCalculationFailed,
                                    {FormatText(texts::session::CalculationStepFailed,
                                                {texts::session::StepLoadCases,
                                                 texts::arithmetic::ZeroDivide})}));
    const TData& kept = ActiveSession().Record();
    EXPECT_EQ(kept.L[0].CCSBzb, 800);
    EXPECT_NE(NotesText(ActiveSession().Notes()).find("CSB 800 pruefen"), std::string::npos);
    EXPECT_TRUE(w.MainDlg->DataChanges);
    EXPECT_NE(w.windowTitle().toStdString().find(" *"), std::string::npos);
    // The page shows the new COD beside a sludge age that is still the old COD's, and says so.
    EXPECT_EQ(ShownDesignValue("CSB im Zulauf [mg/l]"), "800");
    EXPECT_EQ(kept.L[0].TTS, before.L[0].TTS);
    EXPECT_EQ(ShownDesignValue("Vorhandenes Schlammalter [d]"),
              TrimBlanks(FormatNumber(8, 2, before.L[0].TTS)));
    EXPECT_NE(ResultText().find(ResultsMarked(texts::arithmetic::ZeroDivide)), std::string::npos)
        << ResultText().substr(0, 400);
    EXPECT_NE(w.MessagesHtml().find(ResultsMarked(texts::arithmetic::ZeroDivide)), std::string::npos)
        << "the messages judge those results";

    // Saved and opened again, the page still says so.
    w.FileSave->trigger();
    ASSERT_TRUE(w.OpenCalcFile(file));
    EXPECT_EQ(ActiveSession().Record().L[0].CCSBzb, 800);
    EXPECT_NE(ResultText().find(ResultsMarked(texts::arithmetic::ZeroDivide)), std::string::npos);
    ASSERT_EQ(errors.size(), 1u);

    // The parameter corrected, and OK without another change: the record is calculated anew.
    TData expected = kept;
    expected.P.fCSB_oTS = 1.6;
    CalcAll(expected);
    ASSERT_NE(expected.L[0].TTS, before.L[0].TTS);
    errors.clear();
    SetCodOfOrganicSolids(w, "1,6");
    typeCod = false;
    EXPECT_TRUE(w.EditModule(1, 1, {}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(ResultText().find("Achtung"), std::string::npos);
    EXPECT_EQ(w.MessagesHtml().find("Achtung"), std::string::npos);
    EXPECT_EQ(ShownDesignValue("Vorhandenes Schlammalter [d]"),
              TrimBlanks(FormatNumber(8, 2, expected.L[0].TTS)));
}

// "QD;15000" imported through a link: the record is the one OK makes of the same change, so the
// page shows the new inflow's results, and the calculation is to be saved.
TEST_F(EditCalculation, AnImportIsCalculatedAsOkCalculatesAnEdit)
{
    const std::string file = CopyExample();
    ImportLinkInSideBar("QD;15000\r\n");
    TMainForm& w = Start({QString::fromStdString(file)});
    const TData before = ActiveSession().Record();
    ASSERT_NE(before.L[0].QD, 15000);
    TA131Session ok(dir.File("templates/"));
    ok.InitData();
    ok.ReadData(file);
    ok.BeginEdit();
    ok.EditDlgData().L[0].QD = 15000;
    ok.CommitEdit();
    ASSERT_NE(ok.Record().L[0].TTS, before.L[0].TTS);

    test::ClickLink(*w.SideBar, "Zufluss importieren");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(SameRecord(ActiveSession().Record(), ok.Record()));
    for (const auto& [caption, decimals, value] : {
             std::tuple{"Zufluss QD [m³/d]", 0, ok.Record().L[0].QD},
             std::tuple{"Vorhandenes Schlammalter [d]", 2, ok.Record().L[0].TTS},
             std::tuple{"Überschussschlamm [kg/d]", 0, ok.Record().L[0].Uesd},
         })
        EXPECT_EQ(ShownDesignValue(caption), TrimBlanks(FormatNumber(8, decimals, value))) << caption;
    EXPECT_TRUE(w.MainDlg->DataChanges);
    EXPECT_TRUE(w.windowTitle().endsWith(" *")) << w.windowTitle().toStdString();
}

// An import whose values cannot be calculated is told as OK tells it; the values stay, and
// the page marks the results.
TEST_F(EditCalculation, AnImportThatCannotBeCalculatedIsToldAsAtOk)
{
    const std::string file = CopyExample();
    ImportLinkInSideBar("fCSBoTS;0\r\nQD;15000\r\n");
    TMainForm& w = Start({QString::fromStdString(file)});

    test::ClickLink(*w.SideBar, "Zufluss importieren");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], FormatText(texts::session::EditKeptCalculationFailed,
                                    {FormatText(texts::session::CalculationStepFailed,
                                                {texts::session::StepLoadCases,
                                                 texts::arithmetic::ZeroDivide})}));
    EXPECT_EQ(ActiveSession().Record().L[0].QD, 15000);
    EXPECT_EQ(ShownDesignValue("Zufluss QD [m³/d]"), TrimBlanks(FormatNumber(8, 0, 15000)));
    EXPECT_NE(ResultText().find(ResultsMarked(texts::arithmetic::ZeroDivide)), std::string::npos);
    EXPECT_TRUE(w.windowTitle().endsWith(" *")) << w.windowTitle().toStdString();
}

}  // namespace
