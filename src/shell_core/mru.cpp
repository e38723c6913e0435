/*
 * Keeps the recent-files section of the settings file: MruAdd reads the stored values, puts the
 * new name first and rewrites the whole section, while MruCaption and MruFileName turn entries
 * into menu captions and back.
 */
#include "shell_core/mru.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/trim.h"

namespace tolvar {

std::vector<std::string> MruStripKeys(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> values;
    values.reserve(entries.size());
    for (const auto& [key, value] : entries) values.emplace_back(TrimBlanks(value));
    return values;
}

std::vector<std::string> MruEntries(const TIniFile& ini)
{
    return MruStripKeys(ini.ReadSection(MruSection));
}

bool MruIsUnique(std::string_view text, const std::vector<std::string>& list, std::size_t index)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i != index && list[i] == text) return false;
    return true;
}

bool MruAdd(const std::string& fileName, const std::string& iniFileName)
{
    TIniFile ini(iniFileName);
    std::vector<std::string> list = MruEntries(ini);
    list.insert(list.begin(), fileName);
    // With ten names stored, the new one makes eleven, and at most ten are written.
    std::size_t count = std::min(list.size(), MruMaxEntries);
    ini.EraseSection(MruSection);
    std::size_t skipped = 0;
    for (std::size_t j = 0; j < count; ++j) {
        // The first entry is always written, and any other only when no other entry equals it;
        // stored [y, x] plus x gives [x, y, x], so x and y are written and the last x is skipped.
        if (j == 0 || MruIsUnique(list[j], list, j)) {
            // Subtracting the skipped entries keeps the keys gapless from "0".
            ini.WriteString(MruSection, std::to_string(j - skipped), list[j]);
            continue;
        }
        // A later entry moves up into the freed place.
        if (list.size() > count) ++count;
        ++skipped;
    }
    return ini.UpdateFile();
}

std::string MruCaption(std::size_t index, std::string_view fileName)
{
    std::string caption = '&' + std::to_string(index) + ' ';
    for (const char c : fileName) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

std::string MruFileName(std::string_view caption)
{
    std::string name;
    // The first three characters are "&", a one-digit number and the blank: "&2 a&&b" gives "a&b".
    const std::string_view text = caption.size() > 3 ? caption.substr(3) : std::string_view{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
        name += text[i];
    }
    return name;
}

}  // namespace tolvar
