// A confirmed value in the input dialog: the record is written, the shown page recalculated
// and refreshed with its result lines and messages, as after every Enter. One screen frame
// (16 ms) is the budget.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "data/calculation.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "session/frame_plant.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace {

using namespace tolvar;

// The float edit of that name, or that of the input frame of that name.
TEditFloat* FieldEdit(const QWidget& page, const char* name)
{
    if (auto* edit = page.findChild<TEditFloat*>(name)) return edit;
    return page.findChild<TVarFrame*>(name)->Edit;
}

// Types the two texts in turn into the field and confirms each with Enter; neither is the
// value the plant holds, so the record must have changed at the end.
void ConfirmAlternately(benchmark::State& state, int page, const char* field, const char* first,
                        const char* second)
{
    TA131Session session{""};
    session.EditDlgData() = test::FramePlant();
    CalcAll(session.EditDlgData());
    TA131Dlg dlg{session};
    if (!dlg.OpenPage(page, 1)) state.SkipWithError("page not enabled");
    dlg.show();
    TEditFloat* edit = FieldEdit(*dlg.Page(page), field);
    const TData before = session.DlgData();
    bool flip = false;
    for (auto _ : state) {
        edit->setText(QString::fromLatin1((flip = !flip) ? first : second));
        QTest::keyClick(edit, Qt::Key_Return);
        // The repaint that shows the new results.
        QApplication::processEvents();
    }
    if (std::memcmp(&before, &session.DlgData(), sizeof before) == 0)
        state.SkipWithError("the confirmed value did not reach the record");
}

void BM_ConfirmOperatingValue(benchmark::State& state)
{
    ConfirmAlternately(state, 11, "VarVDV", "40", "45");
}
BENCHMARK(BM_ConfirmOperatingValue)->Unit(benchmark::kMillisecond);

void BM_ConfirmInflowConcentration(benchmark::State& state)
{
    ConfirmAlternately(state, 6, "edCCSBzb", "620", "650");
}
BENCHMARK(BM_ConfirmInflowConcentration)->Unit(benchmark::kMillisecond);

const char* const ExampleFiles[] = {"Beispiel_20000_Denitrifikation.gde",
                                     "Beispiel_Schlammstabilisierung.gde"};

// A program folder of its own with a copy of the shipped templates, since the module writes
// beside its templates.
class TBenchFolders {
public:
    TBenchFolders()
        : Folder(std::filesystem::temp_directory_path() /
                 ("tolvar_bench_" + std::to_string(::getpid())))
    {
        namespace fs = std::filesystem;
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        fs::copy(TOLVAR_TEMPLATES, Folder / "templates", fs::copy_options::recursive);
        ProgramFolders = {};
        ProgramFolders.ExePath = ProgramFolders.ModulePath = Folder.string() + "/";
        ProgramFolders.TplPath = (Folder / "templates").string() + "/";
        ProgramFolders.AppDataPath = ProgramFolders.TplPath;
    }
    TBenchFolders(const TBenchFolders&) = delete;
    TBenchFolders& operator=(const TBenchFolders&) = delete;
    ~TBenchFolders() { std::filesystem::remove_all(Folder); }

private:
    std::filesystem::path Folder;
};

// Opening a shipped example in the main window until its result page is laid out: the file
// test, the module reading the record and its companions, the template over the data sets,
// the message page and the side bar. The goal is 50 ms.
void BM_OpenExample(benchmark::State& state)
{
    const TBenchFolders folders;
    const std::string file =
        std::string(TOLVAR_EXAMPLES) + "/" + ExampleFiles[static_cast<std::size_t>(state.range(0))];
    TMainForm form({});
    form.show();
    for (auto _ : state) {
        form.OpenCalcFile(file);
        benchmark::DoNotOptimize(form.ResultPage->document()->size());
        QApplication::processEvents();
    }
    if (form.FileId() != file) state.SkipWithError("the example did not open");
}
BENCHMARK(BM_OpenExample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The main window's part of the start: the window with its module, templates and side bar
// made and shown in a running application, beside a bare main window of the same size. The
// start as the user meets it, with the application's own set-up, is measured as whole
// processes (tolvar_start_bench).
void BM_StartMainWindow(benchmark::State& state)
{
    const TBenchFolders folders;
    for (auto _ : state) {
        TMainForm form({});
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond);

// The input dialog as an edit opens it on its first page: the dialog and the one page that is
// built; the others are built when first shown.
void BM_CreateInputDialog(benchmark::State& state)
{
    TA131Session session{""};
    for (auto _ : state) {
        TA131Dlg dlg{session};
        benchmark::DoNotOptimize(dlg.Page(0));
    }
}
BENCHMARK(BM_CreateInputDialog)->Unit(benchmark::kMillisecond);

void BM_StartBareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow form;
        form.resize(921, 665);
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartBareMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
