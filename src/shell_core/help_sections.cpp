/*
 * Maps a window's object name to a help page and anchor through a fixed table, and cuts the anchor
 * off to get the page's file.
 */
#include "shell_core/help_sections.h"

#include <array>
#include <utility>

namespace tolvar {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Sections{{
    {"MainForm", "hauptfenster.html"},
    {"MainDlg", "eingabedialog.html"},
    {"A131Par", "eingabedialog.html#weitere"},
    {"DlgTpl2", "kataloge.html#vorlagenliste"},
    {"DlgPath", "hauptfenster.html#verzeichnisse"},
    {"DlgBel", "kataloge.html#belueftung"},
    {"DlgVerd", "kataloge.html#geblaese"},
}};

}  // namespace

std::string HelpSection(std::string_view window)
{
    for (const auto& [name, section] : Sections)
        if (name == window) return std::string(section);
    // A name missing from the table, or differing from it in case, falls back to the start page.
    return std::string(HelpStart);
}

std::string HelpSectionFile(std::string_view section)
{
    return std::string(section.substr(0, section.find('#')));
}

}  // namespace tolvar
