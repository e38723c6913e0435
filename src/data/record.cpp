#include "data/record.h"

#include <algorithm>

#include "platform/codec.h"

namespace tolvar {

std::string TShortString::Get() const
{
    return Win1252ToUtf8(std::string_view(Chars, Length));
}

void TShortString::Set(std::string_view utf8)
{
    // Windows-1252 has one byte per character, so cutting the bytes cuts the characters.
    const std::string bytes = Utf8ToWin1252(utf8);
    const std::size_t length = std::min(bytes.size(), MaxLength);
    std::copy_n(bytes.data(), length, Chars);
    Length = static_cast<std::uint8_t>(length);
}

}  // namespace tolvar
