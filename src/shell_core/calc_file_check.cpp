/*
 * Checks a file name's extension against the fixed text ".gde" and a file's first byte against
 * three fixed values.
 */
#include "shell_core/calc_file_check.h"

#include <string_view>

#include "platform/ascii_case.h"
#include "shell_core/file_name_parts.h"

namespace tolvar {

int CalcFileExtensionPosition(const std::string& fileName)
{
    constexpr std::string_view extensions = ".gde";
    const std::string ext = LowerAscii(ExtensionOf(fileName));
    if (ext.empty()) return 0;
    const std::size_t at = extensions.find(ext);
    // Every candidate starts at offset 0 of ".gde", so ".GD" gives 1 and ".txt" gives 0.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool IsCalcFileMagic(unsigned char firstByte)
{
    return firstByte == 1 || firstByte == 2 || firstByte == 241;
}

}  // namespace tolvar
