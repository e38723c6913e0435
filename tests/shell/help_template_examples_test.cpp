// The examples of the help page on templates, taken from the page itself and made as it tells a
// user to: saved in the template folder, added to the template list with "+" and chosen as the
// result template. Each prints the plant's values that the page says it prints, also after a
// journal evaluation, whose daily inflow "Qd" differs from the plant's inflow "QD" only in case.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "common/click_link.h"
#include "common/file_bytes.h"
#include "data/record_data_sets.h"
#include "module/a131_dlg.h"
#include "platform/ascii_case.h"
#include "platform/file_io.h"
#include "platform/number_format.h"
#include "report/report.h"
#include "session/a131_pages.h"
#include "shell/main_form_fixture.h"
#include "shell/template_catalogue_dialog.h"
#include "tools/journal_statistics.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

const fs::path HelpPage = fs::path(TOLVAR_TEMPLATES).parent_path() / "help" / "vorlagen.html";

std::string Unescaped(std::string text)
{
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t pos = 0; (pos = text.find(entity, pos)) != std::string::npos; pos += character.size())
            text.replace(pos, entity.size(), character);
    return text;
}

// The help page's source, and its parts that the examples stand in.
class THelpPage {
public:
    THelpPage() : Html(test::ReadFileBytes(HelpPage.string()).value_or("")) {}

    // The text of the first <pre> after `marker`, as the reader sees it.
    std::string PreAfter(std::string_view marker) const
    {
        const std::size_t at = Html.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        const std::size_t open = Html.find("<pre>", at);
        const std::size_t close = Html.find("</pre>", open);
        if (at == std::string::npos || close == std::string::npos) return {};
        return Unescaped(Html.substr(open + 5, close - open - 5));
    }

    // Every match of `pattern` in the page's source.
    std::vector<std::smatch> Matches(const std::regex& pattern) const
    {
        std::vector<std::smatch> found;
        for (auto it = std::sregex_iterator(Html.begin(), Html.end(), pattern); it != std::sregex_iterator(); ++it)
            found.push_back(*it);
        return found;
    }

