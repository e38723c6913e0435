// The shipped result templates, each over the example calculations and over an aerated plant
// with selected compressors: every number on the page is the record's value of the quantity
// and unit its caption names, shown with the decimals the page gives it, and every text from
// the calculation reads as the user entered it.
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "common/a131_session_access.h"
#include "common/file_bytes.h"
#include "data/test_plants.h"
#include "module/a131_dlg.h"
#include "module/compressor_list_window.h"
#include "platform/date_time.h"
#include "platform/file_io.h"
#include "platform/trim.h"
#include "report/html_text.h"
#include "report/report.h"
#include "resources/texts.h"
#include "session/aeration_pages_compressors.h"
#include "session/aerator_catalogue.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

namespace msg = texts::data;

using TGeneralValue = double (*)(const TData&);
// Nothing where the page shows "-".
using TCaseValue = std::optional<double> (*)(const TData&, int loadCase);

// Each of these templates turns a pointer to a data member of one part of TData into a plain
// function, so a row table can hold it as a function pointer.
template <auto Member>
double General(const TData& d) { return d.F.*Member; }
template <auto Member>
double Clarifier(const TData& d) { return d.N.*Member; }
template <auto Member>
double Aeration(const TData& d) { return d.A.*Member; }
// Case reads the member from load case lc of d.L.
template <auto Member>
std::optional<double> Case(const TData& d, int lc) { return d.L[lc].*Member; }

// The required standard oxygen transfer is computed for the aeration load cases only.
std::optional<double> RequiredTransfer(const TData& d, int lc)
{
    // Only load case 2 and the cases from 4 up have a value; every other column must show "-".
    if (lc == 2 || lc >= 4) return d.L[lc].SOTR_;
    return std::nullopt;
}

// The hourly oxygen demand is the largest hour's, but in the minimum oxygen demand's case the
// smallest hour's: each has a caption of its own.
std::optional<double> LargestHourlyDemand(const TData& d, int lc)
{
    // The minimum oxygen demand case shows its value under the "min." captions and "-" under the
    // "max." ones, and every other case does the reverse.
    if (lc == loadcase::MinOxygenDemand) return std::nullopt;
    return d.L[lc].OVh;
}
std::optional<double> SmallestHourlyDemand(const TData& d, int lc)
{
    if (lc != loadcase::MinOxygenDemand) return std::nullopt;
    return d.L[lc].OVh;
}

// The present process factor, in the input dialog's words.
const std::string ProcessFactorCaption = std::string(texts::design::PresentProcessFactor) + " [-]";

// A caption of either page and the record value it names, in the unit in its brackets.
struct TGeneralRow {
    std::string_view Caption;
    TGeneralValue Value;
};
// Captions are matched exactly, so a caption changed in a template fails the checks until this
// table is changed with it.
const TGeneralRow GeneralRows[] = {
    {"Volumen des Belebungsbeckens [m³]", General<&TFData::VBB>},
    {"Erforderliches Volumen [m³]", General<&TFData::VBB_>},
    {"Bemessungsschlammalter [d]", General<&TFData::TTS_>},
    {"Zufluss zur Nachklärung [m³/h]", Clarifier<&TNData::QNB>},
    {"Schlammvolumenindex [l/kg]", Clarifier<&TNData::ISV>},
    {"Eindickzeit [h]", Clarifier<&TNData::tE>},
    {"Rücklaufverhältnis [-]", Clarifier<&TNData::RV>},
    {"TS im Rücklaufschlamm [kg/m³]", Clarifier<&TNData::TSRS>},
    {"Flächenbeschickung [m/h]", Clarifier<&TNData::qA>},
    {"Schlammvolumenbeschickung [l/(m² h)]", Clarifier<&TNData::qSV>},
    {"Oberfläche [m²]", Clarifier<&TNData::ANB>},
    {"Erforderliche Oberfläche [m²]", Clarifier<&TNData::ANB_>},
    {"Volumen [m³]", Clarifier<&TNData::VNB>},
    {"Beckentiefe [m]", Clarifier<&TNData::HNB>},
    {"Erforderliche Beckentiefe [m]", Clarifier<&TNData::HNB_>},
    {"Einblastiefe [m]", Aeration<&TAData::hE>},
    {"Anzahl Belüfter", Aeration<&TAData::nBel>},
    {"Sauerstoffzufuhr erforderlich [kg/h]", Aeration<&TAData::SOTRmax_>},
    {"Sauerstoffzufuhr vorhanden [kg/h]", Aeration<&TAData::SOTRmax>},
    {"Luftmenge erforderlich [m³N/h]", Aeration<&TAData::QLmax_>},
    {"Luftmenge der Verdichter [m³N/h]", Aeration<&TAData::QLmax>},
    {"Druckdifferenz bei max. Luftdurchsatz [hPa]", Aeration<&TAData::dPmax>},
};

