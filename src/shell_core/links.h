#pragma once
// What a clicked link of the result page, the side bar or the info window asks for: a link
// command (a command word, a blank and an argument), a web address for the browser, a file
// for the system's opener, or nothing. Window-free; the main window carries the answer out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

// The code of a link command is its position in CommandList.
enum class TLinkCommand : std::uint8_t {
    FileNew, FileOpen, FileImport, FileSave, FilePrint, Template, EditDlg, Calculate, SetMode,
    SetIndex, FileExec
};

inline constexpr std::array<std::string_view, 11> CommandList = {
    "FILENEW", "FILEOPEN", "FILEIMPORT", "FILESAVE", "FILEPRINT", "TEMPLATE", "EDITDLG",
    "CALCULATE", "SETMODE", "SETINDEX", "FILEEXEC"};

struct TCommandCall {
    TLinkCommand Command;
    // As written in the link, trimmed; file names keep their case.
    std::string Argument;
};

// A command text: the word up to the first blank, matched without regard to case, and the
// rest as its argument. Nothing when the first word is no command word.
std::optional<TCommandCall> ParseCommand(std::string_view text);

enum class TLinkKind : std::uint8_t { Nothing, Command, Web, File, Help };

struct TLinkAction {
    TLinkKind Kind = TLinkKind::Nothing;
    // Command: the command text for ParseCommand; Web: the address; File: the path; Help: the
    // page of the help folder, with its anchor.
    std::string Target;
};

// A command is looked for in the link's last part (after its last "\" or ":"), so that a
// side-bar template may prefix its commands with a scheme. Only "http:" and "https:", all
// small or all capital, go to the browser; "file:" links name the path after their "//".
// A link into the help folder ("help/index.html", no scheme) opens the program's help.
TLinkAction ParseLink(std::string_view url);

// The page number of "EDITDLG" (counted from 1). Throws EUserError when it is no whole number.
int EditDlgPage(std::string_view argument);

}  // namespace tolvar
