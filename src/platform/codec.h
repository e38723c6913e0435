#pragma once
// Text codecs between the Windows-1252 bytes of old files and records and the UTF-8 used in memory.
#include <span>
#include <string>
#include <string_view>

namespace tolvar {

// Every byte has a character, so the round trip through UTF-8 is lossless.
std::string Win1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'; so do invalid UTF-8 sequences.
std::string Utf8ToWin1252(std::string_view utf8);
// The same into `out`, cut where it is full: the number of bytes written.
std::size_t Utf8ToWin1252(std::string_view utf8, std::span<char> out);

bool IsValidUtf8(std::string_view bytes);

// Text files come in either encoding: UTF-8 when the bytes are valid UTF-8,
// Windows-1252 otherwise. A leading UTF-8 byte order mark is dropped.
std::string DecodeText(std::string_view bytes);
// The same without a copy of UTF-8 bytes: a view of `bytes`, or of `converted`, which then
// holds them converted from Windows-1252.
std::string_view DecodeText(std::string_view bytes, std::string& converted);

// Code points of valid UTF-8 text (invalid bytes count as one character each).
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);

// Number of characters (code points) in UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

// Up to `count` characters from character `first` (0-based); empty when the text is shorter.
std::string_view SubChars(std::string_view utf8, std::size_t first, std::size_t count);

}  // namespace tolvar