struct TCaseRow {
    std::string_view Caption;
    TCaseValue Value;
};
// Several captions name the same value, so each wording a page may use is accepted.
const TCaseRow CaseRows[] = {
    {"Zufluss QD [m³/d]", Case<&TLoadCase::QD>},
    {"Temperatur Belebungsbecken [°C]", Case<&TLoadCase::T>},
    {"Temperatur [°C]", Case<&TLoadCase::T>},
    {"CSB im Zulauf [mg/l]", Case<&TLoadCase::CCSBzb>},
    {"TKN im Zulauf [mg/l]", Case<&TLoadCase::CTKNzb>},
    {"Vorhandenes Schlammalter [d]", Case<&TLoadCase::TTS>},
    {"Aerobes Schlammalter [d]", Case<&TLoadCase::TTSa>},
    {ProcessFactorCaption, Case<&TLoadCase::PF>},
    {"TS Belebungsbecken [kg/m³]", Case<&TLoadCase::TSBB>},
    {"Überschussschlamm [kg/d]", Case<&TLoadCase::Uesd>},
    {"Ammoniumstickstoff im Ablauf [mg/l]", Case<&TLoadCase::SNH4an>},
    {"Nitratstickstoff im Ablauf [mg/l]", Case<&TLoadCase::SNO3an>},
    {"Zu nitrifizierender Stickstoff [mg/l]", Case<&TLoadCase::SNH4n>},
    {"Denitrifizierter Stickstoff [mg/l]", Case<&TLoadCase::SNO3d>},
    // entered in percent, stored as a fraction
    {"Anteiliges Denitrifikationsvolumen [%]",
     [](const TData& d, int lc) -> std::optional<double> { return d.L[lc].VdV * 100; }},
    {"Sauerstoffbedarf für C-Abbau [kg/d]", Case<&TLoadCase::OVc>},
    {"Sauerstoffbedarf für Nitrifikation [kg/d]", Case<&TLoadCase::OVn>},
    {"Sauerstoffgewinn durch Denitrifikation [kg/d]", Case<&TLoadCase::OVd>},
    {"Max. stündlicher Sauerstoffbedarf [kg/h]", LargestHourlyDemand},
    {"Min. stündlicher Sauerstoffbedarf [kg/h]", SmallestHourlyDemand},
    {"Sauerstoffbedarf max. [kg/h]", LargestHourlyDemand},
    {"Sauerstoffbedarf min. [kg/h]", SmallestHourlyDemand},
    {"Säurekapazität im Ablauf [mmol/l]", Case<&TLoadCase::SKSan>},
    {"Erforderliche Sauerstoffzufuhr SOTR [kg/h]", RequiredTransfer},
};

// Columns of the selected-compressor table and the field of each row they show.
struct TCompressorColumn {
    std::string_view Caption;
    std::string_view Field;
};
// Fields are named as in the selected-compressor data set; the first two columns are compared as
// text and the rest as numbers.
const TCompressorColumn CompressorColumns[] = {
    {"Hersteller", "Hersteller"},
    {"Typ", "Typ"},
    {"Drehzahl [1/min]", "n"},
    {"Luftmenge [m³N/h]", "QLV"},
    {"Kupplungsleistung [kW]", "PkV"},
};

