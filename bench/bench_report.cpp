// Expanding a result page of about 1 MB with the template engine, beside the same page
// rendered by the kainjow mustache library as a peer. Both start from the template text each
// time (the peer parses and renders); the mustache side gets its values already formatted and
// its conditions already decided, so it does less work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <kainjow/mustache.hpp>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/data_set.h"
#include "report/report.h"

namespace tolvar {
namespace {

constexpr int kGeneralFields = 40;
constexpr int kLoadCaseFields = 10;
constexpr int kLoadCases = 7;
// The single page is repeated until its expanded output passes this 1 MiB.
constexpr std::size_t kTargetOutput = 1 << 20;

// Name("F", 3) gives "F3"; the same call makes the mustache keys "v0" and "b1".
std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

// A data set of named float fields ("F0", "F1", ...), each row holding distinct values.
struct TBenchTable {
    std::vector<std::string> Names;
    std::vector<TFieldDef> Defs;
    TDataSet Set;

    // The members are set up in declaration order, so Names must stay above Defs and Defs above
    // Set, since each is built from the one before.
    TBenchTable(const char* name, const char* prefix, int fields, int rows)
        : Names(MakeNames(prefix, fields)), Defs(MakeDefs(Names)), Set(name, Defs)
    {
        for (int row = 0; row < rows; ++row) {
            Set.Append();
            for (int i = 0; i < fields; ++i) Set.Fields(i).SetAsFloat(Value(row, i));
            Set.Post();
        }
    }

    // Value(0, 0) is 1000/3 ≈ 333.33 and Value(1, 0) is 17.25 more, ≈ 350.58; the page's mustache
    // values are computed from the same function.
    static double Value(int row, int field) { return 1000.0 / (field + 3) + row * 17.25; }

    static std::vector<std::string> MakeNames(const char* prefix, int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(Name(prefix, i));
        return names;
    }

    static std::vector<TFieldDef> MakeDefs(const std::vector<std::string>& names)
    {
        std::vector<TFieldDef> defs;
        for (const std::string& name : names) defs.push_back({name, TFieldType::Float});
        return defs;
    }
};

constexpr TFieldDef kTextFields[] = {{"Bez", TFieldType::String, 60}, {"EW", TFieldType::Integer}};

// One page written twice: in the engine's language and in mustache with its values.
struct TPage {
    std::string Template;
    std::string Mustache;
    kainjow::mustache::data Values;
    int Keys = 0;

    void Text(std::string_view text)
    {
        Template += text;
        Mustache += text;
    }

    void Value(const std::string& placeholder, const std::string& formatted)
    {
        const std::string key = Name("v", Keys++);
        // The engine gets the field reference with its width and decimals, such as "|F3:10:2|";
        // mustache gets only the key, its text already formatted here.
        Template += "|" + placeholder + "|";
        Mustache += "{{" + key + "}}";
        Values.set(key, formatted);
    }

    void Block(const std::string& condition, bool holds, const std::string& placeholder,
               const std::string& formatted)
    {
        const std::string key = Name("b", Keys++);
        // The engine decides the condition itself while expanding; mustache gets a fixed true or
        // false section holding the same paragraph.
        Template += "$?" + condition + ":<p>";
        Mustache += "{{#" + key + "}}<p>";
        Values.set(key, kainjow::mustache::data(holds ? kainjow::mustache::data::type::bool_true
                                                      : kainjow::mustache::data::type::bool_false));
        Value(placeholder, formatted);
        Template += "</p>$\r\n";
        Mustache += "</p>\r\n{{/" + key + "}}";
    }
};

struct TBenchSetup {
    TBenchTable General{"d", "F", kGeneralFields, 1};
    TBenchTable LoadCases{"dL", "L", kLoadCaseFields, kLoadCases};
    TDataSet Texts{"dT", kTextFields};
    TReport Report;
    std::string Template;
    std::string MustacheText;
    kainjow::mustache::data Values;

