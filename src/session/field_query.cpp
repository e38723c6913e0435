#include "session/field_query.h"

#include "platform/codec.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

struct TFieldQuery {
    std::string_view Name;
    long RowOffset = 0;
};

TFieldQuery ParseQuery(std::string_view name)
{
    const std::size_t hash = name.find('#');
    if (hash == std::string_view::npos) return {name};
    const char digit = hash + 1 < name.size() ? name[hash + 1] : '\0';
    if (digit < '0' || digit > '9')
        throw EUserError(FormatText(texts::session::RowNotADigit, {name}));
    return {name.substr(0, hash), digit - '0'};
}

}  // namespace

std::string FieldValue(std::span<TDataSet* const> sets, std::string_view name)
{
    const TFieldQuery query = ParseQuery(name);
    for (TDataSet* set : sets) {
        const TField* field = set->FindField(query.Name);
        if (field == nullptr) continue;
        // A closed table (the selected compressors after a save) shows no row.
        if (!set->Active() || set->IsEmpty()) return {};
        if (query.RowOffset > 0 && set->RecordCount() > static_cast<std::size_t>(query.RowOffset))
            set->MoveBy(query.RowOffset);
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
