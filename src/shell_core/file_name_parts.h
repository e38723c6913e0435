#pragma once
// The parts of a file name as the shell compares them: folder, name, extension.
#include <string>

namespace tolvar {

// The folder with its trailing "/"; empty for a bare name.
std::string FolderOf(const std::string& fileName);
// The name without its folder.
std::string NameOf(const std::string& fileName);
// From the last "." of the name on, case kept; empty when the name has none.
std::string ExtensionOf(const std::string& fileName);

// The module short cut: the name without folder, upper-cased, up to its first ".".
std::string ModuleShortCut(const std::string& fileName);
// The extension from the last "." of the name on, upper-cased ("" without one).
std::string UpperExtension(const std::string& fileName);

}  // namespace tolvar