// A linear search that returns the first row with that caption, or nullptr if none has it. Callers
// give the row type explicitly, because it cannot be deduced from a plain array passed as a span.
template <typename TRow>
const TRow* RowOf(std::span<const TRow> rows, std::string_view caption)
{
    for (const TRow& row : rows)
        if (row.Caption == caption) return &row;
    return nullptr;
}

std::string TrimmedText(std::string_view text) { return std::string(TrimBlanks(text)); }

// The page shows `value` with as many decimals as it chose for it.
void ExpectNumber(std::string_view shown, double value, const std::string& where)
{
    // Decimals are counted from the comma to the end: "12,35" has 2, so a value of 12.349 must
    // format to "12,35"; "3000" has none and is compared at 0 decimals.
    const std::size_t comma = shown.find(',');
    const int decimals = comma == std::string_view::npos ? 0 : static_cast<int>(shown.size() - comma - 1);
    EXPECT_EQ(shown, TrimmedText(FormatNumber(0, decimals, value))) << where;
}

void ExpectCell(std::string_view shown, std::optional<double> value, const std::string& where)
{
    // An empty value means the page must show "-" in that cell.
    if (value) ExpectNumber(shown, *value, where);
    else EXPECT_EQ(shown, "-") << where;
}

std::vector<int> ActiveCases(const TData& d)
{
    std::vector<int> cases;
    // Active case indices in ascending order, the order in which the columns are expected.
    for (int lc = 0; lc < LoadCaseCount; ++lc)
        if (d.L[lc].Flags & lcflags::Active) cases.push_back(lc);
    return cases;
}

// One calculation as the module holds it after reading its file.
struct TCalculation {
    TData Data;
    std::vector<std::vector<std::string>> Compressors;  // text of each column's field, per row
    std::vector<std::vector<double>> CompressorNumbers;  // and its value
};

TCalculation ReadCalculation(const std::string& templates, const std::string& file)
{
    // The calculation is read in a session of its own, apart from the main form, so the pages are
    // compared with an independent reading of the same file.
    TA131Session session(templates);
    session.InitData();
    session.ReadData(file);
    TCalculation c{session.Record(), {}, {}};
    TDataSet& selected = test::SelectedOf(session);
    for (std::size_t row = 0; row < selected.RecordCount(); ++row) {
        std::vector<std::string> texts;
        std::vector<double> numbers;
        for (const TCompressorColumn& column : CompressorColumns) {
            TField& field = selected.FieldByName(column.Field);
            texts.push_back(field.AsStringAt(row));
            // Text fields get 0 here; only their text is ever compared.
            numbers.push_back(field.IsNumeric() ? field.AsFloatAt(row) : 0.0);
        }
        c.Compressors.push_back(std::move(texts));
        c.CompressorNumbers.push_back(std::move(numbers));
    }
    return c;
}

// The treatment goals the page names are those the record holds.
void ExpectGoals(const std::string& line, const TData& d, const std::string& where)
{
    // Carbon removal alone, carbon removal with nitrification, and any larger goal value
    // (stabilisation) exclude one another. Because each word must appear exactly when its
    // condition holds, missing words are checked as well as present ones.
    const unsigned goal = d.F.RZ & rz::GoalMask;
    const struct {
        std::string_view Word;
        bool Meant;
    } goals[] = {
        {msg::GoalCarbonRemoval, goal == rz::CarbonRemoval},
        {msg::GoalNitrification, goal == (rz::CarbonRemoval | rz::Nitrification)},
        {msg::GoalStabilisation, goal > (rz::CarbonRemoval | rz::Nitrification)},
        {", Denitrifikation", (d.F.RZ & rz::Denitrification) != 0},
        {", P-Simultanfällung", (d.F.RZ & rz::Precipitation) != 0},
    };
    for (const auto& g : goals)
        EXPECT_EQ(line.find(g.Word) != std::string::npos, g.Meant) << where << ": " << g.Word << " in " << line;
}

// ---------------------------------------------------------------------------------------
// HTML page

struct THtmlTable {
    std::vector<std::vector<std::string>> Rows;
};

