#include "platform/field_map.h"

#include "platform/ascii_case.h"
#include "platform/data_set.h"

namespace tolvar {

void TFieldMap::Build(const std::vector<TDataSet*>& tables)
{
    Entries.clear();
    for (const TDataSet* table : tables) {
        if (!table) continue;
        for (std::size_t i = 0; i < table->FieldCount(); ++i) {
            TField& field = table->Fields(i);
            Entries.push_back({field.FieldName(), &field});
        }
    }
    IndexStale = true;
}

bool TFieldMap::Rename(std::string_view name, std::string_view newName)
{
    for (TEntry& entry : Entries) {
        if (SameTextAscii(entry.Name, name)) {
            entry.Name = newName;
            IndexStale = true;
            return true;
        }
    }
    return false;
}

std::vector<std::string> TFieldMap::Names() const
{
    std::vector<std::string> names;
    names.reserve(Entries.size());
    for (const TEntry& entry : Entries) names.push_back(entry.Name);
    return names;
}

TField* TFieldMap::Find(std::string_view name)
{
    if (IndexStale) {
        FirstByName.clear();
        for (const TEntry& entry : Entries) FirstByName.emplace(LowerAscii(entry.Name), entry.Field);
        IndexStale = false;
    }
    const auto it = FirstByName.find(LowerAscii(name));
    return it == FirstByName.end() ? nullptr : it->second;
}

}  // namespace tolvar
