#pragma once
// The texts of text variables side by side in one store, so that each variable holds three
// numbers instead of a string of its own. A text that outgrows its room moves to the end with
// twice the room; placeholder texts are short, so little room is ever left behind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvar {

class TTextStore {
public:
    struct TRef {
        std::uint32_t Start = 0;
        std::uint32_t Length = 0;
        std::uint32_t Room = 0;
    };

    std::string_view Text(const TRef& ref) const
    {
        return std::string_view(Texts).substr(ref.Start, ref.Length);
    }

    void Store(TRef& ref, std::string_view text)
    {
        if (text.size() > ref.Room) {
            const std::size_t room = std::max(text.size(), std::size_t{2} * ref.Room);
            if (room > std::numeric_limits<std::uint32_t>::max() - Texts.size())
                throw std::length_error("TTextStore::Store");
            ref.Start = static_cast<std::uint32_t>(Texts.size());
            ref.Room = static_cast<std::uint32_t>(room);
            Texts.resize(Texts.size() + room);
        }
        Texts.replace(ref.Start, text.size(), text);
        ref.Length = static_cast<std::uint32_t>(text.size());
    }

private:
    std::string Texts;
};

}  // namespace tolvar
