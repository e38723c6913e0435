#include "report/template_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tolvar {
namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Whether one of the eight bytes of `word` is zero.
bool HasZeroByte(std::uint64_t word) { return ((word - kEveryByte) & ~word & kHighBits) != 0; }

}  // namespace

std::size_t FindEither(std::string_view text, char a, char b, std::size_t from)
{
    // Eight bytes at a time up to the word that holds either character, then byte by byte.
    const std::uint64_t allA = kEveryByte * static_cast<unsigned char>(a);
    const std::uint64_t allB = kEveryByte * static_cast<unsigned char>(b);
    for (std::uint64_t word = 0; from + sizeof word <= text.size(); from += sizeof word) {
        std::memcpy(&word, text.data() + from, sizeof word);
        if (HasZeroByte(word ^ allA) || HasZeroByte(word ^ allB)) break;
    }
    while (from < text.size() && text[from] != a && text[from] != b) ++from;
    return std::min(from, text.size());
}

}  // namespace tolvar
