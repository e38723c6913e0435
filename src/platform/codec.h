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

// The UTF-8 byte order mark: valid UTF-8 after it is UTF-8, whatever characters it holds.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// How valid UTF-8 without the UTF-8 byte order mark is taken: Windows-1252 bytes of a name such
// as "Maß²" happen to be valid UTF-8 ("Ma" and U+07F2).
enum class TUnmarkedText {
    // As UTF-8 only when it holds none of the characters that Windows-1252 text makes when read
    // as UTF-8 (C1 controls, Hebrew, Syriac, NKo), else as Windows-1252: files of the kinds
    // that editors and earlier versions on Windows wrote and this program never writes in
    // UTF-8 without the mark (templates, dictionaries, imports, journals, template catalogue).
    MaybeWindows1252,
    // As UTF-8: files that this program writes in UTF-8 without the mark and reads back
    // (settings, aerator catalogue, compressor tables), and the desktop's own files.
    Utf8,
};

// Text files come in one of these encodings: UTF-16 (either byte order) when they start with
// its byte order mark, else UTF-8 when the bytes are valid UTF-8 (see TUnmarkedText for those
// without the UTF-8 byte order mark), else Windows-1252. A leading byte order mark is dropped.
// Code units of UTF-16 that pair with none become U+FFFD.
std::string DecodeText(std::string_view bytes,
                       TUnmarkedText unmarked = TUnmarkedText::MaybeWindows1252);
// The same without a copy of UTF-8 bytes: a view of `bytes`, or of `converted`, which then
// holds them converted.
std::string_view DecodeText(std::string_view bytes, std::string& converted,
                            TUnmarkedText unmarked = TUnmarkedText::MaybeWindows1252);

// True for bytes without a byte order mark that are UTF-16 all the same: a zero byte in
// nearly every other place, as Latin letters give in UTF-16, and hardly any in the places
// between. DecodeText would take them for Windows-1252 with a control character between all
// letters; their byte order can only be guessed, so they are refused rather than read.
bool IsUnmarkedUtf16(std::string_view bytes);

// True for UTF-32 of either byte order, with its byte order mark or without: characters of
// text in four bytes each, two of them zero. DecodeText would read it as UTF-16 or as text with
// zero bytes between all letters; no editor needs it, so it is refused rather than read.
bool IsUtf32(std::string_view bytes);

// Code points of valid UTF-8 text (invalid bytes count as one character each).
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);

// Number of characters (code points) in UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

// Up to `count` characters from character `first` (0-based); empty when the text is shorter.
std::string_view SubChars(std::string_view utf8, std::size_t first, std::size_t count);

}  // namespace tolvar
