#pragma once
// The recent-files list: the last ten calculation files the user picked, newest first, kept
// under the keys "0" to "9" of the settings file's section "Files". Window-free; mru_menu.h
// shows the list as menu entries.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvar {

class TIniFile;

inline constexpr std::string_view MruSection = "Files";
inline constexpr std::size_t MruMaxEntries = 10;

// The values of a section's "key=value" lines, trimmed, in file order; the keys are ignored.
// A value keeps every "=" after the key's.
std::vector<std::string> MruStripKeys(const std::vector<std::pair<std::string, std::string>>& entries);

// The list as the settings file holds it.
std::vector<std::string> MruEntries(const TIniFile& ini);

// True when `text` equals (with regard to case) no entry of `list` other than the one at `index`.
bool MruIsUnique(std::string_view text, const std::vector<std::string>& list, std::size_t index);

// Puts `fileName` first, drops its older place and names that stand twice, keeps ten and
// writes the section in key order. False when the settings file could not be written.
bool MruAdd(const std::string& fileName, const std::string& iniFileName);

// The menu caption of entry `index`: "&", the number, a blank and the name, whose own "&"
// are doubled so that the menu shows them.
std::string MruCaption(std::size_t index, std::string_view fileName);
// The file name of a caption made by MruCaption.
std::string MruFileName(std::string_view caption);

}  // namespace tolvar
