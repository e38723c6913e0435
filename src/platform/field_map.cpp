#include "platform/field_map.h"

#include "platform/ascii_case.h"
#include "platform/data_set.h"

namespace tolvar {
namespace {

// FNV-1a over the bytes with bit 5 set: A to Z become lower case, so that names differing only
// in case meet in one slot; the few other bytes paired up are told apart on comparing.
std::size_t NameHash(std::string_view name)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) h = (h ^ (static_cast<unsigned char>(c) | 0x20u)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}

}  // namespace

void TFieldMap::Build(const std::vector<TDataSet*>& tables)
{
    // Assigned over the entries of the last build, whose names keep their storage: a map is
    // built afresh for every import and template.
    std::size_t count = 0;
    for (const TDataSet* table : tables)
        if (table) count += table->FieldCount();
    Entries.resize(count);
    auto entry = Entries.begin();
    for (const TDataSet* table : tables) {
        if (!table) continue;
        for (std::size_t i = 0; i < table->FieldCount(); ++i, ++entry) {
            TField& field = table->Fields(i);
            entry->Name = field.FieldName();
            entry->Field = &field;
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

void TFieldMap::Index()
{
    // At most half full, so that every probe ends at a free slot.
    std::size_t size = 8;
    while (size < 2 * Entries.size()) size *= 2;
    Slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        for (std::size_t slot = NameHash(Entries[i].Name) & mask;; slot = (slot + 1) & mask) {
            if (Slots[slot] == 0) {
                Slots[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            if (SameTextAscii(Entries[Slots[slot] - 1].Name, Entries[i].Name)) break;
        }
    }
    IndexStale = false;
}

TField* TFieldMap::Find(std::string_view name)
{
    if (IndexStale) Index();
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t slot = NameHash(name) & mask; Slots[slot] != 0; slot = (slot + 1) & mask) {
        const TEntry& entry = Entries[Slots[slot] - 1];
        if (SameTextAscii(entry.Name, name)) return entry.Field;
    }
    return nullptr;
}

}  // namespace tolvar
