#pragma once
// The names under which templates and imports address the fields of the data sets. A
// dictionary or map file may give a field another name; the field then answers only to that name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class TDataSet;
class TField;

class TFieldMap {
public:
    // One entry per field of every table, in table order and field order. A name that occurs
    // in several tables resolves to the first of them.
    void Build(const std::vector<TDataSet*>& tables);

    // Gives the first entry named `name` (ASCII case ignored) the name `newName`; false when
    // there is none.
    bool Rename(std::string_view name, std::string_view newName);

    // The field of the first entry named `name`, ignoring ASCII case, or nullptr.
    TField* Find(std::string_view name);

    // The names of all entries, in order, as renamed.
    std::vector<std::string> Names() const;

private:
    struct TEntry {
        std::string Name;
        TField* Field = nullptr;
    };

    // Name to the first entry of that name, ignoring ASCII case: an open-addressed table of
    // entry positions plus one (0 marks a free slot), made again after a change of the entries.
    // A table of numbers rather than a node per name, because an import or a template builds
    // the map afresh and then looks up only a few names.
    void Index();
    std::vector<std::uint32_t> Slots;

    std::vector<TEntry> Entries;
    bool IndexStale = true;
};

}  // namespace tolvar
