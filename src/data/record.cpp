#include "data/record.h"

#include "platform/codec.h"

namespace tolvar {

std::string TShortString::Get() const
{
    return Win1252ToUtf8(std::string_view(Chars, Length));
}

void TShortString::Set(std::string_view utf8)
{
    // Windows-1252 has one byte per character, so cutting the bytes cuts the characters.
    Length = static_cast<std::uint8_t>(Utf8ToWin1252(utf8, Chars));
}

}  // namespace tolvar
