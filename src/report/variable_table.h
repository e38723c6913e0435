#pragma once
// The template variables of one kind, in order of creation, found by name through an
// open-addressing index. A template may assign any number of variables; each lookup stays at
// about one probe of one word, and a short name lies in its entry, so that even a table far
// larger than the cache costs few trips to memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        if (Slots.empty()) return nullptr;
        const std::uint32_t slot = Slots[SlotOf(name, hash)];
        return slot == kEmpty ? nullptr : &Entries[PositionOf(slot)].Wert;
    }

    // Starts loading the index slot where a look for `hash` begins, so that a caller with
    // other work to do before the look does not wait for memory afterwards.
    void Prefetch(std::uint64_t hash) const
    {
        if (!Slots.empty()) __builtin_prefetch(&Slots[Home(hash)]);
    }

    // The value of the entry named `name`; without one, a new entry with a default value is
    // appended.
    TValue& Entry(std::string_view name) { return Entry(name, Hash(name)); }
    TValue& Entry(std::string_view name, std::uint64_t hash)
    {
        if ((Entries.size() + 1) * 2 > Slots.size()) Grow();
        std::uint32_t& slot = Slots[SlotOf(name, hash)];
        if (slot != kEmpty) return Entries[PositionOf(slot)].Wert;
        // The index keeps at least one bit per slot for the position.
        constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max() / 2;
        if (Entries.size() >= limit || name.size() > 2 * limit - Names.size())
            throw std::length_error("TVariableTable::Entry");
        TEntry entry{InlineName(name), static_cast<std::uint32_t>(name.size()), TValue{}};
        if (name.size() > kInlineName) {
            entry.Name = Names.size();
            Names += name;
        }
        // The slot is taken only once nothing can fail any more.
        Entries.push_back(entry);
        slot = Occupied(hash, Entries.size() - 1);
        return Entries.back().Wert;
    }

private:
    struct TEntry {
        // The name (Bez) itself when it is short, zero-padded; else where it starts in Names.
        std::uint64_t Name = 0;
        std::uint32_t NameLength = 0;
        TValue Wert{};
    };

    // A slot of the index is one word: its entry's position plus one in the low Bits bits
    // (the index is at most half full, so they suffice) and bits of its name's hash above
    // them. A probe thus reads one word and rarely looks at an entry in vain.
    static constexpr std::uint32_t kEmpty = 0;

    std::uint32_t KeyOf(std::uint64_t hash) const
    {
        return static_cast<std::uint32_t>((hash >> 32) << Bits);
    }

    std::uint32_t Occupied(std::uint64_t hash, std::size_t position) const
    {
        return KeyOf(hash) | static_cast<std::uint32_t>(position + 1);
    }

    std::uint32_t PositionMask() const
    {
        return static_cast<std::uint32_t>((std::uint64_t{1} << Bits) - 1);
    }

    std::size_t PositionOf(std::uint32_t slot) const { return (slot & PositionMask()) - 1; }

    std::size_t Home(std::uint64_t hash) const
    {
        // Fibonacci hashing spreads neighbouring hashes over the whole index.
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }

    // The slot holding `name`, or the empty slot where it belongs. The index is at most half
    // full, so a probe always ends.
    std::size_t SlotOf(std::string_view name, std::uint64_t hash) const
    {
        const std::uint32_t key = KeyOf(hash);
        const std::uint32_t positionMask = PositionMask();
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t index = Home(hash);; index = (index + 1) & mask) {
            const std::uint32_t slot = Slots[index];
            if (slot == kEmpty ||
                ((slot & ~positionMask) == key && HasName(Entries[PositionOf(slot)], name)))
                return index;
        }
    }

    static constexpr std::size_t kInlineName = sizeof(std::uint64_t);

    // Zero when the name is too long to lie in its entry.
    static std::uint64_t InlineName(std::string_view name)
    {
        if (name.empty() || name.size() > kInlineName) return 0;
        std::uint64_t word = 0;
        std::memcpy(&word, name.data(), name.size());
        return word;
    }

    std::string_view NameOf(const TEntry& entry) const
    {
        if (entry.NameLength <= kInlineName)
            return {reinterpret_cast<const char*>(&entry.Name), entry.NameLength};
        return std::string_view(Names).substr(entry.Name, entry.NameLength);
    }

    bool HasName(const TEntry& entry, std::string_view name) const
    {
        if (entry.NameLength != name.size()) return false;
        if (name.size() <= kInlineName) return entry.Name == InlineName(name);
        return std::string_view(Names).substr(entry.Name, name.size()) == name;
    }

    void Grow()
    {
        const unsigned bits = Slots.empty() ? 4 : Bits + 1;
        // Allocated before anything changes: running out of memory leaves the table whole.
        std::vector<std::uint32_t> larger(std::size_t{1} << bits, kEmpty);
        Slots.swap(larger);
        Bits = bits;
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t position = 0; position < Entries.size(); ++position) {
            const std::uint64_t hash = Hash(NameOf(Entries[position]));
            std::size_t index = Home(hash);
            while (Slots[index] != kEmpty) index = (index + 1) & mask;
            Slots[index] = Occupied(hash, position);
        }
    }

    std::vector<TEntry> Entries;
    std::string Names;  // the names too long to lie in their entries
    std::vector<std::uint32_t> Slots;
    unsigned Bits = 0;
};

}  // namespace tolvar
