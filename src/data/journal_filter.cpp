/*
 * Produces the filtered journal copy. ProcessJournal reads the chosen file, runs FilterJournalText
 * over it, writes the result as Windows-1252 beside it with the ".jnl" extension, and then answers
 * the new name. FilterJournalText passes each line after the header through FilterJournalLine.
 * That function splits the line with SplitJournalFields and cuts it down when ExcludesDay finds an
 * exclusion code.
 */
#include "data/journal_filter.h"

#include <charconv>
#include <cstdint>
#include <filesystem>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/delimited_text.h"
#include "platform/file_io.h"
#include "platform/text_file.h"

namespace tolvar {
namespace {

// Decades of daily rows take a few megabytes; the evaluation program reads the filtered copy
// up to the same size.
constexpr std::size_t JournalLimit = std::size_t{64} << 20;

bool ExcludesDay(const std::vector<std::string>& fields)
{
    if (fields.size() < 2) return false;
    const std::string& code = fields[1];
    std::int32_t value = 0;
    const char* first = code.data();
    const char* last = code.data() + code.size();
    // from_chars takes no leading '+', so it is skipped here: "+3" excludes the day, while "+"
    // alone leaves first equal to last and does not. "3x" fails the end check.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last && value > 2;
}

bool IsFilteredJournal(const std::string& fileName)
{
    return SameTextAscii(std::filesystem::path(fileName).extension().string(),
                         FilteredJournalExtension);
}

}  // namespace

std::vector<std::string> SplitJournalFields(std::string_view line)
{
    // Journals were read as 8-bit text: a NUL ended a line's processing.
    return SplitDelimitedText(line.substr(0, line.find('\0')), ';', '"');
}

std::string FilterJournalLine(std::string_view line)
{
    if (!ExcludesDay(SplitJournalFields(line))) return std::string(line);
    // Eleven semicolons after the date make twelve fields: the date and eleven empty ones.
    return std::string(SubChars(line, 0, 10)) + ";;;;;;;;;;;";
}

std::string FilterJournalText(std::string_view text)
{
    const std::vector<std::string> lines = SplitLines(text);
    std::string filtered;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The header line is never filtered, even when its second field is a number above 2.
        filtered += i == 0 ? lines[i] : FilterJournalLine(lines[i]);
        filtered += "\r\n";
    }
    return filtered;
}

bool ProcessJournal(std::string& fileName)
{
    if (IsFilteredJournal(fileName)) return false;
    const std::optional<std::string> text = ReadTextFile(fileName, JournalLimit);
    if (!text) return false;
    std::string target =
        std::filesystem::path(fileName).replace_extension(FilteredJournalExtension).string();
    if (!WriteFileAtomically(target, Utf8ToWin1252(FilterJournalText(*text)))) return false;
    // fileName changes only after the write succeeds, so every false answer leaves it as given.
    fileName = std::move(target);
    return true;
}

}  // namespace tolvar
