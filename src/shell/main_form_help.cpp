// The help commands and the links that leave the program.
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "resources/texts.h"
#include "shell/help_window.h"
#include "shell/main_form.h"
#include "shell_core/help_sections.h"
#include "shell_core/program_folders.h"

namespace tolvar {

void TMainForm::ShowHelp(const std::string& section)
{
    // The section's help file is checked under the help folder first, so a missing file is
    // reported by its full name before any help window is made.
    const std::string file = ProgramFolders.HelpPath + HelpSectionFile(section);
    if (!FileExists(file))
        throw EUserError(ToQString(texts::mainform::FileUnreadable).arg(QString::fromStdString(file)).toStdString());
    // The help window is made on first use and then kept, so later calls only switch its section;
    // links it cannot follow itself go to OpenOutside.
    if (!HelpWindow)
        HelpWindow = new THelpWindow(ProgramFolders.HelpPath,
                                     [this](const QUrl& url) { OpenOutside(url); }, this);
    HelpWindow->ShowSection(section);
}

void TMainForm::HelpContents1Execute() { ShowHelp(std::string(HelpStart)); }

// The home page is the help's start page.
void TMainForm::HomepageExecute() { HelpContents1Execute(); }

void TMainForm::OpenOutside(const QUrl& url)
{
    // When the address cannot be handed on, a local file is reported by its file name and any
    // other link by its full address.
    if (Dialogs.OpenUrl(url)) return;
    if (url.isLocalFile())
        throw EUserError(ToQString(texts::help::FileNotOpened).arg(url.toLocalFile()).toStdString());
    throw EUserError(ToQString(texts::help::BrowserNotStarted).arg(url.toString()).toStdString());
}

}  // namespace tolvar
