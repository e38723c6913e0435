#include "data/journal_result.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "platform/number_format.h"

namespace tolvar {
namespace {

using json = nlohmann::json;

// Reads the tokens as they come: an object opened while an array is open is a new row.
class TJournalReader : public nlohmann::json_sax<json> {
public:
    explicit TJournalReader(TDataSet& dD) : Rows(dD) {}

    bool start_array(std::size_t) override { InArray = true; return true; }
    bool end_array() override { InArray = false; return true; }
    bool start_object(std::size_t) override
    {
        if (InArray) Rows.Append();
        return true;
    }
    bool end_object() override
    {
        if (InArray) Rows.Post();
        return true;
    }
    bool key(string_t& name) override { Name = name; return true; }

    bool null() override { return true; }
    bool boolean(bool value) override { return Value(value ? "True" : "False"); }
    bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Value(FloatToStr(value)); }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    bool Value(const std::string& text)
    {
        if (Rows.State() != TDataSetState::Browse) SetDDField(Rows, Name, text);
        return true;
    }

    TDataSet& Rows;
    std::string Name;
    bool InArray = false;
};

}  // namespace

void SetDDField(TDataSet& dD, std::string_view name, std::string_view value)
{
    TField* field = dD.FindField(name);
    if (!field) return;
    try {
        field->SetAsString(value);
    } catch (const std::exception&) {
        // A value that does not fit its field is left out, as a missing one.
    }
}

bool ParseDD(std::string_view text, TDataSet& dD)
{
    const std::size_t rowsBefore = dD.RecordCount();
    TJournalReader reader(dD);
    if (json::sax_parse(text, &reader)) return true;
    dD.Post();
    while (dD.RecordCount() > rowsBefore) {
        dD.SetRecNo(dD.RecordCount());
        dD.Delete();
    }
    return false;
}

}  // namespace tolvar
