#include "data/journal_result.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/record_check.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

using json = nlohmann::json;

// Reads the tokens as they come: an object opened directly inside an array is a new row, and
// its end posts it. The open containers are tracked, so that an array inside a row does not end
// the row early, an array inside an array does not hide the objects after it, and the members
// of a row that follow an inner row still reach their own row.
class TJournalReader : public nlohmann::json_sax<json> {
public:
    explicit TJournalReader(TDataSet& dD) : Rows(dD), RowsBefore(dD.RecordCount()) {}

    // Why the text was not taken, when a value was refused.
    const std::optional<std::string>& Refused() const { return Refusal; }

    bool start_array(std::size_t) override { Open.push_back({true, 0}); return true; }
    bool end_array() override { Open.pop_back(); return true; }
    bool start_object(std::size_t) override
    {
        std::size_t recNo = 0;
        if (InArray()) {
            Rows.Append();
            recNo = Rows.RecNo();
        }
        Open.push_back({false, recNo});
        return true;
    }
    bool end_object() override
    {
        const bool row = Open.back().RecNo != 0;
        Open.pop_back();
        if (row) Rows.Post();
        return true;
    }
    bool key(string_t& name) override { Name = name; return true; }

    bool null() override { return true; }
    bool boolean(bool value) override { return Value(std::string_view(value ? "True" : "False")); }
    // Numbers go into the fields as read; a detour through text would lose the largest doubles.
    bool number_integer(number_integer_t value) override { return Value(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::string_view(value)); }
    bool binary(binary_t&) override { return true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    struct TContainer {
        bool IsArray;
        std::size_t RecNo;  // the row an object stands for, 0 for none
    };

    bool InArray() const { return !Open.empty() && Open.back().IsArray; }

    // A value belongs to the innermost row that is open; outside every row it is ignored.
    template <typename V>
    bool Value(V value)
    {
        const auto row =
            std::find_if(Open.rbegin(), Open.rend(), [](const TContainer& c) { return c.RecNo != 0; });
        if (row == Open.rend()) return true;
        if (Rows.RecNo() != row->RecNo || Rows.State() == TDataSetState::Browse) {
            Rows.SetRecNo(row->RecNo);
            Rows.Edit();
        }
        SetDDField(Rows, Name, value);
        return Taken(row->RecNo);
    }

    // False, ending the read, for a number that no plant reaches.
    bool Taken(std::size_t recNo)
    {
        const TField* field = Rows.FindField(Name);
        if (!field || !field->IsNumeric() || field->IsNull() || IsPlantQuantity(field->AsFloat()))
            return true;
        Refusal = FormatText(
            texts::data::JournalRowRefused,
            {std::to_string(recNo - RowsBefore),
             FormatText(texts::data::NoPlantQuantity, {FloatToStr(field->AsFloat()), field->FieldName()})});
        return false;
    }

    TDataSet& Rows;
    const std::size_t RowsBefore;
    std::string Name;
    std::vector<TContainer> Open;
    std::optional<std::string> Refusal;
};

// A character iterator that counts how far the parser has read, so that the values that follow
// one another on the line can be read one after the other.
struct TCountingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* Position;
    std::size_t* Consumed;

    reference operator*() const { return *Position; }
    TCountingIterator& operator++()
    {
        ++Position;
        ++*Consumed;
        return *this;
    }
    TCountingIterator operator++(int)
    {
        TCountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TCountingIterator& other) const { return Position == other.Position; }
};

template <typename Set>
void SetIfTaken(TDataSet& dD, std::string_view name, Set set)
{
    TField* field = dD.FindField(name);
    if (!field) return;
    try {
        set(*field);
    } catch (const std::exception&) {
        // A value that does not fit its field is left out, as a missing one.
    }
}

bool ReadValues(std::string_view text, TJournalReader& reader)
{
    std::size_t offset = 0;
    for (;;) {
        while (offset < text.size() && std::isspace(static_cast<unsigned char>(text[offset]))) ++offset;
        if (offset == text.size()) return true;
        std::size_t consumed = 0;
        const TCountingIterator first{text.data() + offset, &consumed};
        const TCountingIterator last{text.data() + text.size(), &consumed};
        if (!json::sax_parse(first, last, &reader, json::input_format_t::json, false)) return false;
        offset += consumed;
    }
}

}  // namespace

void SetDDField(TDataSet& dD, std::string_view name, std::string_view value)
{
    SetIfTaken(dD, name, [value](TField& field) { field.SetAsString(value); });
}

void SetDDField(TDataSet& dD, std::string_view name, double value)
{
    SetIfTaken(dD, name, [value](TField& field) { field.SetAsFloat(value); });
}

bool ParseDD(std::string_view text, TDataSet& dD)
{
    dD.Open();
    const std::size_t rowsBefore = dD.RecordCount();
    TJournalReader reader(dD);
    // The evaluation program may write in the system's code page; JSON is read as UTF-8.
    if (ReadValues(DecodeText(text), reader)) return true;
    dD.Post();
    while (dD.RecordCount() > rowsBefore) {
        dD.SetRecNo(dD.RecordCount());
        dD.Delete();
    }
    if (reader.Refused()) throw EUserError(*reader.Refused());
    return false;
}

}  // namespace tolvar
