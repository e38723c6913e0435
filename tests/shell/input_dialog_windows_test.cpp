// The windows that the input dialog opens end with its edit: what a user does in them lands
// in the calculation that is saved.
#include <filesystem>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "module/a131_dlg.h"
#include "module/compressor_list_window.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// Adds helpers that read a calculation's files back through a session of their own, apart from the
// open main window.
class InputDialogWindows : public MainFormFixture {
protected:
    // A copy of the shipped example with its companions.
    std::string Example()
    {
        // The example's .gde, .gdx and .vda files are copied to data/anlage with the same
        // extension each. Overwriting lets every case of the Cancel test start again from the
        // shipped example.
        const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
        const std::string file = dir.File("data/anlage.gde");
        for (const char* ext : {".gde", ".gdx", ".vda"})
            fs::copy_file(fs::path(example).replace_extension(ext), fs::path(file).replace_extension(ext),
                          fs::copy_options::overwrite_existing);
        return file;
    }

    // The compressors the calculation's files list, and the sum of their air volumes.
    std::pair<std::size_t, double> ListedCompressors(const std::string& file, TData* record = nullptr)
    {
        // A fresh session reads only what was saved, not what the main window still holds.
        TA131Session session(dir.File("templates/"));
        session.InitData();
        session.ReadData(file);
        const TDataSet& selected = session.SelectedCompressors();
        double sum = 0;
        for (std::size_t row = 0; row < selected.RecordCount(); ++row)
            sum += selected.FieldByName("QLV").AsFloatAt(row);
        // `record` is optional; a null pointer skips the copy.
        if (record) *record = session.Record();
        return {selected.RecordCount(), sum};
    }

    // Writes one line per record with each field followed by ';', so two records a,b and c,d give
    // "a;b;\nc;d;\n". The text is compared before and after to see whether anything changed.
    static std::string Rows(const TDataSet& table)
    {
        std::string rows;
        for (std::size_t r = 0; r < table.RecordCount(); ++r, rows += '\n')
            for (std::size_t f = 0; f < table.FieldCount(); ++f)
                rows += table.Fields(f).AsStringAt(r) + ';';
        return rows;
    }

    std::vector<QWidget*> VisibleWindows() const
    {
        std::vector<QWidget*> shown;
        // The main window is left out, so only the windows a dialog opened are counted.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != form.get()) shown.push_back(window);
        return shown;
    }
};

TEST_F(InputDialogWindows, TheCompressorListIsModalAndNothingOfTheDialogOutlivesIt)
{
    const std::string file = Example();
    const std::size_t before = ListedCompressors(file).first;
    TMainForm& w = Start({QString::fromStdString(file)});
    // Stands in for the user: the fixture's Edit calls this lambda when EditModule opens the input
    // dialog. open() shows the dialog without blocking, so the clicks below can run.
    editor = [this](TMainDlg& module, const std::string&, int mode, int page) {
        auto& dlg = static_cast<TA131Dlg&>(module);
        EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
        dlg.open();
        dlg.ShowHelp();
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnAddVerd"), Qt::LeftButton);
        TDlgVerd& list = CompressorWindow(dlg);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &list) << "the list is shown modally";
        QTest::mouseClick(list.findChild<QPushButton*>("BtnAdd"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
        // EditFinish is told whether OK accepted the dialog.
        return dlg.EditFinish(dlg.result() == QDialog::Accepted);
    };
    ASSERT_TRUE(w.EditModule(1, 26, {}));
    // Cleared so that any later edit request gets false from the fixture.
    editor = {};
    EXPECT_TRUE(VisibleWindows().empty()) << "a window of the dialog is still open";
    // What a user can still reach after the dialog closed.
    for (QWidget* window : VisibleWindows())
        if (auto* add = window->findChild<QPushButton*>("BtnAdd")) QTest::mouseClick(add, Qt::LeftButton);

    w.FileSave->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front();
    TData record;
    const auto [count, airTotal] = ListedCompressors(file, &record);
    EXPECT_EQ(count, before + 1);
    EXPECT_EQ(record.A.VCount, static_cast<int>(count));
    // The tolerance is relative: one billionth of the total.
    EXPECT_NEAR(record.A.QLmax, airTotal, 1e-9 * airTotal)
        << "the air total sums the listed compressors";

}

// Whatever the input dialog did to the compressors, its Cancel takes back: the calculation
// saved afterwards lists the compressors it had, and its air total is theirs.
TEST_F(InputDialogWindows, CancelTakesBackWhatTheDialogDidToTheCompressors)
{
    const auto click = [](QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    };
    const struct {
        const char* What;
        std::function<void(TA131Dlg&)> Change;
    } cases[] = {
        {"added from the list",
         [&](TA131Dlg& dlg) {
             click(dlg, "BtnAddVerd");
             click(CompressorWindow(dlg), "BtnAdd");
             CompressorWindow(dlg).close();
         }},
        {"deleted", [&](TA131Dlg& dlg) { click(dlg, "BtnDelVerd"); }},
        {"speed set",
         [&](TA131Dlg& dlg) {
             // The edit window runs modally and blocks inside the click on BtnEditVerd, so the
             // typing is queued beforehand and runs from that window's event loop once it is the
             // active modal widget.
             QTimer::singleShot(0, [click] {
                 auto* window = qobject_cast<TDlgEditVerd*>(QApplication::activeModalWidget());
                 ASSERT_NE(window, nullptr);
                 TEditFloat* speed = window->findChild<TVarFrame3*>("VarN")->Edit;
                 // Selecting all first makes the typed 1500 replace the old speed.
                 speed->selectAll();
                 QTest::keyClicks(speed, "1500");
                 click(*window, "BtnOK");
             });
             click(dlg, "BtnEditVerd");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case starts again from a fresh copy of the example, so one case's change cannot
        // carry into the next.
        const std::string file = Example();
        TData stored;
        const auto [count, airTotal] = ListedCompressors(file, &stored);
        TMainForm& w = Start({QString::fromStdString(file)});
        editor = [&](TMainDlg& module, const std::string&, int mode, int page) {
            auto& dlg = static_cast<TA131Dlg&>(module);
            EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
            dlg.open();
            const TDataSet& selected = dlg.Session().SelectedCompressors();
            const std::string before = Rows(selected);
            c.Change(dlg);
            EXPECT_NE(Rows(selected), before) << "the dialog changed them";
            click(dlg, "BtnCancel");
            return dlg.EditFinish(dlg.result() == QDialog::Accepted);
        };
        // EditModule returns false because Cancel ended the dialog.
        EXPECT_FALSE(w.EditModule(1, 26, {}));
        editor = {};
        // A trailing " *" in the title marks unsaved changes.
        EXPECT_FALSE(w.windowTitle().endsWith(" *")) << "nothing left unsaved";
        w.FileSave->trigger();
        ASSERT_TRUE(errors.empty()) << errors.front();
        TData record;
        const auto [countAfter, airAfter] = ListedCompressors(file, &record);
        EXPECT_EQ(countAfter, count);
        EXPECT_EQ(record.A.VCount, static_cast<double>(count));
        EXPECT_NEAR(airAfter, airTotal, 1e-9 * airTotal);
        EXPECT_NEAR(record.A.QLmax, airAfter, 1e-9 * airAfter)
            << "the air total sums the listed compressors";
        // Beyond count and air total, the whole record must match the one read before the edit.
        EXPECT_TRUE(SameRecord(record, stored));
        // The next case's Start creates a new main window.
        form.reset();
    }
}

}  // namespace
