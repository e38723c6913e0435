/*
 * Splits a file name at its last "/" into folder and name, and takes the extension and the module
 * short cut from the name alone, so dots in folder names never count.
 */
#include "shell_core/file_name_parts.h"

#include "platform/ascii_case.h"

namespace tolvar {

std::string FolderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string NameOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string ExtensionOf(const std::string& fileName)
{
    const std::string name = NameOf(fileName);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ModuleShortCut(const std::string& fileName)
{
    const std::string name = NameOf(fileName);
    // For "/d/Calc.v2.GDE" this gives "CALC", cut at the first dot; a name without a dot is
    // upper-cased whole.
    return UpperAscii(name.substr(0, name.find('.')));
}

std::string UpperExtension(const std::string& fileName)
{
    return UpperAscii(ExtensionOf(fileName));
}

}  // namespace tolvar
