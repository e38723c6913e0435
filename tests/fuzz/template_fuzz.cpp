// The template engine over any template, its includes and its dictionary. Input: the template,
// then after separator bytes the include files "a.htm", "b.htm" and "c.htm" and the dictionary.
// The errors that end an expansion by design are caught; the output must stay UTF-8.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "platform/byte_stream.h"
#include "platform/codec.h"
#include "platform/data_set.h"
#include "platform/date_time.h"
#include "platform/error.h"
#include "report/report.h"
#include "report/report_tables.h"

using namespace tolvar;

namespace {

constexpr const char* kIncludeNames[] = {"a.htm", "b.htm", "c.htm"};
constexpr const char* kDictionaryName = "dict.txt";
constexpr std::size_t kParts = 1 + std::size(kIncludeNames) + 1;

// Two rows of general values (one huge), a table that repeats the name QD, an empty table.
struct TTables : test::TReportTables {
    TTables()
    {
        AddGeneral(1234.56, "Kläranlage Nord", 5000, EncodeDate(2024, 3, 5));
        AddGeneral(1.7e308, "Werk Süd", -2147483647, EncodeDate(9999, 12, 31));
        AddLoadCase(-0.5, 3);
    }
};

// The work file `name` holds `bytes` afterwards. It is written only when they changed: most
// inputs differ from the one before in a single part, and the engine never writes its files.
void UpdateWorkFile(const std::string& name, std::string_view bytes,
                    std::optional<std::string>& written)
{
    if (written && *written == bytes) return;
    fuzz::WriteWorkFile(name, bytes);
    written = std::string(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TTables tables;
    const auto parts = fuzz::SplitInput(data, size, kParts);
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    // Every file holds this input's part, so that none is left over from an earlier input.
    static std::array<std::optional<std::string>, kParts - 1> written;
    static const std::string dictionary = (fuzz::WorkFolder() / kDictionaryName).string();
    for (std::size_t i = 0; i < std::size(kIncludeNames); ++i)
        UpdateWorkFile(kIncludeNames[i], part(1 + i), written[i]);
    UpdateWorkFile(kDictionaryName, part(kParts - 1), written.back());

    TReport report;
    report.Tables = {&tables.General, &tables.LoadCases, &tables.Daily};
    report.IncludeFolder = fuzz::WorkFolder().string();
    // Enough for three nested includes of the short files a run makes, and a few more run out:
    // every include is read and expanded again, and the program's budget would let one input
    // take a second.
    report.IncludeBudget = 16 * 1024;
    TMemoryStream input{std::string(part(0))};
    TMemoryStream output;
    try {
        report.Init(dictionary);
        report.Execute(input, output);
    } catch (const EUserError&) {
        // Overflows, record indices, the include budget: told to the user with file and line;
        // a dictionary refused (too large, UTF-16 without a byte order mark) names the file.
    }
    fuzz::Require(IsValidUtf8(output.Data()));
    return 0;
}
