#pragma once
// The files kept beside a calculation file, named by replacing its extension.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

namespace companion {
inline constexpr std::string_view Notes = ".gdx";
inline constexpr std::string_view SelectedCompressors = ".vda";
inline constexpr std::string_view JournalResult = ".gdd";
}  // namespace companion

// Notes are typed text: an old file with a few pictures pasted in stays far below this.
inline constexpr std::size_t NotesLimit = std::size_t{16} << 20;

// The companion of `calculationFile` with `extension`; nothing when that is the calculation
// file itself (a calculation saved as "x.gdx"), whose record a companion must not replace.
std::optional<std::string> CompanionFile(const std::string& calculationFile,
                                         std::string_view extension);

// True when anything stands under the name, readable or not: only a missing companion is
// silently skipped.
bool CompanionPresent(const std::string& path);

// The text up to the first line break.
std::string_view FirstLine(std::string_view text);

}  // namespace tolvar
