// The recent-files menu, kept in the settings file.
#include <QAction>
#include <QMenu>

#include "module/guard.h"
#include "platform/ini_file.h"
#include "shell/main_form.h"
#include "shell_core/mru.h"
#include "shell_core/program_folders.h"

namespace tolvar {

void TMainForm::MruLoad()
{
    // Later: the entry that was clicked is still sending its signal.
    for (QAction* entry : RecentFiles->actions()) {
        RecentFiles->removeAction(entry);
        entry->deleteLater();
    }
    const std::vector<std::string> list = MruEntries(TIniFile(ProgramFolders.IniFileName));
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* entry = new QAction(QString::fromStdString(MruCaption(i, list[i])), RecentFiles);
        entry->setData(static_cast<int>(i));
        RecentFiles->addAction(entry);
        ConnectGuarded(entry, &QAction::triggered, this, [this, entry] {
            if (!AskSave()) return;
            const std::string fileName = MruFileName(entry->text().toStdString());
            MruAdd(fileName);
            OpenCalcFile(fileName);
            UpdateActions();
        });
    }
}

void TMainForm::MruAdd(const std::string& fileName)
{
    // A list that cannot be stored is not worth a message on every open.
    (void)tolvar::MruAdd(fileName, ProgramFolders.IniFileName);
    MruLoad();
}

}  // namespace tolvar
