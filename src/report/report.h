#pragma once
// The template engine: expands a line-oriented template into a result page. Plain text is
// copied, "$" directives write comments, open and close conditional blocks and include other
// templates, and placeholders between two "|" insert data-set fields, template variables and
// computed expressions or assign variables.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/expression.h"
#include "report/html_text.h"
#include "report/text_store.h"
#include "report/variable_table.h"
#include "platform/field_map.h"

namespace tolvar {

class TDataSet;
class TField;
class TMemoryStream;

// A template, an included file or a dictionary: a result page with a picture or two in an RTF
// template stays far below this; the shipped templates are a few kilobytes.
inline constexpr std::size_t TemplateSizeLimit = 8 * 1024 * 1024;

class TReport {
public:
    // The data sets whose fields templates address, in lookup order. Set before Init.
    std::vector<TDataSet*> Tables;
    // Include files named without a folder that do not exist as given are looked for here
    // (the template folder).
    std::string IncludeFolder;
    // What the includes of one execution may cost together: each its size plus a fixed amount,
    // so that templates that include each other many times cannot run without end.
    std::size_t IncludeBudget = 16 * 1024 * 1024;

    // Rebuilds the field names from Tables, then applies the dictionary (may be empty); throws
    // EUserError for a dictionary that SetTranslation refuses.
    void Init(const std::string& dictionaryFile);
    // Renames fields after the "old = new" lines of a dictionary file; a missing file or an
    // unknown name changes nothing. A file larger than any template or in UTF-16 without a
    // byte order mark ends it with an EUserError naming the file.
    void SetTranslation(const std::string& fileName);

    // The record index of placeholders that name none.
    std::uint8_t DefaultIndex() const { return FDefaultIndex; }
    void SetDefaultIndex(std::uint8_t index) { FDefaultIndex = index; }

    // Expands the template from the input's position to its end into the output at its
    // position; the output is UTF-8 with CR LF line ends. `fileName` names the template in
    // error messages. A template or an included file larger than any real one (8 MB) or in
    // UTF-16 without a byte order mark is not expanded; a record index that is not a digit,
    // an arithmetic overflow and includes beyond their budget end the expansion. Each with an
    // EUserError that names the file (an included one for its lines) and the line as an
    // editor counts it; what was written up to then stays in the output. Field texts are
    // escaped when `fileName` names an HTML or RTF template, also in the files it includes.
    void Execute(TMemoryStream& input, TMemoryStream& output, std::string_view fileName = {});

private:
    // A name's field part and record index: the text before "#" and the digit after it, or
    // the whole name and the default index. No index when the character after "#" (kept in
    // IndexText, none or one) is no digit.
    struct TFieldAddress {
        std::string_view Field;
        std::optional<std::size_t> Index;
        std::string_view IndexText;
    };
    // A field and the row that a placeholder reads.
    struct TFieldRef {
        TField* Field = nullptr;
        std::size_t Row = 0;
    };
    // State of one expansion; an include has its own.
    struct TExecution {
        explicit TExecution(TMemoryStream& output) : Output(output) {}

        TMemoryStream& Output;
        bool OutputEnabled = true;
        std::size_t BlockDepth = 0;
        bool LineHeldDirective = false;
        // The expansion of the current line, reused from line to line.
        std::string Line;
    };

    void ExecuteText(std::string_view text, TMemoryStream& output, std::string_view fileName);
    // Appends the expansion of `line` to run.Line.
    void ProcessLine(std::string_view line, TExecution& run);
    // `rest` follows the "$"; `colon` is the position of its first ":" or npos. The scan goes
    // on at (position of "$") + result + 2.
    std::ptrdiff_t ExecDirective(std::string_view rest, std::size_t colon, TExecution& run);
    void Include(std::string_view fileName, TExecution& run);
    std::optional<std::string> FindIncludeFile(std::string_view fileName) const;
    bool EvalCondition(std::string_view text);

    // ExpandPlaceholder appends what it produces to run.Line, the formatters to `out`.
    void ExpandPlaceholder(std::string_view text, TExecution& run);
    void AssignVariable(std::string_view text);
    void FormatValue(std::string_view name, int width, int decimals, std::string& out);
    void FormatExpr(std::string_view text, int width, int decimals, std::string& out);
    TFieldAddress SplitFieldAddress(std::string_view name) const;
    std::optional<TFieldRef> FindField(std::string_view fieldName, std::size_t index);
    std::optional<double> GetNumValue(std::string_view name);
    TNumValueLookup NumValueLookup();
    TExprTree ParseExpr(std::string_view text);
    std::optional<double> ComputeExpr(std::string_view text);

    // Variables live as long as the engine: a later template sees what an earlier one set.
    TVariableTable<double> VarTab;
    TVariableTable<TTextStore::TRef> StrTab;
    TTextStore StrTexts;
    TFieldMap LMap;
    std::uint8_t FDefaultIndex = 0;
    TPageMarkup FieldMarkup = TPageMarkup::None;
    int LInclude = 0;
    std::size_t IncludeCost = 0;
};

// x with `decimals` decimals right-aligned in `width` characters; `width` "#" characters for
// the evaluator's error value 1e30 and above.
std::string FormatNumber(int width, int decimals, double x);
// The same, appended to `out`.
void AppendNumber(std::string& out, int width, int decimals, double x);

}  // namespace tolvar