std::vector<THtmlTable> HtmlTables(const std::string& page)
{
    // The non-greedy [\s\S] spans line breaks, and \1 makes a cell end with the same tag, td or
    // th, it began with. The patterns are compiled once.
    static const std::regex table(R"(<table>([\s\S]*?)</table>)");
    static const std::regex row(R"(<tr>([\s\S]*?)</tr>)");
    static const std::regex cell(R"(<(td|th)[^>]*>([\s\S]*?)</\1>)");
    std::vector<THtmlTable> tables;
    // A default-constructed sregex_iterator marks the end of any sequence, so one `end` serves all
    // three loops.
    for (std::sregex_iterator t(page.begin(), page.end(), table), end; t != end; ++t) {
        THtmlTable parsed;
        // The match is copied into a named string because the inner iterators point into it and
        // must not outlive it.
        const std::string body = (*t)[1];
        for (std::sregex_iterator r(body.begin(), body.end(), row); r != end; ++r) {
            const std::string cells = (*r)[1];
            std::vector<std::string> texts;
            for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c)
                texts.push_back(TrimmedText((*c)[2].str()));
            parsed.Rows.push_back(std::move(texts));
        }
        tables.push_back(std::move(parsed));
    }
    return tables;
}

// Returns the text between the first `open` and the next `close`, or an empty string if `open` is
// missing; with no `close`, substr runs to the end of the page.
std::string Between(const std::string& page, const std::string& open, const std::string& close)
{
    const std::size_t start = page.find(open);
    if (start == std::string::npos) return {};
    const std::size_t from = start + open.size();
    return page.substr(from, page.find(close, from) - from);
}

// The first row must read "Lastfall" followed by the escaped names of the active cases. Every
// later row must name a known case caption and have one cell for each active case.
void CheckCaseTable(const THtmlTable& table, const TData& d, const std::string& where)
{
    const std::vector<int> active = ActiveCases(d);
    std::vector<std::string> heading{"Lastfall"};
    for (const int lc : active) heading.push_back(EscapeHtml(d.L[lc].Bezeichn.Get()));
    EXPECT_EQ(table.Rows.front(), heading) << where;
    for (std::size_t r = 1; r < table.Rows.size(); ++r) {
        const std::vector<std::string>& cells = table.Rows[r];
        if (cells.size() == 1) continue;  // a section heading
        const TCaseRow* source = RowOf<TCaseRow>(CaseRows, cells.front());
        ASSERT_TRUE(source) << where << ": no record field for " << cells.front();
        ASSERT_EQ(cells.size(), active.size() + 1) << where << ": " << cells.front();
        for (std::size_t i = 0; i < active.size(); ++i)
            ExpectCell(cells[i + 1], source->Value(d, active[i]), where + ": " + cells.front());
    }
}

// There must be one row per selected compressor, in the order the session lists them.
void CheckCompressorTable(const THtmlTable& table, const TCalculation& c, const std::string& where)
{
    std::vector<std::string> heading;
    for (const TCompressorColumn& column : CompressorColumns) heading.emplace_back(column.Caption);
    EXPECT_EQ(table.Rows.front(), heading) << where;
    ASSERT_EQ(table.Rows.size(), c.Compressors.size() + 1) << where;
    for (std::size_t k = 0; k < c.Compressors.size(); ++k) {
        const std::vector<std::string>& cells = table.Rows[k + 1];
        ASSERT_EQ(cells.size(), heading.size()) << where;
        EXPECT_EQ(cells[0], EscapeHtml(c.Compressors[k][0])) << where;
        EXPECT_EQ(cells[1], EscapeHtml(c.Compressors[k][1])) << where;
        for (std::size_t col = 2; col < heading.size(); ++col)
            ExpectNumber(cells[col], c.CompressorNumbers[k][col], where + ": " + heading[col]);
    }
}

// Texts of the two-column tables, as the record gives them.
std::optional<std::string> TextOf(std::string_view caption, const TData& d)
{
    // Captions with a text value map to the record's texts: tank type, the denitrification
    // procedure bits of load case 0, precipitant, the fixed aeration type and the aerator name.
    // Numeric captions give nothing.
    if (caption == "Beckenform") return std::string(msg::TankTexts[d.N.NT]);
    if (caption == "Denitrifikation")
        return std::string(msg::DenitrificationTexts[d.L[0].DV & dv::ProcedureMask]);
    if (caption == "Fällmittel") return std::string(msg::PrecipitantTexts[d.F.FT]);
    if (caption == "Belüftungssystem") return std::string(msg::AerationType);
    if (caption == "Belüfter") return d.A.BelName.Get();
    return std::nullopt;
}

