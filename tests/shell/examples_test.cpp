// The example calculations that come with the program (made by tools/make_examples), opened in
// the main window as a user opens them: the result page and the message page.
#include <QAction>
#include <QLabel>
#include <QTextBrowser>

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

}  // namespace
