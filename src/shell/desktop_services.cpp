/*
 * Supplies the desktop implementations of TTplDialogServices: Qt's file and input dialogs, a
 * message box, detached process start and the file manager. ShowInDesktopFileManager first tries
 * the freedesktop FileManager1 interface over D-Bus, when the program is built with D-Bus support.
 * Otherwise, or when no file manager answers there, it opens the file's folder with the desktop.
 */
#include "shell/desktop_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#ifdef TOLVAR_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

#include "module/qt_string.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace txt = texts::catalogue;

#ifdef TOLVAR_HAVE_DBUS
// Asks the desktop's file manager to open the folder with the file selected; false when no
// file manager answers on the session bus.
bool ShowItemOverDBus(const QString& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id, which is left empty here.
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // A file manager that hangs must not freeze the dialog for the bus's default 25 s.
    constexpr int kTimeoutMs = 5000;
    // A timeout or an error reply gives a message of another type, and so the result is false.
    return bus.call(call, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
#endif

void ShowInDesktopFileManager(const QString& file)
{
#ifdef TOLVAR_HAVE_DBUS
    if (ShowItemOverDBus(file)) return;
#endif
    // This fallback opens the folder only, without selecting the file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

std::optional<QString> AskForProgram(QWidget* parent, const QString& file, const QString& last)
{
    bool ok = false;
    // The prompt names the file, and last fills the field in advance.
    const QString prompt = ToQString(FormatText(txt::OpenWithPrompt, {file.toStdString()}));
    const QString program =
        QInputDialog::getText(parent, ToQString(txt::OpenWithTitle), prompt, QLineEdit::Normal, last, &ok);
    // Cancel gives nothing, while an accepted empty field gives an empty string.
    if (!ok) return std::nullopt;
    return program;
}

}  // namespace

TTplDialogServices DesktopTplDialogServices()
{
    // The entries follow the order of the struct's fields: ChooseFile, ChooseProgram, Inform,
    // Start, ShowInFileManager.
    return {
        [](QWidget* parent, const QString& title, const QString& filter, const QString& start) {
            // QFileDialog takes the start file before the filter, the other way round from
            // ChooseFile.
            return QFileDialog::getOpenFileName(parent, title, start, filter);
        },
        AskForProgram,
        [](QWidget* parent, const QString& text) {
            // The box uses the parent's window title as its caption, and none when there is no
            // parent.
            QMessageBox::information(parent, parent ? parent->windowTitle() : QString(), text);
        },
        [](const QString& program, const QStringList& arguments) {
            // Returns false when the program cannot be started, and does not wait for it to end.
            return QProcess::startDetached(program, arguments);
        },
        ShowInDesktopFileManager,
    };
}

}  // namespace tolvar
