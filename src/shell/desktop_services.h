#pragma once
// What the template catalogue dialog asks of the user and of the desktop: file dialogs,
// message boxes, starting a program, the file manager. Tests replace them, so that nothing
// blocks and nothing is started.
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace tolvar {

struct TTplDialogServices {
    // A file chosen in a file dialog (title, filter, start file); empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, const QString& start)>
        ChooseFile;
    // The program, with arguments, to open `file` with, as the user typed it (`last` offered
    // first); nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& file, const QString& last)> ChooseProgram;
    // A message with an OK button.
    std::function<void(QWidget* parent, const QString& text)> Inform;
    // Starts `program` without waiting for it; false when it cannot be started.
    std::function<bool(const QString& program, const QStringList& arguments)> Start;
    // Shows the folder of `file` in the file manager, the file selected where it can.
    std::function<void(const QString& file)> ShowInFileManager;
};

// File dialogs, message boxes, QProcess and the desktop's file manager (over D-Bus where a
// session bus answers).
TTplDialogServices DesktopTplDialogServices();

}  // namespace tolvar
