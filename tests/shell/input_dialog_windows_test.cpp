// The windows that the input dialog opens end with its edit: what a user does in them lands
// in the calculation that is saved.
#include <filesystem>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "module/a131_dlg.h"
#include "module/compressor_list_window.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

class InputDialogWindows : public MainFormFixture {
protected:
    // A copy of the shipped example with its companions.
    std::string Example()
    {
        const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
        const std::string file = dir.File("data/anlage.gde");
        for (const char* ext : {".gde", ".gdx", ".vda"})
            fs::copy_file(fs::path(example).replace_extension(ext), fs::path(file).replace_extension(ext));
        return file;
    }

    // The compressors the calculation's files list, and the sum of their air volumes.
    std::pair<std::size_t, double> ListedCompressors(const std::string& file, TData* record = nullptr)
    {
        TA131Session session(dir.File("templates/"));
        session.InitData();
        session.ReadData(file);
        const TDataSet& selected = session.SelectedCompressors();
        double sum = 0;
        for (std::size_t row = 0; row < selected.RecordCount(); ++row)
            sum += selected.FieldByName("QLV").AsFloatAt(row);
        if (record) *record = session.Record();
        return {selected.RecordCount(), sum};
    }

    std::vector<QWidget*> VisibleWindows() const
    {
        std::vector<QWidget*> shown;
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
        return dlg.EditFinish(dlg.result() == QDialog::Accepted);
    };
    ASSERT_TRUE(w.EditModule(1, 26, {}));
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
    EXPECT_NEAR(record.A.QLmax, airTotal, 1e-9 * airTotal)
        << "the air total sums the listed compressors";

}

}  // namespace
