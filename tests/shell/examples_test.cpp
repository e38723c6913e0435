// The example calculations that come with the program (made by tools/make_examples), opened in
// the main window as a user opens them: the result page, the message page and the input
// dialog ended with OK.
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "common/file_bytes.h"
#include "module/a131_dlg.h"
#include "platform/file_io.h"

#include "report/report.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

const char* const Examples[] = {"Beispiel_20000_Denitrifikation.gde",
                                "Beispiel_Schlammstabilisierung.gde"};

class ExampleCalculations : public MainFormFixture {};

TEST_F(ExampleCalculations, OpenWithTheirResultsAndMessages)
{
    for (const char* file : Examples) {
        SCOPED_TRACE(file);
        const std::string shipped = std::string(TOLVAR_EXAMPLES) + "/" + file;
        const TData data = ReadCalc(shipped);
        TMainForm& w = Start({QString::fromStdString(shipped)});
        const std::string page = w.ResultPage->toPlainText().toStdString();
        EXPECT_NE(page.find(data.F.Projekt.Get()), std::string::npos);
        const std::string age = FormatNumber(1, 2, data.L[0].TTS);
        EXPECT_NE(page.find(age), std::string::npos) << age;
        w.ViewMessages->trigger();
        // The lines keep their colours: green ones are there, red ones are not.
        const QString messages = w.MsgAll->text();
        EXPECT_NE(messages.indexOf("#008000", 0, Qt::CaseInsensitive), -1);
        EXPECT_EQ(messages.indexOf("#ff0000", 0, Qt::CaseInsensitive), -1)
            << messages.toStdString();
        EXPECT_TRUE(errors.empty()) << errors.front();
        form.reset();
    }
}

// The JSON copy names the template folder of the program that wrote it.
std::string WithoutTemplateFolder(const std::string& file)
{
    static const std::regex folder(R"("dPATH":"[^"]*")");
    return std::regex_replace(file, folder, R"("dPATH":"")");
}

// An example opened, "Bearbeiten" and OK without a change, at once or after "Weiter" through
// every page: the dialog keeps the record as the example holds it, so nothing is to be saved,
// and a save writes the example's bytes again.
TEST_F(ExampleCalculations, StayAsSavedThroughTheInputDialog)
{
    namespace fs = std::filesystem;
    bool everyPage = false;
    editor = [&everyPage](TMainDlg& module, const std::string&, int mode, int page) {
        auto& dlg = static_cast<TA131Dlg&>(module);
        EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
        dlg.show();
        // Active, as the user meets it: each page gives its first field the focus, and
        // "Weiter" confirms that field.
        dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        auto* next = dlg.findChild<QPushButton*>("BtnNext");
        for (int step = 0; everyPage && next->isEnabled() && step < 27; ++step)
            QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_TRUE(!everyPage || !next->isEnabled()) << "the last page reached";
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
        return dlg.EditFinish(dlg.result() == QDialog::Accepted);
    };
    const char* const companions[] = {".gde", ".gdx", ".gdj", ".vda"};
    const std::pair<const char*, bool> cases[] = {
        {Examples[0], false}, {Examples[1], false}, {Examples[0], true}, {Examples[1], true}};
    for (const auto& [file, pageByPage] : cases) {
        SCOPED_TRACE(testing::Message() << file << (pageByPage ? ", every page" : ", OK at once"));
        everyPage = pageByPage;
        const fs::path shipped = fs::path(TOLVAR_EXAMPLES) / file;
        const fs::path copy = dir.File(std::string("data/") + file);
        for (const char* ext : companions)
            fs::copy_file(fs::path(shipped).replace_extension(ext), fs::path(copy).replace_extension(ext),
                          fs::copy_options::overwrite_existing);
        TMainForm& w = Start({QString::fromStdString(copy.string())});
        w.EditMain->trigger();
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_FALSE(w.MainDlg->DataChanges) << "nothing to save";
        EXPECT_FALSE(w.windowTitle().endsWith(" *")) << w.windowTitle().toStdString();
        saveName = dir.File(std::string("data/saved_") + file);
        w.FileSaveAs->trigger();
        for (const char* ext : companions) {
            const auto saved = test::ReadFileBytes(fs::path(saveName).replace_extension(ext).string());
            const auto example = test::ReadFileBytes(fs::path(shipped).replace_extension(ext).string());
            ASSERT_TRUE(saved && example) << ext;
            EXPECT_TRUE(WithoutTemplateFolder(*saved) == WithoutTemplateFolder(*example))
                << ext << " differs from the example's";
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        edits.clear();
        form.reset();
    }
}

}  // namespace
