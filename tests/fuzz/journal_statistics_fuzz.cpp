// The evaluation program's reading of a filtered journal: any text either is refused with a
// message or gives the five rows, each over at least one of the days read, as one JSON line.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "tools/journal_statistics.h"

using namespace tolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<TJournalRow> rows;
    std::size_t dayCount = 0;
    try {
        const std::vector<TJournalDay> days = ReadJournalDays(DecodeText(fuzz::AsText(data, size)));
        dayCount = days.size();
        rows = EvaluateJournalDays(days);
    } catch (const EUserError&) {
        return 0;
    }
    fuzz::Require(rows.size() == 5);
    for (const TJournalRow& row : rows) fuzz::Require(row.Days >= 1 && row.Days <= dayCount);
    fuzz::Require(rows[3].Days == dayCount);

    const std::string result = JournalResultText(rows);
    fuzz::Require(result.ends_with("\r\n"));
    const auto json = nlohmann::json::parse(result, nullptr, false);
    fuzz::Require(json.is_array() && json.size() == rows.size());
    return 0;
}