// Each row must have exactly two cells. Text captions are tried first; any other caption must name
// a general value.
void CheckValueTable(const THtmlTable& table, const TData& d, const std::string& where)
{
    for (const std::vector<std::string>& cells : table.Rows) {
        ASSERT_EQ(cells.size(), 2u) << where;
        const std::string& caption = cells.front();
        if (const auto text = TextOf(caption, d)) {
            EXPECT_EQ(cells[1], EscapeHtml(*text)) << where << ": " << caption;
            continue;
        }
        const TGeneralRow* source = RowOf<TGeneralRow>(GeneralRows, caption);
        ASSERT_TRUE(source) << where << ": no record field for " << caption;
        ExpectNumber(cells[1], source->Value(d), where + ": " + caption);
    }
}

// Which sections and rows a page holds follows the calculation scope and the tank type.
void ExpectSections(const std::string& page, const TData& d, const std::string& where)
{
    // A required surface is shown only for a clarifier that is not a funnel tank.
    EXPECT_EQ(page.find("<h2>Nachklärbecken</h2>") != std::string::npos,
              (d.F.Modus & modus::Clarifier) != 0) << where;
    EXPECT_EQ(page.find("<h2>Belüftung</h2>") != std::string::npos,
              (d.F.Modus & modus::Aeration) != 0) << where;
    EXPECT_EQ(page.find("Erforderliche Oberfläche") != std::string::npos,
              (d.F.Modus & modus::Clarifier) && d.N.NT != nt::Funnel) << where;
}

// The page's text less its head, its heading lines and its tables: no number is left there.
void ExpectNoOtherNumbers(const std::string& page, const std::string& where)
{
    // Everything already checked is removed first: the head, the title, the Bearbeiter line and
    // all tables. Then the tags go, and any digit left would be a number no check has compared
    // with the record.
    static const std::regex checked(
        R"(<head>[\s\S]*?</head>|<h1>[\s\S]*?</h1>|<p>Bearbeiter: [\s\S]*?</p>|<table>[\s\S]*?</table>)");
    static const std::regex tag("<[^>]*>");
    const std::string rest = std::regex_replace(std::regex_replace(page, checked, ""), tag, "");
    EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << where << ": " << rest;
}

// The Bearbeiter line must begin with the escaped name followed by a space, and must contain
// "Datum: " with the date and a trailing space.
void CheckHtmlPage(const std::string& page, const TCalculation& c, const std::string& where)
{
    const TData& d = c.Data;
    EXPECT_EQ(Between(page, "<h1>", "</h1>"), EscapeHtml(d.F.Projekt.Get())) << where;
    const std::string people = Between(page, "<p>Bearbeiter: ", "</p>");
    EXPECT_TRUE(people.starts_with(EscapeHtml(d.F.Bearbeiter.Get()) + " ")) << where << people;
    EXPECT_NE(people.find("Datum: " + DateToStr(d.F.Datum) + " "), std::string::npos) << where << people;
    ExpectGoals(people, d, where);
    ExpectSections(page, d, where);
    ExpectNoOtherNumbers(page, where);
    // A compressor table is expected only when aeration is in scope and at least one compressor is
    // selected.
    const bool compressorsShown = (d.F.Modus & modus::Aeration) && !c.Compressors.empty();
    bool compressorTableSeen = false;
    for (const THtmlTable& table : HtmlTables(page)) {
        ASSERT_FALSE(table.Rows.empty()) << where;
        // Tables are told apart by their first cell: case tables, the compressor table, and
        // two-column value tables for everything else.
        const std::string first = table.Rows.front().front();
        if (first == "Lastfall") {
            CheckCaseTable(table, d, where);
        } else if (first == "Hersteller") {
            compressorTableSeen = true;
            CheckCompressorTable(table, c, where);
        } else {
            CheckValueTable(table, d, where);
        }
    }
    EXPECT_EQ(compressorTableSeen, compressorsShown) << where;
}

