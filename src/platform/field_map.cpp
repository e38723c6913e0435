#include "platform/field_map.h"

#include <cstdint>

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

std::size_t TFieldMap::TNameHash::operator()(std::string_view name) const
{
    // FNV-1a over the lower-case letters
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        h = (h ^ static_cast<unsigned char>(lower)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

bool TFieldMap::TNameEqual::operator()(std::string_view a, std::string_view b) const
{
    return SameTextAscii(a, b);
}

TField* TFieldMap::Find(std::string_view name)
{
    if (IndexStale) {
        FirstByName.clear();
        for (const TEntry& entry : Entries) FirstByName.emplace(entry.Name, entry.Field);
        IndexStale = false;
    }
    if (FirstByName.empty()) return nullptr;
    const auto it = FirstByName.find(name);
    return it == FirstByName.end() ? nullptr : it->second;
}

}  // namespace tolvar
