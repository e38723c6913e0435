#include "session/companion_files.h"

#include <filesystem>
#include <system_error>

namespace tolvar {

std::optional<std::string> CompanionFile(const std::string& calculationFile,
                                         std::string_view extension)
{
    std::string name = std::filesystem::path(calculationFile).replace_extension(extension).string();
    if (name == calculationFile) return std::nullopt;
    return name;
}

bool CompanionPresent(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace tolvar
