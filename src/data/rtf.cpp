/*
 * Converts between RTF and the paragraph and run model in both directions. TRtfReader walks the
 * input one token at a time and keeps a stack of group states: each "{" saves the current state
 * and each "}" restores it. Each character the reader emits is appended to the last paragraph, and
 * a new run starts whenever bold or italic changes. WriteRtf emits a fixed header, writes "\b" and
 * "\i" only where a run's format differs from what came before, and encodes each run's text with
 * EscapeRtf. Both directions rely on the codec's Windows-1252 and UTF conversions.
 */
#include "data/rtf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/codec.h"

namespace tolvar {
namespace {

// Groups whose content is no text of the document (tables of fonts and colours, document
// information, pictures, field instructions...). A group marked "\*" is skipped as well.
constexpr std::array<std::string_view, 24> SkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl",
    "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst",
    "listtable", "listoverridetable", "rsidtbl", "generator", "themedata", "latentstyles",
    "datastore", "xmlnstbl"};

// Control words that stand for one character.
constexpr std::array<std::pair<std::string_view, char32_t>, 10> CharacterWords = {{
    {"tab", U'\t'}, {"emdash", U'\u2014'}, {"endash", U'\u2013'}, {"bullet", U'\u2022'},
    {"lquote", U'\u2018'}, {"rquote", U'\u2019'}, {"ldblquote", U'\u201C'},
    {"rdblquote", U'\u201D'}, {"emspace", U' '}, {"enspace", U' '}}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a character that is not a hex digit, so that a "\'" escape with a bad digit can
// be rejected.
int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Utf8Of(char32_t c) { return Utf32ToUtf8(std::u32string_view(&c, 1)); }

// Pushing copies State unchanged, so a nested group inherits the formatting and skipping of the
// group around it.
struct TGroupState {
    bool Bold = false;
    bool Italic = false;
    bool Skip = false;
    int Uc = 1;  // fallback characters after "\uN"
};

class TRtfReader {
public:
    explicit TRtfReader(std::string_view rtf) : In(rtf) {}

    TRtfReadResult Read()
    {
        TRtfReadResult result;
        if (!In.starts_with("{\\rtf")) {
            result.Status = TRtfStatus::NotRtf;
            return result;
        }
        // The loop ends at the end of the input or once the outermost group closes, and any bytes
        // after that final "}" are ignored.
        bool closed = false;
        while (Pos < In.size() && !closed) closed = Step();
        result.Document = std::move(Doc);
        result.Status = closed ? TRtfStatus::Complete : TRtfStatus::Truncated;
        return result;
    }

private:
    // One token; true when it closed the outermost group.
    bool Step()
    {
        const char c = In[Pos++];
        switch (c) {
        case '{':
            Stack.push_back(State);
            // Marks the next control word as the first of its group, the only position where a
            // destination name is recognised.
            GroupStart = true;
            Fallback = 0;
            return false;
        case '}':
            Fallback = 0;
            GroupStart = false;
            if (Stack.empty()) return true;
            State = Stack.back();
            Stack.pop_back();
            return Stack.empty();
        case '\\': Control(); return false;
        case '\r':
        case '\n':
        // Line breaks in the source are not text; paragraphs come only from "\par", "\line" or an
        // escaped line break.
        case '\0': return false;
        default:
            GroupStart = false;
            Byte(static_cast<unsigned char>(c));
            return false;
        }
    }

    void Control()
    {
        // A backslash at the very end of the input is dropped.
        if (Pos >= In.size()) return;
        if (!IsLetter(In[Pos])) {
            Symbol(In[Pos++]);
            return;
        }
        const std::size_t start = Pos;
        while (Pos < In.size() && IsLetter(In[Pos]) && Pos - start < 32) ++Pos;
        const std::string_view word = In.substr(start, Pos - start);
        std::optional<long> param;
        const std::size_t digits = Pos;
        if (Pos < In.size() && In[Pos] == '-') ++Pos;
        while (Pos < In.size() && IsDigit(In[Pos]) && Pos - digits < 11) ++Pos;
        long value = 0;
        if (std::from_chars(In.data() + digits, In.data() + Pos, value).ec == std::errc{})
            param = value;
        else Pos = digits;
        // One space after a control word is its delimiter and is consumed with it.
        if (Pos < In.size() && In[Pos] == ' ') ++Pos;
        Word(word, param);
    }

    void Symbol(char c)
    {
        // Only "\*" keeps the group-start mark, so in "{\*\name" the name can still be checked
        // against the skipped destinations.
        GroupStart = GroupStart && c == '*';
        switch (c) {
        case '*': State.Skip = true; return;
        case '\'': {
            const int high = Pos < In.size() ? HexValue(In[Pos]) : -1;
            const int low = Pos + 1 < In.size() ? HexValue(In[Pos + 1]) : -1;
            // If either hex digit is missing, the "\'" is dropped and the characters after it are
            // read as text.
            if (high < 0 || low < 0) return;
            Pos += 2;
            Byte(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        case '~': Character(U'\u00A0'); return;
        case '_': Character(U'-'); return;
        case '\\':
        case '{':
        // Escaped braces and backslashes are literal text and take the same byte path, so they
        // also count as fallback characters.
        case '}': Byte(static_cast<unsigned char>(c)); return;
        case '\r':
        case '\n': Paragraph(); return;
        default: return;  // optional hyphen, formula and index marks
        }
    }

    void Word(std::string_view word, std::optional<long> param)
    {
        // std::exchange clears the group-start mark, so only the first word of a group can make it
        // a skipped destination.
        if (std::exchange(GroupStart, false) &&
            std::find(SkippedDestinations.begin(), SkippedDestinations.end(), word) !=
                SkippedDestinations.end())
            State.Skip = true;
        // A word with no parameter or a nonzero one turns its format on, and "\b0" turns it off.
        const bool on = !param || *param != 0;
        if (word == "par" || word == "line") Paragraph();
        else if (word == "b") State.Bold = on;
        else if (word == "i") State.Italic = on;
        else if (word == "plain") State.Bold = State.Italic = false;
        else if (word == "uc" && param) State.Uc = static_cast<int>(std::clamp(*param, 0L, 10L));
        else if (word == "u" && param) Unicode(*param);
        else if (word == "bin" && param) Pos = std::min(In.size(), Pos + static_cast<std::size_t>(std::max(0L, *param)));
        else
            for (const auto& [name, character] : CharacterWords)
                if (word == name) Character(character);
    }

    void Unicode(long value)
    {
        // RTF writes units above 32767 as negative numbers; adding 65536 maps -10179 to 55357
        // (0xD83D).
        const auto unit = static_cast<char16_t>(value < 0 ? value + 65536 : value);
        if (!State.Skip) {
            // A high surrogate waits for the low one that follows it. An unpaired half is passed
            // to Emit, which drops it.
            if (unit >= 0xD800 && unit < 0xDC00) High = unit;
            else if (unit >= 0xDC00 && unit < 0xE000 && High)
                Emit(0x10000 + ((static_cast<char32_t>(High) - 0xD800) << 10) + (unit - 0xDC00));
            else Emit(unit);
            // Any unit that is not a high surrogate clears the pending one.
            if (unit < 0xD800 || unit >= 0xDC00) High = 0;
        }
        // The fallback count is set even inside a skipped group, so that group's fallback
        // characters are still consumed.
        Fallback = State.Uc;
    }

    // A character of the text, or a fallback of "\uN" that is dropped.
    void Byte(unsigned char byte)
    {
        if (Fallback > 0) {
            --Fallback;
            return;
        }
        if (State.Skip) return;
        const char raw = static_cast<char>(byte);
        // Each byte is decoded as Windows-1252 into exactly one code point.
        Emit(Utf8ToUtf32(Win1252ToUtf8(std::string_view(&raw, 1))).front());
    }

    void Character(char32_t c)
    {
        if (Fallback > 0) {
            --Fallback;
            return;
        }
        if (!State.Skip) Emit(c);
    }

    // Control characters and halves of surrogate pairs have no place in the text.
    void Emit(char32_t c)
    {
        if ((c < 0x20 && c != U'\t') || (c >= 0xD800 && c < 0xE000)) return;
        // TRtfDocument always starts with one paragraph, so back() has a paragraph to return.
        std::vector<TRtfRun>& runs = Doc.Paragraphs.back().Runs;
        if (runs.empty() || runs.back().Bold != State.Bold || runs.back().Italic != State.Italic)
            runs.push_back({{}, State.Bold, State.Italic});
        runs.back().Text += Utf8Of(c);
    }

    void Paragraph()
    {
        // Paragraph marks inside skipped groups add no paragraph.
        if (!State.Skip) Doc.Paragraphs.emplace_back();
    }

    std::string_view In;
    std::size_t Pos = 0;
    std::vector<TGroupState> Stack;
    TGroupState State;
    bool GroupStart = false;
    int Fallback = 0;
    // Pending high surrogate, or 0 when there is none.
    char16_t High = 0;
    TRtfDocument Doc;
};

void WriteCharacter(std::string& out, char32_t c)
{
    switch (c) {
    case U'\\': out += "\\\\"; return;
    case U'{': out += "\\{"; return;
    case U'}': out += "\\}"; return;
    case U'\t': out += "\\tab "; return;
    default: break;
    }
    if (c >= 0x20 && c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const std::string byte = Utf8ToWin1252(Utf8Of(c));
    if (c >= 0x80 && byte.size() == 1 && byte != "?") {
        constexpr char Hex[] = "0123456789abcdef";
        const auto b = static_cast<unsigned char>(byte[0]);
        out += "\\'";
        out += Hex[b >> 4];
        out += Hex[b & 15];
        return;
    }
    if (c < 0x20) return;  // control characters have no place in the notes
    const auto unit = [&](char32_t u) {
        std::array<char, 8> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<int>(static_cast<std::int16_t>(u))).ptr;
        out += "\\u";
        out.append(digits.data(), end);
        out += '?';
    };
    if (c < 0x10000) {
        unit(c);
        return;
    }
    // U+1F600 minus 0x10000 is 0xF600, which splits into 0xD83D (0x3D shifted in) and 0xDE00 (low
    // bits 0x200).
    unit(0xD800 + ((c - 0x10000) >> 10));
    unit(0xDC00 + ((c - 0x10000) & 0x3FF));
}

}  // namespace

std::string TRtfParagraph::Text() const
{
    std::string text;
    for (const TRtfRun& run : Runs) text += run.Text;
    return text;
}

std::string TRtfDocument::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < Paragraphs.size(); ++i)
        text += (i ? "\n" : "") + Paragraphs[i].Text();
    return text;
}

TRtfReadResult ReadRtf(std::string_view rtf) { return TRtfReader(rtf).Read(); }

std::string EscapeRtf(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : Utf8ToUtf32(text)) WriteCharacter(out, c);
    return out;
}

std::string WriteRtf(const TRtfDocument& document)
{
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    bool bold = false;
    bool italic = false;
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        if (p) out += "\\par\r\n";
        for (const TRtfRun& run : document.Paragraphs[p].Runs) {
            // Empty runs are skipped so that they toggle no format.
            if (run.Text.empty()) continue;
            // The current format carries over across "\par", so a run opening a new paragraph only
            // toggles what differs from the previous run.
            if (run.Bold != bold) out += (bold = run.Bold) ? "\\b " : "\\b0 ";
            if (run.Italic != italic) out += (italic = run.Italic) ? "\\i " : "\\i0 ";
            out += EscapeRtf(run.Text);
        }
    }
    out += "}\r\n";
    return out;
}

}  // namespace tolvar
