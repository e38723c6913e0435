// A confirmed value in the input dialog: the record is written, the shown page recalculated
// and refreshed with its result lines and messages, as after every Enter. One screen frame
// (16 ms) is the budget.
#include <benchmark/benchmark.h>

#include <cstring>

#include <QApplication>
#include <QTest>

#include "data/calculation.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "session/frame_plant.h"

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
    session.DlgData = test::FramePlant();
    CalcAll(session.DlgData);
    TA131Dlg dlg{session};
    if (!dlg.OpenPage(page, 1)) state.SkipWithError("page not enabled");
    dlg.show();
    TEditFloat* edit = FieldEdit(*dlg.Page(page), field);
    const TData before = session.DlgData;
    bool flip = false;
    for (auto _ : state) {
        edit->setText(QString::fromLatin1((flip = !flip) ? first : second));
        QTest::keyClick(edit, Qt::Key_Return);
        // The repaint that shows the new results.
        QApplication::processEvents();
    }
    if (std::memcmp(&before, &session.DlgData, sizeof before) == 0)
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
