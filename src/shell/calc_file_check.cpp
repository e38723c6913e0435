/*
 * Recognises a calculation file by the extension of its name or by its first byte.
 */
#include "shell/calc_file_check.h"

#include <string_view>

namespace tolvar {

int CalcFileExtensionPosition(const std::string& fileName)
{
    constexpr std::string_view extensions = ".gde";
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A name with no dot, or whose last dot lies in a folder name such as "a.b/file", gives 0.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return 0;
    std::string ext = fileName.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::size_t at = extensions.find(ext);
    // "Plan.GDE" lowercases to ".gde", which is found at position 0, so the result is 1. An
    // extension not in the list gives 0.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool IsCalcFileMagic(unsigned char firstByte)
{
    // True for three first-byte values only.
    return firstByte == 1 || firstByte == 2 || firstByte == 241;
}

}  // namespace tolvar
