/*
 * Checks how ParseLink sorts a link into a command, a web address, a file, a help page or nothing,
 * and how ParseCommand then splits a command target into its command and argument; EditDlgPage is
 * checked for whole numbers and for the German error text it raises otherwise.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "shell_core/links.h"

using namespace tolvar;

namespace {

// One link and what it must give: command and argument are compared only for command links, the
// target for every other kind.
struct LinkCase {
    const char* url;
    TLinkKind kind;
    TLinkCommand command;  // Kind Command
    const char* text;      // the argument, the address or the path
};

constexpr auto Cmd = TLinkKind::Command;
constexpr auto Web = TLinkKind::Web;
constexpr auto File = TLinkKind::File;
constexpr auto Help = TLinkKind::Help;
constexpr auto None = TLinkKind::Nothing;
constexpr auto Any = TLinkCommand::FileNew;

}  // namespace

TEST(Links, EachLinkAsksForItsCommandAddressOrNothing)
{
    // The cases show the rules: command words match in any case but must end at a space or the
    // end, so FILEOPENX gives nothing; the argument is trimmed with inner spaces kept; web schemes
    // are recognized in all lower or all upper case only; file: is cut off with or without
    // slashes; help/ needs a page after it.
    const LinkCase cases[] = {
        {"FILENEW", Cmd, TLinkCommand::FileNew, ""},
        {"filenew", Cmd, TLinkCommand::FileNew, ""},
        {"FileOpen", Cmd, TLinkCommand::FileOpen, ""},
        // The name is opened as written, not in the capitals of the look-up.
        {"FILEOPEN Beispiel.gde", Cmd, TLinkCommand::FileOpen, "Beispiel.gde"},
        {"fileopen  Daten/Anlage 2.gde ", Cmd, TLinkCommand::FileOpen, "Daten/Anlage 2.gde"},
        {"FILEOPEN /home/nutzer/a.gde", Cmd, TLinkCommand::FileOpen, "/home/nutzer/a.gde"},
        {"FILEIMPORT werte.txt", Cmd, TLinkCommand::FileImport, "werte.txt"},
        {"FILESAVE Kopie.gde", Cmd, TLinkCommand::FileSave, "Kopie.gde"},
        {"EDITDLG 3", Cmd, TLinkCommand::EditDlg, "3"},
        {"EDITDLG", Cmd, TLinkCommand::EditDlg, ""},
        {"editdlg 12", Cmd, TLinkCommand::EditDlg, "12"},
        {"CALCULATE", Cmd, TLinkCommand::Calculate, ""},
        {"SETMODE 2", Cmd, TLinkCommand::SetMode, "2"},
        {"FILEPRINT", Cmd, TLinkCommand::FilePrint, ""},
        {"TEMPLATE", Cmd, TLinkCommand::Template, ""},
        {"SETINDEX 1", Cmd, TLinkCommand::SetIndex, "1"},
        {"FILEEXEC x", Cmd, TLinkCommand::FileExec, "x"},
        // A scheme before the command is cut at the last ":".
        {"tolvar:FILENEW", Cmd, TLinkCommand::FileNew, ""},
        {"about:EDITDLG 5", Cmd, TLinkCommand::EditDlg, "5"},
        // The word is found in the last part but does not start it: no command.
        {"http://host/FILENEW.html", Web, Any, "http://host/FILENEW.html"},
        {"https://example.org/hilfe", Web, Any, "https://example.org/hilfe"},
        {"HTTP://EXAMPLE.ORG", Web, Any, "HTTP://EXAMPLE.ORG"},
        {"Http://example.org", None, Any, ""},
        {"file:///home/nutzer/Bericht.pdf", File, Any, "/home/nutzer/Bericht.pdf"},
        {"FILE://C:/Daten/x.pdf", File, Any, "C:/Daten/x.pdf"},
        {"file:Bericht.pdf", File, Any, "Bericht.pdf"},
        {"FILEOPENX", None, Any, ""},
        {"#abschnitt", None, Any, ""},
        {"", None, Any, ""},
        {"Bericht.pdf", None, Any, ""},
        // Pages of the program's help, as the side bar names them.
        {"help/index.html", Help, Any, "index.html"},
        {"Help/kataloge.html#belueftung", Help, Any, "kataloge.html#belueftung"},
        {"help/", None, Any, ""},
        {"helper/index.html", None, Any, ""},
        {"http://host/help/index.html", Web, Any, "http://host/help/index.html"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.url);
        const TLinkAction action = ParseLink(c.url);
        EXPECT_EQ(action.Kind, c.kind);
        // A command link needs a second parse of its Target, and the assertion stops the case if
        // that parse finds no command.
        if (c.kind == Cmd) {
            const std::optional<TCommandCall> call = ParseCommand(action.Target);
            ASSERT_TRUE(call);
            EXPECT_EQ(call->Command, c.command);
            EXPECT_EQ(call->Argument, c.text);
        } else {
            EXPECT_EQ(action.Target, c.text);
        }
    }
}

TEST(Links, TheEditDialogPageIsAWholeNumber)
{
    EXPECT_EQ(EditDlgPage("3"), 3);
    EXPECT_EQ(EditDlgPage(" 27 "), 27);
    // Blank, non-numeric, fractional and out-of-range text all throw EUserError; surrounding
    // spaces alone are allowed, as " 27 " shows.
    for (const char* bad : {"", "x", "3.5", "99999999999"}) {
        SCOPED_TRACE(bad);
        try {
            EditDlgPage(bad);
            ADD_FAILURE() << "accepted";
        } catch (const EUserError& e) {
            // The message quotes the text exactly as given, empty text as ''.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' ist kein gültiger Integerwert");
        }
    }
}
