#include "platform/ini_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr std::size_t npos = std::string::npos;

// No settings file comes near this: two folders, ten recent files and a window's place.
constexpr std::size_t kSizeLimit = 1024 * 1024;

// Blanks around names and values, and the carriage return a doubled line end leaves behind;
// other control characters belong to them.
constexpr std::string_view kBlanks = " \t\r";

std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimChars(line, kBlanks);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == npos) return std::nullopt;
    return TrimChars(line.substr(1, close - 1), kBlanks);
}

struct TEntry {
    std::string_view Key;
    std::string_view Value;
};

std::optional<TEntry> Entry(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == npos || SectionName(line)) return std::nullopt;
    return TEntry{TrimChars(line.substr(0, eq), kBlanks), TrimChars(line.substr(eq + 1), kBlanks)};
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : Name(std::move(fileName)), FRefusal(ReadFile()) {}

std::optional<std::string> TIniFile::ReadFile()
{
    const auto refused = [](const std::string& reason) {
        return FormatText(texts::shell::SettingsRefused, {reason});
    };
    std::optional<std::string> text;
    try {
        text = ReadTextFile(Name, kSizeLimit, TUnmarkedText::Utf8);
    } catch (const EUserError& e) {
        return refused(e.what());
    }
    if (!text) {
        std::error_code ec;
        if (!std::filesystem::exists(Name, ec)) return std::nullopt;
        return refused(FormatText(texts::shell::SettingsUnreadable, {Name}));
    }
    // Text never holds a zero byte.
    if (text->find('\0') != npos) return refused(FormatText(texts::shell::SettingsNotText, {Name}));
    Text = SplitLines(*text);
    return std::nullopt;
}

std::size_t TIniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (const auto name = SectionName(Text[i]); name && SameTextAscii(*name, section)) return i;
    return npos;
}

std::size_t TIniFile::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < Text.size() && !SectionName(Text[i])) ++i;
    return i;
}

std::size_t TIniFile::FindKey(std::size_t header, std::string_view key) const
{
    // One pass to the key or the section's end, whichever comes first.
    for (std::size_t i = header + 1; i < Text.size() && !SectionName(Text[i]); ++i)
        if (const auto entry = Entry(Text[i]); entry && SameTextAscii(entry->Key, key)) return i;
    return npos;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const
{
    const std::size_t header = FindSection(section);
    if (header == npos) return std::string(defaultValue);
    const std::size_t line = FindKey(header, key);
    if (line == npos) return std::string(defaultValue);
    return std::string(Entry(Text[line])->Value);
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSection(
    std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    const std::size_t header = FindSection(section);
    if (header == npos) return entries;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (const auto entry = Entry(Text[i]))
            entries.emplace_back(std::string(entry->Key), std::string(entry->Value));
    return entries;
}

void TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view value)
{
    std::string line = std::string(key) + '=' + std::string(value);
    std::size_t header = FindSection(section);
    if (header == npos) {
        Text.push_back('[' + std::string(section) + ']');
        Text.push_back(std::move(line));
        return;
    }
    if (const std::size_t existing = FindKey(header, key); existing != npos) {
        // The key keeps its spelling in the file.
        Text[existing] = std::string(Entry(Text[existing])->Key) + '=' + std::string(value);
        return;
    }
    // After the section's last entry, so that blank lines before the next section stay there.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (!TrimChars(Text[i], kBlanks).empty()) insertAt = i + 1;
    Text.insert(Text.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

void TIniFile::EraseSection(std::string_view section)
{
    // Every repeat of the section goes, or the next one would take its place.
    for (std::size_t header = FindSection(section); header != npos; header = FindSection(section))
        Text.erase(Text.begin() + static_cast<std::ptrdiff_t>(header),
                   Text.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
}

// Always UTF-8: Windows-1252 bytes of a name such as "Maß²" happen to be valid UTF-8 and
// would read back as other characters.
bool TIniFile::UpdateFile() const
{
    if (FRefusal) return false;
    std::string bytes;
    for (const std::string& line : Text) bytes += line + "\r\n";
    // Reading drops one byte order mark; a text that starts with that character keeps it.
    if (bytes.starts_with(Utf8Mark)) bytes.insert(0, Utf8Mark);
    return WriteFileAtomically(Name, bytes);
}

}  // namespace tolvar
