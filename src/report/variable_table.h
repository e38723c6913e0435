#pragma once
// The template variables of one kind, in order of creation, found by name through an
// open-addressing index. A template may assign any number of variables; each lookup stays at
// about one probe, and the names lie side by side in one text, so that many variables take
// little memory to fill and to search.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

template <typename TValue>
class TVariableTable {
public:
    // FNV-1a; names are short. Tables of every kind hash a name alike, so that a caller who
    // asks several tables hashes it once.
    static std::uint64_t Hash(std::string_view name)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }

    // The value of the entry named exactly `name` (names are upper case), or nullptr.
    const TValue* Find(std::string_view name) const { return Find(name, Hash(name)); }
    const TValue* Find(std::string_view name, std::uint64_t hash) const
    {
        if (Tags.empty()) return nullptr;
        const std::size_t slot = SlotOf(name, hash);
        return Tags[slot] == kEmpty ? nullptr : &Entries[Positions[slot]].Wert;
    }

    // The value of the entry named `name`; without one, a new entry with a default value is
    // appended.
    TValue& Entry(std::string_view name)
    {
        if ((Entries.size() + 1) * 2 > Tags.size()) Grow();
        const std::uint64_t hash = Hash(name);
        const std::size_t slot = SlotOf(name, hash);
        if (Tags[slot] != kEmpty) return Entries[Positions[slot]].Wert;
        constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max();
        if (Entries.size() >= limit || name.size() > limit - Names.size())
            throw std::length_error("TVariableTable::Entry");
        Tags[slot] = TagOf(hash);
        Positions[slot] = static_cast<std::uint32_t>(Entries.size());
        Entries.push_back({static_cast<std::uint32_t>(Names.size()),
                           static_cast<std::uint32_t>(name.size()), TValue{}});
        Names += name;
        return Entries.back().Wert;
    }

private:
    struct TEntry {
        std::uint32_t NameStart;  // the name (Bez) in Names
        std::uint32_t NameLength;
        TValue Wert;
    };

    static constexpr std::uint8_t kEmpty = 0;

    // Seven bits of the hash, never kEmpty.
    static std::uint8_t TagOf(std::uint64_t hash)
    {
        return static_cast<std::uint8_t>(hash >> 57 | 0x80);
    }

    std::size_t Home(std::uint64_t hash) const
    {
        // Fibonacci hashing spreads neighbouring hashes over the whole index.
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }

    // The slot holding `name`, or the empty slot where it belongs. The index is at most half
    // full, so a probe always ends.
    std::size_t SlotOf(std::string_view name, std::uint64_t hash) const
    {
        const std::uint8_t tag = TagOf(hash);
        const std::size_t mask = Tags.size() - 1;
        for (std::size_t slot = Home(hash);; slot = (slot + 1) & mask)
            if (Tags[slot] == kEmpty || (Tags[slot] == tag && HasName(Entries[Positions[slot]], name)))
                return slot;
    }

    std::string_view NameOf(const TEntry& entry) const
    {
        return std::string_view(Names).substr(entry.NameStart, entry.NameLength);
    }

    // Names are short: compared in place rather than through a library call.
    bool HasName(const TEntry& entry, std::string_view name) const
    {
        return entry.NameLength == name.size() &&
               std::equal(name.begin(), name.end(), Names.begin() + entry.NameStart);
    }

    void Grow()
    {
        Bits = Tags.empty() ? 4 : Bits + 1;
        Tags.assign(std::size_t{1} << Bits, kEmpty);
        Positions.assign(Tags.size(), 0);
        const std::size_t mask = Tags.size() - 1;
        for (std::size_t position = 0; position < Entries.size(); ++position) {
            const std::uint64_t hash = Hash(NameOf(Entries[position]));
            std::size_t slot = Home(hash);
            while (Tags[slot] != kEmpty) slot = (slot + 1) & mask;
            Tags[slot] = TagOf(hash);
            Positions[slot] = static_cast<std::uint32_t>(position);
        }
    }

    std::vector<TEntry> Entries;
    std::string Names;
    // The open-addressing index: per slot a few bits of its name's hash (kEmpty when unused)
    // and the position of its entry. A probe reads the small tags first, so that a name that
    // is not there costs no look at the positions or the entries.
    std::vector<std::uint8_t> Tags;
    std::vector<std::uint32_t> Positions;
    unsigned Bits = 0;
};

}  // namespace tolvar
