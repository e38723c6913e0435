// The operating journal's filter: any text keeps its number of lines, the header line, and of
// every day either the whole line or its beginning with the blank fields after it; the copy
// for the evaluation program is then written as single-byte text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/codec.h"
#include "platform/text_file.h"
#include "data/journal_filter.h"

using namespace tolvar;

namespace {

constexpr std::string_view kBlankFields = ";;;;;;;;;;;";

bool KeptOrBlanked(const std::string& filtered, const std::string& line)
{
    if (filtered == line) return true;
    if (!filtered.ends_with(kBlankFields)) return false;
    return line.starts_with(std::string_view(filtered).substr(0, filtered.size() - kBlankFields.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string> fields = SplitJournalFields(text);
    fuzz::Require(fields.size() <= text.size() + 1);

    const std::vector<std::string> lines = SplitLines(text);
    const std::string filtered = FilterJournalText(text);
    const std::vector<std::string> filteredLines = SplitLines(filtered);
    fuzz::Require(filteredLines.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fuzz::Require(filteredLines[i] == FilterJournalLine(lines[i]) || i == 0);
        fuzz::Require(i == 0 ? filteredLines[i] == lines[i] : KeptOrBlanked(filteredLines[i], lines[i]));
    }
    (void)Utf8ToWin1252(filtered);
    return 0;
}