// ---------------------------------------------------------------------------------------
// Text page

std::vector<std::string> Lines(const std::string& text)
{
    // Splits on '\n' and drops one trailing '\r'. Since the loop runs while start <= size,
    // "a\r\nb\n" gives "a", "b" and a final "", and an empty text gives one empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> Words(std::string_view text)
{
    // Splits on runs of spaces without producing empty words: "  1,5   -" gives "1,5" and "-".
    std::vector<std::string> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// The first line must be the program name and version. Each later line is matched by its prefix,
// or else split into a caption and values.
void CheckTextPage(const std::string& page, const TCalculation& c, const std::string& where)
{
    const TData& d = c.Data;
    const std::vector<int> active = ActiveCases(d);
    const std::vector<std::string> lines = Lines(page);
    ASSERT_FALSE(lines.empty()) << where;
    EXPECT_EQ(lines.front(), std::string(msg::ProgramName) + " " + std::string(msg::ProgramVersion)) << where;
    bool clarifierSeen = false;
    std::size_t legend = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string at = where + ", line " + std::to_string(i + 1) + ": " + line;
        if (line.empty()) continue;
        if (line.starts_with("Projekt:")) {
            EXPECT_EQ(TrimmedText(line.substr(8)), d.F.Projekt.Get()) << at;
        } else if (line.starts_with("Bearbeiter:")) {
            EXPECT_EQ(TrimmedText(line.substr(11)), d.F.Bearbeiter.Get()) << at;
        } else if (line.starts_with("Datum:")) {
            EXPECT_EQ(TrimmedText(line.substr(6)), DateToStr(d.F.Datum)) << at;
        } else if (line.starts_with("Reinigungsziele:")) {
            ExpectGoals(line, d, at);
        } else if (line == "Nachklärbecken") {
            clarifierSeen = true;
        } else if (line.starts_with("Lastfall ") && line.find(':') != std::string::npos) {
            // the legend of the running numbers
            ASSERT_LT(legend, active.size()) << at;
            EXPECT_EQ(line, "Lastfall " + std::to_string(legend + 1) + ": " +
                                d.L[active[legend]].Bezeichn.Get()) << at;
            ++legend;
        } else {
            // A caption ends at the first double space, so single spaces inside captions such as
            // "Zufluss QD [m³/d]" stay part of them.
            const std::size_t gap = line.find("  ");
            ASSERT_NE(gap, std::string::npos) << at;
            const std::string caption = line.substr(0, gap);
            // The values are the space-separated words after the gap, one per active case or a
            // single one for a general row.
            const std::vector<std::string> values = Words(std::string_view(line).substr(gap));
            if (caption == "Lastfall") {
                ASSERT_EQ(values.size(), active.size()) << at;
                for (std::size_t k = 0; k < active.size(); ++k) EXPECT_EQ(values[k], std::to_string(k + 1)) << at;
            } else if (const TCaseRow* row = RowOf<TCaseRow>(CaseRows, caption)) {
                ASSERT_EQ(values.size(), active.size()) << at;
                for (std::size_t k = 0; k < active.size(); ++k) ExpectCell(values[k], row->Value(d, active[k]), at);
            } else if (const TGeneralRow* general = RowOf<TGeneralRow>(GeneralRows, caption)) {
                ASSERT_EQ(values.size(), 1u) << at;
                ExpectNumber(values[0], general->Value(d), at);
            } else {
                // Any line that is not recognised must be a known caption, so a caption new to a
                // template fails here until it is mapped.
                ADD_FAILURE() << at << ": no record field for " << caption;
            }
        }
    }
    // Every active case must be named once in the legend, in column order.
    EXPECT_EQ(legend, active.size()) << where;
    EXPECT_EQ(clarifierSeen, (d.F.Modus & modus::Clarifier) != 0) << where;
}

// ---------------------------------------------------------------------------------------

class ShippedTemplates : public MainFormFixture {
protected:
    // The result page of every catalogue entry for `file`, checked against its record.
    void CheckEveryTemplate(const std::string& file)
    {
        // Reads the reference record first, then opens the same file in the main form and goes
        // through every entry of the screen template list, of which there must be at least two.
        const TCalculation c = ReadCalculation(dir.File("templates/"), file);
        TMainForm& w = Start({QString::fromStdString(file)});
        ASSERT_GE(w.cbxScreenTpl->count(), 2);
        for (int t = 0; t < w.cbxScreenTpl->count(); ++t) {
            w.cbxScreenTpl->setCurrentIndex(t);
            // The change handler is called directly after the index is set, so the result page is
            // built for that template.
            w.cbxScreenTplChange();
            const std::string where = file + ", " + w.cbxScreenTpl->currentText().toStdString();
            if (w.pcResult->currentWidget() == w.tsHTM) {
                // The export is read back from exportName, so it is set before the export action
                // is triggered.
                exportName = dir.File("data/page.htm");
                w.FileExport->trigger();
                CheckHtmlPage(test::ReadFileBytes(exportName).value_or(""), c, where);
                // what the user reads: texts as entered, markup characters and all
                const std::string seen = w.ResultPage->toPlainText().toStdString();
                // The plain text shows the project name unescaped, as entered.
                EXPECT_NE(seen.find(c.Data.F.Projekt.Get()), std::string::npos) << where;
            } else {
                ASSERT_EQ(w.pcResult->currentWidget(), w.tsTEXT) << where;
                CheckTextPage(w.TextPage->toPlainText().toStdString(), c, where);
            }
        }
        // gtest builds the message only when the check fails, that is when errors is not empty, so
        // errors.front() is never taken from an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Closes the main form so that the next call can start a fresh one.
        form.reset();
    }
};

TEST_F(ShippedTemplates, ShowTheExampleCalculationsFieldByField)
{
    for (const char* name : {"Beispiel_20000_Denitrifikation.gde", "Beispiel_Schlammstabilisierung.gde"})
        CheckEveryTemplate(std::string(TOLVAR_EXAMPLES) + "/" + name);
}

// A funnel tank's surface follows from its shape; the page shows no required one.
TEST_F(ShippedTemplates, ShowAFunnelClarifier)
{
    // The small plant's clarifier must be a funnel tank; the scope is limited to clarifier and
    // tank, so no aeration section appears.
    TData data = plants::SmallPlant();
    ASSERT_EQ(data.N.NT, nt::Funnel);
    data.F.Modus = modus::Clarifier | modus::Tank;
    CheckEveryTemplate(MakeCalc("trichter.gde", data));
}

// The denitrification example with the aeration in its scope for two load cases, its compressors
// replaced by two kinds (one below its top speed), and a project name holding markup characters.
TEST_F(ShippedTemplates, ShowAnAeratedPlantWithCompressorsAndMarkupInItsTexts)
{
    TA131Session session(dir.File("templates/"));
    session.InitData();
    session.ReadData(std::string(TOLVAR_EXAMPLES) + "/Beispiel_20000_Denitrifikation.gde");
    session.BeginEdit();
    TData& d = session.EditDlgData();
    ASSERT_TRUE(d.F.RZ & rz::Denitrification);
    // Angle brackets, an ampersand and quotes check that the HTML page escapes the text while the
    // plain text shows it as entered.
    d.F.Projekt.Set("Kläranlage <Abt. 3> & \"Nord\"");
    d.F.Modus |= modus::Aeration;
    TDataSet aerators{"dB", AeratorCatalogueFields()};
    ASSERT_FALSE(LoadAeratorCatalogue(aerators, dir.File("templates/diffair.csv")));
    ChooseAerator(d.A, aerators, 0);
    d.A.hE = 5.5;
    d.A.nBel = 3000;
    // the mean oxygen demand as a second aeration case, with the loads of the maximum one
    const TLoadCase mean = d.L[4];
    d.L[4] = d.L[2];
    d.L[4].Bezeichn = mean.Bezeichn;
    d.L[4].Text = mean.Text;
    // Both aeration cases, 2 and 4, are the cases for which RequiredTransfer shows a value.
    for (const int lc : {2, 4}) {
        d.L[lc].Alpha = 0.6;
        d.L[lc].cx = 2;
    }
    TDataSet& catalogue = test::ModuleOf(session).g;
    while (test::SelectedOf(session).RecordCount() > 0) DeleteSelectedCompressor(test::SelectedOf(session));
    // Five rows of catalogue ID 4 and one of ID 3 give the six rows checked after reading the file
    // back.
    for (const int id : {4, 4, 4, 4, 4, 3}) {
        ASSERT_TRUE(catalogue.Locate("ID", id));
        AddSelectedCompressor(test::SelectedOf(session), catalogue);
    }
    SetCompressorSettings(test::SelectedOf(session), {3000, 0.95, 1});
    session.CommitEdit();
    const std::string file = dir.File("data/belueftet.gde");
    session.SaveData(file);

    const TCalculation c = ReadCalculation(dir.File("templates/"), file);
    ASSERT_EQ(c.Compressors.size(), 6u);
    // Positive results make sure the aeration was actually computed before the pages are checked.
    ASSERT_GT(c.Data.L[2].SOTR_, 0);
    ASSERT_GT(c.Data.L[4].SOTR_, 0);
    ASSERT_GT(c.Data.A.QLmax, 0);
    CheckEveryTemplate(file);
}

// However the compressors got out of step with the record's count before, the page lists each
// selected compressor once, and "none" only when there is none.
TEST_F(ShippedTemplates, ListEverySelectedCompressorOnce)
{
    namespace fs = std::filesystem;
    const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
    // In the input dialog a compressor is added from the list, then the dialog is cancelled.
    const auto addAndCancel = [](TMainDlg& module, const std::string&, int mode, int page) {
        auto& dlg = static_cast<TA131Dlg&>(module);
        EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnAddVerd"), Qt::LeftButton);
        QTest::mouseClick(CompressorWindow(dlg).findChild<QPushButton*>("BtnAdd"), Qt::LeftButton);
        CompressorWindow(dlg).close();
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
        return dlg.EditFinish(dlg.result() == QDialog::Accepted);
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> prepare;
        std::size_t rows;
    };
    const Case cases[] = {
        {"with the compressor file of another calculation",
         [](const std::string& file) {
             // The other calculation's compressor file is expected to give two rows.
             fs::copy_file(fs::path(TOLVAR_EXAMPLES) / "Beispiel_Schlammstabilisierung.vda",
                           fs::path(file).replace_extension(".vda"),
                           fs::copy_options::overwrite_existing);
         },
         2},
        {"without its compressor file",
         [](const std::string& file) { fs::remove(fs::path(file).replace_extension(".vda")); }, 0},
        {"saved after a compressor was added in a cancelled edit",
         [&](const std::string& file) {
             TMainForm& w = Start({QString::fromStdString(file)});
             // The editor hook is set only while this case's main form is open, and is cleared
             // again before the loop goes on.
             editor = addAndCancel;
             EXPECT_FALSE(w.EditModule(1, 26, {}));
             EXPECT_FALSE(w.MainDlg->DataChanges) << "the cancel took the list's change back";
             w.FileSave->trigger();
             form.reset();
             editor = {};
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.File("data/anlage.gde");
        // Each case starts from a fresh copy of the example's three files, so earlier cases leave
        // nothing behind.
        for (const char* ext : {".gde", ".gdx", ".vda"})
            fs::copy_file(fs::path(example).replace_extension(ext),
                          fs::path(file).replace_extension(ext), fs::copy_options::overwrite_existing);
        c.prepare(file);
        // The expected row count is checked on the reference reading before any page is compared.
        ASSERT_EQ(ReadCalculation(dir.File("templates/"), file).Compressors.size(), c.rows);
        CheckEveryTemplate(file);
        // page.htm holds the last HTML export made by CheckEveryTemplate.
        const std::string page = test::ReadFileBytes(dir.File("data/page.htm")).value_or("");
        // The "none selected" text must appear exactly when no compressor is selected.
        EXPECT_EQ(page.find("Keine Verdichter ausgewählt.") != std::string::npos, c.rows == 0);
    }
}

}  // namespace
