#include "platform/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tolvar {
namespace {

// Code points of bytes 0x80..0x9F; the five bytes that Windows-1252 leaves undefined map
// to the C1 control of the same value, so that every byte survives the round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char32_t(b);
}

int CodePointToByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return int(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Encoded first, then appended once: one append per character, not per byte.
    char bytes[4];
    std::size_t n = 0;
    if (c < 0x80) {
        bytes[n++] = char(c);
    } else if (c < 0x800) {
        bytes[n++] = char(0xC0 | (c >> 6));
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[n++] = char(0xE0 | (c >> 12));
        bytes[n++] = char(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    } else {
        bytes[n++] = char(0xF0 | (c >> 18));
        bytes[n++] = char(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = char(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (c & 0x3F));
    }
    out.append(bytes, n);
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at pos and advances pos; kInvalid (pos + 1) when malformed.
char32_t NextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) { ++pos; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; minimum = 0x10000; }
    else { ++pos; return kInvalid; }
    if (pos + extra >= s.size()) { ++pos; return kInvalid; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) { ++pos; return kInvalid; }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++pos; return kInvalid; }
    pos += extra + 1;
    return c;
}

constexpr std::size_t kWord = sizeof(std::uint64_t);

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf32LittleEndianMark("\xFF\xFE\0\0", 4);
constexpr std::string_view kUtf32BigEndianMark("\0\0\xFE\xFF", 4);
// The start of a text tells its encoding; a long file need not be read to its end.
constexpr std::size_t kEncodingSample = 4096;
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    const auto unit = [bytes, bigEndian](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    for (; pos + 1 < bytes.size(); pos += 2) {
        char32_t c = unit(pos);
        if (IsHighSurrogate(c) && pos + 3 < bytes.size() && IsLowSurrogate(unit(pos + 2))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(pos + 2) - 0xDC00);
            pos += 2;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    // A last byte without its partner.
    if (pos < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

// True when the eight bytes from `pos` are all there and all ASCII.
bool IsAsciiWord(std::string_view s, std::size_t pos)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    std::uint64_t word = 0;
    if (s.size() - pos < kWord) return false;
    std::memcpy(&word, s.data() + pos, kWord);
    return (word & highBits) == 0;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index`, or the text's size when it has fewer characters.
std::size_t OffsetOfChar(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
    }
    return offset;
}

// True when `bytes` are valid UTF-8 and `accept` takes each of their characters beyond ASCII.
template <typename Accept>
bool IsUtf8Of(std::string_view bytes, Accept accept)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Runs of plain ASCII, the bulk of templates and files, eight bytes at a time.
        if (IsAsciiWord(bytes, pos)) {
            pos += kWord;
            continue;
        }
        const char32_t c = NextCodePoint(bytes, pos);
        if (c == kInvalid || (c >= 0x80 && !accept(c))) return false;
    }
    return true;
}

// Windows-1252 text is valid UTF-8 only where a letter from Â to ô stands before signs from €
// to ¿. In German text that is Ö, ×, Ü or ß before ², ³, °, µ, „, “ or a no-break space
// ("Maß²"), which UTF-8 reads as a letter of U+0580 to U+05FF (Armenian, Hebrew) or of U+0700
// to U+07FF (Syriac, Thaana, NKo), or Â before such a sign, read as a C1 control. No text of
// this program holds those, so such text without a mark that has one is Windows-1252. Every
// other script stays UTF-8: a rule that took only Latin, Greek and signs would garble a folder
// named in Chinese.
bool MayStandInUnmarkedUtf8(char32_t c)
{
    return c >= 0xA0 && !(c >= 0x580 && c < 0x600) && !(c >= 0x700 && c < 0x800);
}

}  // namespace

std::string Win1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (IsAsciiWord(bytes, pos)) {
            out.append(bytes, pos, kWord);
            pos += kWord;
        } else {
            AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(bytes[pos++])));
        }
    }
    return out;
}

std::string Utf8ToWin1252(std::string_view utf8)
{
    // Never more bytes than the UTF-8 text has.
    std::string out(utf8.size(), '\0');
    out.resize(Utf8ToWin1252(utf8, out));
    return out;
}

std::size_t Utf8ToWin1252(std::string_view utf8, std::span<char> out)
{
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < utf8.size() && written < out.size();) {
        // Plain ASCII, the bulk of every text, eight bytes at a time.
        if (IsAsciiWord(utf8, pos) && out.size() - written >= kWord) {
            std::memcpy(out.data() + written, utf8.data() + pos, kWord);
            pos += kWord;
            written += kWord;
            continue;
        }
        const char32_t c = NextCodePoint(utf8, pos);
        const int b = c == kInvalid ? -1 : CodePointToByte(c);
        out[written++] = b < 0 ? '?' : char(b);
    }
    return written;
}

bool IsValidUtf8(std::string_view bytes)
{
    return IsUtf8Of(bytes, [](char32_t) { return true; });
}

std::string DecodeText(std::string_view bytes, TUnmarkedText unmarked)
{
    std::string converted;
    const std::string_view text = DecodeText(bytes, converted, unmarked);
    return converted.empty() ? std::string(text) : converted;
}

std::string_view DecodeText(std::string_view bytes, std::string& converted, TUnmarkedText unmarked)
{
    for (const bool bigEndian : {false, true}) {
        const std::string_view mark = bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark;
        if (!bytes.starts_with(mark)) continue;
        converted = Utf16ToUtf8(bytes.substr(mark.size()), bigEndian);
        return converted;
    }
    // Also before bytes that are not UTF-8 after all: the mark is no character of the text.
    const bool marked = bytes.starts_with(Utf8Mark);
    if (marked) bytes.remove_prefix(Utf8Mark.size());
    const bool checked = !marked && unmarked == TUnmarkedText::MaybeWindows1252;
    if (checked ? IsUtf8Of(bytes, MayStandInUnmarkedUtf8) : IsValidUtf8(bytes)) return bytes;
    converted = Win1252ToUtf8(bytes);
    return converted;
}

bool IsUnmarkedUtf16(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark))
        return false;
    const std::size_t pairs = std::min(bytes.size(), kEncodingSample) / 2;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t pos = 0; pos < 2 * pairs; ++pos)
        if (bytes[pos] == '\0') ++zeros[pos % 2];
    const std::size_t many = std::max(zeros[0], zeros[1]);
    const std::size_t few = std::min(zeros[0], zeros[1]);
    return pairs > 0 && 2 * many >= pairs && 16 * few < many;
}

bool IsUtf32(std::string_view bytes)
{
    if (bytes.starts_with(kUtf32LittleEndianMark) || bytes.starts_with(kUtf32BigEndianMark))
        return true;
    const std::size_t groups = std::min(bytes.size(), kEncodingSample) / 4;
    std::size_t little = 0;
    std::size_t big = 0;
    for (std::size_t at = 0; at < 4 * groups; at += 4) {
        const auto unit = [&](std::size_t high, std::size_t low) {
            return char32_t(static_cast<unsigned char>(bytes[at + high]) << 8 |
                            static_cast<unsigned char>(bytes[at + low]));
        };
        // A character of text: no control but tab and line ends, and beyond U+FFFF hardly ever.
        const auto isText = [](char32_t c) { return c >= 0x20 || (c >= 0x09 && c <= 0x0D); };
        if (unit(3, 2) == 0 && isText(unit(1, 0))) ++little;
        if (unit(0, 1) == 0 && isText(unit(2, 3))) ++big;
    }
    return groups > 0 && 16 * std::max(little, big) >= 15 * groups;
}

std::u32string Utf8ToUtf32(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(utf8, pos);
        out += c == kInvalid ? ByteToCodePoint(static_cast<unsigned char>(utf8[start])) : c;
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::size_t Utf8Length(std::string_view utf8)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
    return n;
}

std::string_view SubChars(std::string_view utf8, std::size_t first, std::size_t count)
{
    utf8.remove_prefix(OffsetOfChar(utf8, first));
    return utf8.substr(0, OffsetOfChar(utf8, count));
}

}  // namespace tolvar
