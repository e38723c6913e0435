// The JSON copy of any content of a data set: texts of any bytes, numbers of any bits, whole
// numbers and dates within and beyond their fields. The copy must be valid JSON, and every
// text must read back as the data set holds it (taken as Windows-1252 where it is no UTF-8).
// Input: rows, each a text's length byte and bytes, then eight bytes each for the number, the
// whole numbers and the date; an input that ends inside a row ends the rows.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "data/json_copy.h"
#include "fuzz_support.h"
#include "platform/codec.h"
#include "platform/data_set.h"

using namespace tolvar;

namespace {

constexpr std::array<TFieldDef, 5> kFields{{
    {"Text", TFieldType::String, 40},
    {"Zahl", TFieldType::Float},
    {"Anzahl", TFieldType::Integer},
    {"Klein", TFieldType::SmallInt},
    {"Datum", TFieldType::Date},
}};

// Reads the input from its start; nothing once it is used up.
class TInputReader {
public:
    TInputReader(const std::uint8_t* data, std::size_t size) : Rest(fuzz::AsText(data, size)) {}

    bool Text(std::string_view& text)
    {
        if (Rest.empty()) return false;
        const std::size_t length = static_cast<std::uint8_t>(Rest.front());
        if (Rest.size() <= length) return false;
        text = Rest.substr(1, length);
        Rest.remove_prefix(1 + length);
        return true;
    }

    template <typename T>
    bool Value(T& value)
    {
        if (Rest.size() < sizeof value) return false;
        std::memcpy(&value, Rest.data(), sizeof value);
        Rest.remove_prefix(sizeof value);
        return true;
    }

private:
    std::string_view Rest;
};

// A value the field refuses (a number that is none, a whole number or date beyond its range)
// leaves it empty, as the data sets do for any record.
template <typename Set>
void SetOrLeave(Set set)
{
    try {
        set();
    } catch (const std::invalid_argument&) {
    } catch (const std::range_error&) {
    }
}

bool AppendRow(TDataSet& set, TInputReader& input)
{
    std::string_view text;
    double number = 0, date = 0;
    std::int64_t count = 0, small = 0;
    if (!input.Text(text) || !input.Value(number) || !input.Value(count) || !input.Value(small) ||
        !input.Value(date))
        return false;
    set.Append();
    set.Fields(0).SetAsString(text);
    SetOrLeave([&] { set.Fields(1).SetAsFloat(number); });
    SetOrLeave([&] { set.Fields(2).SetAsInteger(count); });
    SetOrLeave([&] { set.Fields(3).SetAsInteger(small); });
    SetOrLeave([&] { set.Fields(4).SetAsDateTime(date); });
    set.Post();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TDataSet set("d", kFields);
    TInputReader input(data, size);
    while (AppendRow(set, input)) {
    }
    const auto copy = nlohmann::json::parse('{' + DataSetToJSON(set, "Satz") + '}', nullptr, false);
    fuzz::Require(!copy.is_discarded());
    const auto& rows = copy["Satz"];
    fuzz::Require(rows.size() == std::max<std::size_t>(set.RecordCount(), 1));
    for (std::size_t row = 0; row < set.RecordCount(); ++row) {
        const std::string text = set.Fields(0).AsStringAt(row);
        fuzz::Require(rows[row]["dText"] == (IsValidUtf8(text) ? text : Win1252ToUtf8(text)));
    }
    return 0;
}
