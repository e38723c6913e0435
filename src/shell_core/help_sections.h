#pragma once
// Which page of the HTML help a window's help opens, and the help pages that links name.
// Window-free; the help window shows what this names.
#include <string>
#include <string_view>

namespace tolvar {

// The start page of the help: the help menu and the side bar open it.
inline constexpr std::string_view HelpStart = "index.html";

// The page of the window named `window` (its object name), with the anchor of its section
// ("kataloge.html#vorlagenliste"); the start page for a window without a section of its own.
std::string HelpSection(std::string_view window);

// The file of the help folder that a section names: the part before its "#".
std::string HelpSectionFile(std::string_view section);

}  // namespace tolvar