    TBenchSetup()
    {
        Texts.Append();
        Texts.FieldByName("Bez").SetAsString("Kläranlage Nord – Erweiterung 2. Ausbaustufe");
        Texts.FieldByName("EW").SetAsInteger(48000);
        Texts.Post();
        // The report reads the general table, the seven load-case rows and the text row, in this
        // order.
        Report.Tables = {&General.Set, &LoadCases.Set, &Texts};
        Report.Init("");

        TPage page;
        page.Text("<html><head><title>");
        page.Value("Bez:0:0", "Kläranlage Nord – Erweiterung 2. Ausbaustufe");
        page.Text("</title></head><body>\r\n");
        // This engine comment goes only into Template, not into Mustache; the two pages compare
        // equal only if the engine writes nothing for it.
        page.Template += "$# Kopf der Ergebnisseite:\r\n";
        page.Text("<h1>Bemessung</h1>\r\n");
        page.Text("<table>\r\n");
        for (int i = 0; i < kGeneralFields; ++i) {
            page.Text("<tr><td>Wert " + std::to_string(i) + "</td><td>");
            // FormatNumber(10, 2, ...) must give the same text the engine writes for "F<i>:10:2",
            // or the check in BM_TemplateEngine skips the run.
            page.Value(Name("F", i) + ":10:2", FormatNumber(10, 2, TBenchTable::Value(0, i)));
            page.Text("</td><td>m³/d</td></tr>\r\n");
        }
        page.Text("</table>\r\n<table>\r\n");
        for (int row = 0; row < kLoadCases; ++row) {
            page.Text("<tr><td>Lastfall " + std::to_string(row + 1) + "</td>");
            for (int i = 0; i < kLoadCaseFields; ++i) {
                page.Text("<td>");
                page.Value(Name("L", i) + "#" + std::to_string(row) + ":8:1",
                           FormatNumber(8, 1, TBenchTable::Value(row, i)));
                page.Text("</td>");
            }
            page.Text("<td>");
            // A computed value: load-case field L0 of that row times 24; the peer gets the product
            // already formatted.
            page.Value("L0#" + std::to_string(row) + "*24:10:1",
                       FormatNumber(10, 1, TBenchTable::Value(row, 0) * 24));
            page.Text("</td></tr>\r\n");
        }
        page.Text("</table>\r\n");
        // EW is 48000, so only the first of the two paragraphs is written.
        page.Block("EW>10000", true, "EW:0", "48000");
        page.Block("EW>1000000", false, "EW:0", "48000");
        page.Text("</body></html>\r\n");

        const std::string pageOutput = Expand(page.Template);
        // For an expanded page of 10,000 bytes this gives 1048576/10000 + 1 = 105 copies, about
        // 1.05 MB.
        const std::size_t repeats = kTargetOutput / pageOutput.size() + 1;
        for (std::size_t i = 0; i < repeats; ++i) {
            Template += page.Template;
            MustacheText += page.Mustache;
        }
        // Each copy reuses the same keys, so one set of values serves every repetition.
        Values = std::move(page.Values);
    }

    std::string Expand(const std::string& text)
    {
        TMemoryStream input(text);
        TMemoryStream output;
        Report.Execute(input, output);
        return output.Data();
    }
};

TBenchSetup& Setup()
{
    // Built on first use and shared by every template benchmark, so its setup time falls outside
    // their loops.
    static TBenchSetup setup;
    return setup;
}

std::string MustacheParseAndRender(const TBenchSetup& setup)
{
    // Parses the whole template text on every call before rendering.
    return kainjow::mustache::mustache(setup.MustacheText).render(setup.Values);
}

template <typename Render>
double BestSeconds(Render render)
{
    // The best of five runs is kept, which leaves out runs slowed by other work.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(render());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

void BM_TemplateEngine(benchmark::State& state)
{
    TBenchSetup& setup = Setup();
    kainjow::mustache::mustache peer(setup.MustacheText);
    const std::string expected = setup.Expand(setup.Template);
    // The ratios below mean something only when both sides produce byte for byte the same page.
    if (peer.render(setup.Values) != expected) {
        state.SkipWithError("the mustache peer renders a different page");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(setup.Expand(setup.Template));
    // Bytes counted are those of the expanded page, not of the template.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expected.size()));
    state.counters["output_bytes"] = static_cast<double>(expected.size());
    // Time of the engine over the peer's: above 1 the engine is slower. The engine reads the
    // template text every time, the peer once parsed renders without parsing again.
    const double engine = BestSeconds([&] { return setup.Expand(setup.Template); });
    state.counters["vs_mustache_render"] =
        engine / BestSeconds([&] { return peer.render(setup.Values); });
    state.counters["vs_mustache_parse_render"] =
        engine / BestSeconds([&] { return MustacheParseAndRender(setup); });
}
BENCHMARK(BM_TemplateEngine)->Unit(benchmark::kMillisecond);

template <typename Render>
void RunPeer(benchmark::State& state, Render render)
{
    // Holds the last iteration's output size; each render gives the same page.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = render();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_TemplateMustacheRender(benchmark::State& state)
{
    TBenchSetup& setup = Setup();
    kainjow::mustache::mustache peer(setup.MustacheText);
    RunPeer(state, [&] { return peer.render(setup.Values); });
}
BENCHMARK(BM_TemplateMustacheRender)->Unit(benchmark::kMillisecond);

void BM_TemplateMustacheParseAndRender(benchmark::State& state)
{
    RunPeer(state, [] { return MustacheParseAndRender(Setup()); });
}
BENCHMARK(BM_TemplateMustacheParseAndRender)->Unit(benchmark::kMillisecond);

// A template that assigns and then reads many numeric and text variables: the variable
// tables must not be searched row by row.
void BM_TemplateManyVariables(benchmark::State& state)
{
    // Registered for 1000, 10,000 and 100,000 variables.
    const auto count = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // The first loop assigns N<i> = i and T<i> = "t"; the second reads each back.
        text += "|N" + n + "=" + n + "||T" + n + "=\"t\"|\r\n";
    }
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text += "|N" + n + ":0:0||T" + n + "|";
    }
    for (auto _ : state) {
        // A new report for every iteration, so each run starts with empty variable tables.
        TReport report;
        report.Init("");
        TMemoryStream input(text);
        TMemoryStream output;
        report.Execute(input, output);
        benchmark::DoNotOptimize(output.Data());
    }
    // With Complexity() on the registration, the library fits the growth of the time over count.
    state.SetComplexityN(count);
}
BENCHMARK(BM_TemplateManyVariables)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace tolvar