    const std::string Html;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// A template as the user saves it, with the dictionary the user types into the list's entry
// when the page names one.
struct TExample {
    std::string File;
    std::string Text;
    std::optional<std::string> Dictionary;
};

// Fifteen days of a journal whose daily inflow lies below the help's condition of 500 m³/d.
std::string Journal()
{
    std::string text = "Datum;Code;Temp;Qd;QtMin;QtMax;CCSB;SCSB;CN;SNH4;SNO3;CP\r\n";
    for (int day = 1; day <= 15; ++day)
        text += (day < 10 ? "0" : "") + std::to_string(day) + ".03.2026;0;" + std::to_string(8 + day % 5) +
                ";" + std::to_string(300 + 7 * day) + ";5;30;600;250;55;40;;9\r\n";
    return text;
}

class HelpTemplateExamples : public MainFormFixture {
protected:
    // Opens a calculation whose design inflow is `designQD`, with the templates added.
    void Open(double designQD, const std::vector<TExample>& examples)
    {
        TData data = ReadCalc(std::string(TOLVAR_EXAMPLES) + "/Beispiel_20000_Denitrifikation.gde");
        data.L[0].QD = designQD;
        const std::string file = MakeCalc("hilfe.gde", data);
        dialogs.Catalogue->ChooseFile = [this](auto&&...) { return QString::fromStdString(chosen); };
        TMainForm& w = Start({QString::fromStdString(file)});
        modal = [&](QDialog& dialog) {
            auto& dlg = static_cast<TDlgTpl2&>(dialog);
            for (const TExample& example : examples) {
                chosen = dir.File("templates/" + example.File);
                EXPECT_TRUE(WriteFileAtomically(chosen, example.Text));
                QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
                dlg.ListBox1->setCurrentRow(dlg.ListBox1->count() - 1);
                if (example.Dictionary) {
                    EXPECT_TRUE(WriteFileAtomically(dir.File("templates/eigen.dic"), *example.Dictionary));
                    dlg.edDictionary->setText(QString::fromStdString(dir.File("templates/eigen.dic")));
                }
            }
            QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
            return dlg.result() == QDialog::Accepted;
        };
        w.SetTemplates->trigger();
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // The result page of the template `file` as the user reads it, in lines.
    std::vector<std::string> Page(const std::string& file)
    {
        TMainForm& w = *form;
        w.cbxScreenTpl->setCurrentIndex(w.cbxScreenTpl->findText(QString::fromStdString(file)));
        EXPECT_EQ(w.cbxScreenTpl->currentText().toStdString(), file);
        w.cbxScreenTplChange();
        const QString text = w.pcResult->currentWidget() == w.tsTEXT ? w.TextPage->toPlainText()
                                                                      : w.ResultPage->toPlainText();
        // A paragraph of the HTML view ends in a blank.
        std::vector<std::string> lines = Lines(text.toStdString());
        for (std::string& line : lines)
            while (line.ends_with(' ')) line.pop_back();
        return lines;
    }

    // What an evaluation of the journal puts into the daily values, as the input dialog takes it.
    void EvaluateJournal()
    {
        const std::string journal = dir.File("data/Betrieb.jnl");
        ASSERT_TRUE(WriteFileAtomically(journal, Journal()));
        EvaluateJournalFile(journal, dir.File("data/hilfe.gdd"));
        ASSERT_TRUE(static_cast<TA131Dlg&>(*form->MainDlg).Session().ReadJournalResult(dir.File("data/hilfe.gdd")));
        const TDataSet& dD = ActiveSession().DataModul().dD;
        ASSERT_GE(dD.RecordCount(), 2u);
        for (std::size_t row = 0; row < 2; ++row)
            ASSERT_NE(dD.FieldByName("Qd").AsFloatAt(row), QD(row)) << "a daily inflow of its own";
    }

    double QD(std::size_t loadCase) const { return ActiveSession().Record().L[loadCase].QD; }
    double VBB() const { return ActiveSession().Record().F.VBB; }

    std::string chosen;
};

// Every placeholder with a field's name in the page, as it stands there.
std::set<std::string> FieldPlaceholders(const std::string& html)
{
    std::set<std::string> names;
    for (const auto fields : {GeneralFields(), LoadCaseFields(), ParameterFields(), AerationFields()})
        for (const TFieldDef& field : fields) names.insert(UpperAscii(field.Name));
    std::set<std::string> found;
    const std::regex placeholder(R"(\|([^|<>\s]+)\|)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), placeholder); it != std::sregex_iterator(); ++it) {
        const std::string text = Unescaped((*it)[1]);
        const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
        for (auto w = std::sregex_iterator(text.begin(), text.end(), word); w != std::sregex_iterator(); ++w)
            if (names.contains(UpperAscii(w->str()))) found.insert(text);
    }
    return found;
}

}  // namespace

TEST_F(HelpTemplateExamples, PrintThePlantsValuesBeforeAndAfterAJournalEvaluation)
{
    const THelpPage help;
    ASSERT_FALSE(help.Html.empty()) << HelpPage;

    // The placeholders of the table and of the text, and what the page says each prints with the
    // inflow it names in the table's heading.
    const std::vector<std::smatch> heading = help.Matches(std::regex(R"(Ergebnis \(QD = ([0-9,]+)\))"));
    ASSERT_EQ(heading.size(), 1u);
    const double helpQD = StrToFloat(heading[0][1].str());
    std::vector<std::pair<std::string, std::string>> said;
    for (const std::smatch& row : help.Matches(std::regex(
             R"(<tr><td><code>(\|[^<]*\|)</code></td><td><code>([^<]*)</code></td></tr>)")))
        said.emplace_back(Unescaped(row[1]), Unescaped(row[2]));
    for (const std::smatch& row : help.Matches(std::regex(R"(<code>(\|[^<]*\|)</code> ergibt <code>([^<]*)</code>)")))
        said.emplace_back(Unescaped(row[1]), Unescaped(row[2]));
    ASSERT_GE(said.size(), 4u);
    std::string placeholders;
    for (const auto& [text, result] : said) placeholders += text + "\r\n";
    // The table's record index, the first record and the page's own variables.
    placeholders += "|QD#1|\r\n|QD#0|\r\n";
    // Each line of the variables' example holds a placeholder and what it does.
    std::string variables;
    for (const std::string& line : Lines(help.PreAfter("id=\"variablen\"")))
        variables += line.substr(0, line.find("| ") + 1) + "\r\n";

    const std::string dictionary = help.PreAfter("id=\"woerterbuch\"");
    const std::vector<TExample> examples = {
        {"platzhalter.txt", placeholders + variables, {}},
        {"bedingung.htm", help.PreAfter("id=\"bedingungen\""), {}},
        {"woerterbuch.txt", "|Zulauf|\r\n|QD|\r\n", dictionary},
        {"beispiel.htm", help.PreAfter("<h2>Beispiel</h2>"), {}},
    };
    // Every example that names a field is among them.
    std::set<std::string> rendered;
    for (const TExample& example : examples) rendered.merge(FieldPlaceholders(example.Text));
    for (const std::string& named : FieldPlaceholders(help.Html))
        EXPECT_TRUE(rendered.contains(named)) << "an example the test does not render: " << named;

    Open(helpQD, examples);
    for (const bool evaluated : {false, true}) {
        SCOPED_TRACE(evaluated ? "after a journal evaluation" : "before a journal evaluation");
        if (evaluated) EvaluateJournal();
        ASSERT_EQ(QD(0), helpQD);

        const std::vector<std::string> shown = Page("platzhalter.txt");
        ASSERT_GE(shown.size(), said.size() + 5);
        for (std::size_t i = 0; i < said.size(); ++i) EXPECT_EQ(shown[i], said[i].second) << said[i].first;
        EXPECT_EQ(shown[said.size()], FormatNumber(8, 2, QD(1))) << "|QD#1| is the second load case's";
        EXPECT_EQ(shown[said.size() + 1], FormatNumber(8, 2, QD(0))) << "|QD#0| is the first";
        EXPECT_EQ(shown[said.size() + 2], FormatNumber(6, 1, 2 * QD(0))) << "X = QD*2";
        EXPECT_EQ(shown[said.size() + 3], "Kläranlage Nord");

        const std::vector<std::string> condition = Page("bedingung.htm");
        const std::string above = "Zufluss über 500: " + FormatNumber(0, 0, QD(0)) + " m³/d";
        EXPECT_EQ(std::count(condition.begin(), condition.end(), above), QD(0) > 500 ? 1 : 0);
        EXPECT_EQ(std::count(condition.begin(), condition.end(), "kleines Becken"), QD(0) > 500 && VBB() < 1000 ? 1 : 0);

        const std::vector<std::string> renamed = Page("woerterbuch.txt");
        ASSERT_GE(renamed.size(), 2u);
        EXPECT_EQ(renamed[0], FormatNumber(8, 2, QD(0))) << "|Zulauf|";
        EXPECT_EQ(renamed[1], "QD");

        ASSERT_TRUE(IsActive(ActiveSession().Record().L[1]));
        const std::vector<std::string> example = Page("beispiel.htm");
        const std::vector<std::string> expected = {
            "Ergebnisse",
            "Zufluss: " + FormatNumber(0, 0, QD(0)) + " m³/d, Volumen: " + FormatNumber(0, 0, VBB()) + " m³",
            "Aufenthaltszeit: " + FormatNumber(0, 1, VBB() / QD(0) * 24) + " h",
            "Lastfall 2: " + FormatNumber(0, 0, QD(1)) + " m³/d",
        };
        for (const std::string& line : expected)
            EXPECT_EQ(std::count(example.begin(), example.end(), line), 1) << line;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The page's link that opens the input dialog opens the page that its text names.
TEST_F(HelpTemplateExamples, ALinkToTheInputDialogOpensThePageItNames)
{
    const THelpPage help;
    const std::string links = help.PreAfter("id=\"seitenleiste\"");
    std::smatch link;
    const std::regex editLink(R"re(<a href="EDITDLG \d+">(\S+) bearbeiten</a>)re");
    ASSERT_TRUE(std::regex_search(links, link, editLink)) << links;
    Open(20000, {{"verweise.htm", links, {}}});
    Page("verweise.htm");

    test::ClickLink(*form->ResultPage, QString::fromStdString(link[1].str() + " bearbeiten"));
    ASSERT_EQ(edits.size(), 1u);
    ASSERT_GE(edits[0], 1);
    ASSERT_LE(edits[0], A131PageCount) << "pages are counted from 1";
    EXPECT_EQ(A131Pages()[static_cast<std::size_t>(edits[0] - 1)].Title, link[1].str());
}
