#pragma once
// The names under which templates and imports address the fields of the data sets. A
// dictionary or map file may give a field another name; the field then answers only to that name.
#include <string>
#include <string_view>
#include <unordered_map>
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

    // Hashing and comparing names with ASCII case ignored, so that a lookup needs no
    // case-folded copy of the name.
    struct TNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct TNameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::vector<TEntry> Entries;
    // Name to the field of its first entry; rebuilt after renaming.
    std::unordered_map<std::string, TField*, TNameHash, TNameEqual> FirstByName;
    bool IndexStale = true;
};

}  // namespace tolvar
