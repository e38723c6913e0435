/*
 * Answers field-value queries by name across a list of data sets. ParseQuery splits an optional
 * "#digit" row suffix off the name. FieldValue then reads the field from the first data set that
 * has it, after moving that set's cursor if a suffix asks for it. FieldNames lists every field of
 * every set, in order.
 */
#include "session/field_query.h"

#include <optional>

#include "platform/codec.h"
#include "platform/data_set.h"

namespace tolvar {
namespace {

// Name is a view into the caller's string, so a query must not outlive the text it was parsed
// from.
struct TFieldQuery {
    std::string_view Name;
    long RowOffset = 0;
};

// Nothing when "#" is not followed by a digit: no row of any field is meant.
std::optional<TFieldQuery> ParseQuery(std::string_view name)
{
    const std::size_t hash = name.find('#');
    if (hash == std::string_view::npos) return TFieldQuery{name};
    // Only the one character after "#" counts. "Menge#12" gives Name "Menge" and offset 1, with
    // the "2" ignored. "Menge#" reads '\0' and answers nothing.
    const char digit = hash + 1 < name.size() ? name[hash + 1] : '\0';
    if (digit < '0' || digit > '9') return std::nullopt;
    return TFieldQuery{name.substr(0, hash), digit - '0'};
}

}  // namespace

std::string FieldValue(std::span<TDataSet* const> sets, std::string_view name)
{
    const std::optional<TFieldQuery> parsed = ParseQuery(name);
    if (!parsed) return {};
    const TFieldQuery& query = *parsed;
    for (TDataSet* set : sets) {
        const TField* field = set->FindField(query.Name);
        if (field == nullptr) continue;
        // A closed table shows no row.
        if (!set->Active() || set->IsEmpty()) return {};
        // The cursor moves relative to where it stands, and only when the set holds more rows than
        // the offset. Offset 2 on a two-row set leaves it in place, and offset 0 never moves it.
        if (query.RowOffset > 0 && set->RecordCount() > static_cast<std::size_t>(query.RowOffset))
            set->MoveBy(query.RowOffset);
        // The text is cut to FieldValueMaxChars (255) characters, not bytes.
        return std::string(SubChars(field->AsString(), 0, FieldValueMaxChars));
    }
    return {};
}

std::vector<std::string> FieldNames(std::span<TDataSet* const> sets)
{
    std::vector<std::string> names;
    for (const TDataSet* set : sets)
        for (std::size_t i = 0; i < set->FieldCount(); ++i) names.push_back(set->Fields(i).FieldName());
    return names;
}

}  // namespace tolvar
