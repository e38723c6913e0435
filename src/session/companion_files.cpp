/*
 * Derives a companion file's name by swapping the calculation file's extension, tests whether
 * anything exists under a name, and cuts a text at its first line break.
 */
#include "session/companion_files.h"

#include <filesystem>

#include "platform/file_io.h"

namespace tolvar {

std::optional<std::string> CompanionFile(const std::string& calculationFile,
                                         std::string_view extension)
{
    std::string name = std::filesystem::path(calculationFile).replace_extension(extension).string();
    // A calculation already bearing the extension, such as "x.gdx" asked for ".gdx", yields its
    // own name.
    if (name == calculationFile) return std::nullopt;
    return name;
}

bool CompanionPresent(const std::string& path)
{
    return PathExists(path);
}

std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace tolvar
