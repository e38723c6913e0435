#include "report/report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <exception>
#include <new>
#include <system_error>

#include "platform/byte_stream.h"
#include "platform/codec.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/trim.h"
#include "report/html_text.h"
#include "report/template_text.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// Includes nest at most this deep; deeper include directives do nothing.
constexpr int kMaxIncludeDepth = 3;
// What each include costs towards IncludeBudget besides its size.
constexpr std::size_t kIncludeFixedCost = 4 * 1024;

enum class TComparison { Ne, Le, Ge, Eq, Lt, Gt };

struct TConditionOperator {
    std::string_view Token;
    TComparison Comparison;
};

// Tried in this order; the first that occurs anywhere in the condition splits it.
constexpr std::array<TConditionOperator, 14> kConditionOperators = {{
    {"<>", TComparison::Ne},   {"<=", TComparison::Le},   {">=", TComparison::Ge},
    {"=", TComparison::Eq},    {"<", TComparison::Lt},    {">", TComparison::Gt},
    {"&lt;", TComparison::Lt}, {"&gt;", TComparison::Gt}, {".ne.", TComparison::Ne},
    {".le.", TComparison::Le}, {".ge.", TComparison::Ge}, {".eq.", TComparison::Eq},
    {".lt.", TComparison::Lt}, {".gt.", TComparison::Gt},
}};

bool Compare(double left, TComparison comparison, double right)
{
    switch (comparison) {
    case TComparison::Ne: return left != right;
    case TComparison::Le: return left <= right;
    case TComparison::Ge: return left >= right;
    case TComparison::Eq: return left == right;
    case TComparison::Lt: return left < right;
    case TComparison::Gt: return left > right;
    }
    return false;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// One line from `pos` on. Two line-end characters in a row (CR LF, LF CR, CR CR, LF LF) end a
// single line. `editorLine` moves on by the line ends an editor sees there: one for CR LF,
// two for the other pairs, so that messages name the line where the user finds it.
std::string_view ReadLine(std::string_view text, std::size_t& pos, int& editorLine)
{
    const std::size_t start = pos;
    pos = FindEither(text, '\r', '\n', pos);
    const std::string_view line = text.substr(start, pos - start);
    if (pos < text.size()) {
        ++pos;
        ++editorLine;
        if (pos < text.size() && IsLineEnd(text[pos])) {
            if (text[pos - 1] != '\r' || text[pos] != '\n') ++editorLine;
            ++pos;
        }
    }
    return line;
}

// Called while a fault of a template line is handled: raises it as the user's error naming
// the file and line. A fault of an included file already names its own; running out of
// memory and foreign exceptions go on as they are.
[[noreturn]] void RaiseAtLine(std::string_view fileName, int line)
{
    try {
        throw;
    } catch (const EUserError& e) {
        if (e.Line() > 0) throw;
        throw EUserError(e.what(), std::string(fileName), line);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw EUserError(e.what(), std::string(fileName), line);
    }
}

// The argument of a directive: the text after its first character up to the first ":" at
// `colon`. Without ":" there is none; the rest of the line is then scanned as text.
std::string_view DirectiveArgument(std::string_view rest, std::size_t colon)
{
    if (colon == std::string_view::npos) return {};
    return TrimBlanks(rest.substr(1, colon - 1));
}

void EndBlock(std::size_t& depth, bool& outputEnabled)
{
    if (depth > 0) --depth;
    outputEnabled = depth == 0;
}

}  // namespace

void TReport::Init(const std::string& dictionaryFile)
{
    // An empty list empties the names too, so none can point into data sets that are gone.
    LMap.Build(Tables);
    SetTranslation(dictionaryFile);
}

void TReport::SetTranslation(const std::string& fileName)
{
    const std::optional<std::string> contents = ReadTextFile(fileName, TemplateSizeLimit);
    if (!contents) return;
    const std::string& text = *contents;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = FindEither(text, '\r', '\n', pos);
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        pos = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        LMap.Rename(TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)));
    }
}

void TReport::Execute(TMemoryStream& input, TMemoryStream& output, std::string_view fileName)
{
    for (TDataSet* table : Tables)
        if (table) table->Open();
    // The template is read in place; only one in another encoding than UTF-8, or one that is
    // also the output, is copied first.
    const std::string name(fileName);
    CheckFileSize(input.Remaining().size(), TemplateSizeLimit, name);
    std::string converted;
    std::string_view text = DecodeFileText(input.Remaining(), name, converted);
    if (&input == &output && converted.empty()) {
        converted = text;
        text = converted;
    }
    if (input.Position() < input.Size()) input.Seek(input.Size());
    IncludeCost = 0;
    FieldMarkup = PageMarkupOf(fileName);
    ExecuteText(text, output, fileName);
}

void TReport::ExecuteText(std::string_view text, TMemoryStream& output, std::string_view fileName)
{
    TExecution run(output);
    std::size_t pos = 0;
    int nextLine = 1;
    while (pos < text.size()) {
        const int lineNumber = nextLine;
        const std::string_view line = ReadLine(text, pos, nextLine);
        run.LineHeldDirective = false;
        run.Line.clear();
        try {
            ProcessLine(line, run);
        } catch (...) {
            RaiseAtLine(fileName, lineNumber);
        }
        // A line that only held directives or assignments leaves no trace, not even its end.
        if (run.OutputEnabled && (!run.Line.empty() || !run.LineHeldDirective)) {
            run.Line += "\r\n";
            output.Write(run.Line);
        }
    }
}

void TReport::ProcessLine(std::string_view line, TExecution& run)
{
    std::size_t p = 0;
    // The first ":" after the current position, looked for at the first directive and kept
    // across directives, so that a line of many directives is scanned once.
    std::size_t colon = 0;
    while (p < line.size()) {
        if (line[p] == '$') {
            if (colon != std::string_view::npos && colon <= p) colon = line.find(':', p + 1);
            const std::size_t restColon =
                colon == std::string_view::npos ? colon : colon - (p + 1);
            p += static_cast<std::size_t>(ExecDirective(line.substr(p + 1), restColon, run) + 2);
        } else if (line[p] == '|' && run.OutputEnabled) {
            const std::size_t close = line.find('|', p + 1);
            std::string_view text;
            if (close != std::string_view::npos) {
                text = line.substr(p + 1, close - p - 1);
                p = close + 1;
            } else {
                // Without a closing bar the placeholder runs to the line's end, less its last
                // character.
                text = line.substr(p + 1);
                if (!text.empty()) text = SubChars(text, 0, Utf8Length(text) - 1);
                p = line.size();
            }
            ExpandPlaceholder(text, run);
        } else {
            const std::size_t next = FindEither(line, '$', '|', p + 1);
            if (run.OutputEnabled) run.Line += line.substr(p, next - p);
            p = next;
        }
    }
}

std::ptrdiff_t TReport::ExecDirective(std::string_view rest, std::size_t colon, TExecution& run)
{
    run.LineHeldDirective = true;
    if (rest.empty()) {
        EndBlock(run.BlockDepth, run.OutputEnabled);
        return 0;
    }
    const std::ptrdiff_t skip =
        colon == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(colon);
    switch (rest[0]) {
    case '#':
        return skip;
    case '?':
        // Evaluated even inside a dropped block; there it only counts the nesting.
        if (!EvalCondition(DirectiveArgument(rest, colon))) run.OutputEnabled = false;
        if (!run.OutputEnabled) ++run.BlockDepth;
        return skip;
    case '{':
        Include(DirectiveArgument(rest, colon), run);
        return skip;
    default:
        EndBlock(run.BlockDepth, run.OutputEnabled);
        return -1;
    }
}

std::optional<std::string> TReport::FindIncludeFile(std::string_view fileName) const
{
    const std::string asGiven(fileName);
    if (FileExists(asGiven)) return asGiven;
    if (IncludeFolder.empty() || asGiven.find('/') != std::string::npos) return std::nullopt;
    const std::string inFolder = (std::filesystem::path(IncludeFolder) / asGiven).string();
    if (FileExists(inFolder)) return inFolder;
    return std::nullopt;
}

void TReport::Include(std::string_view fileName, TExecution& run)
{
    if (!run.OutputEnabled || LInclude >= kMaxIncludeDepth) return;
    const auto path = FindIncludeFile(fileName);
    if (!path) return;
    // Counted before reading, so that one huge file is refused rather than loaded.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    if (error) return;
    IncludeCost += std::min<std::uintmax_t>(size, IncludeBudget) + kIncludeFixedCost;
    if (IncludeCost > IncludeBudget)
        throw EUserError(std::string(texts::report::TooManyIncludes));
    const auto text = ReadTextFile(*path, TemplateSizeLimit);
    if (!text) return;
    struct TDepthGuard {
        int& Depth;
        explicit TDepthGuard(int& depth) : Depth(++depth) {}
        ~TDepthGuard() { --Depth; }
    } guard(LInclude);
    ExecuteText(*text, run.Output, *path);
}

bool TReport::EvalCondition(std::string_view text)
{
    for (const TConditionOperator& op : kConditionOperators) {
        const std::size_t at = text.find(op.Token);
        if (at == std::string_view::npos) continue;
        const TExprTree left = ParseExpr(TrimBlanks(text.substr(0, at)));
        const TExprTree right = ParseExpr(TrimBlanks(text.substr(at + op.Token.size())));
        if (!left || !right) return false;
        return Compare(EvalExpr(left.get()), op.Comparison, EvalExpr(right.get()));
    }
    return false;
}

}  // namespace tolvar
