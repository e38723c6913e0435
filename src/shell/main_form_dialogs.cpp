/*
 * Fills every empty hook of the main window's dialog set with the platform's own modal dialog, and
 * leaves hooks that are already set, such as those tests fill in, as they are. Complete takes the
 * set by value and returns the completed copy. The open, save and export hooks share one file
 * dialog helper that differs only in its accept and file modes, so save and export show the same
 * dialog. The information and error boxes carry the program title, while the two questions have
 * none.
 */
#include "shell/main_form_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>

#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace T = texts::mainform;

// Returns the first chosen file, or an empty string when the dialog is cancelled or nothing was
// chosen; a name typed without an extension gets the default suffix.
QString FileDialog(bool save, QWidget* parent, const QString& title, const QString& folder,
                   const QString& filter, const QString& extension)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

TMainFormDialogs TMainFormDialogs::Complete(TMainFormDialogs d)
{
    if (!d.Question)
        d.Question = [](QWidget* parent, const QString& text) {
            return QMessageBox::warning(parent, QString(), text,
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        };
    if (!d.Confirm)
        d.Confirm = [](QWidget* parent, const QString& text) {
            // No is the default button, so pressing Enter declines.
            return QMessageBox::warning(parent, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes;
        };
    const auto open = [](QWidget* p, const QString& t, const QString& f, const QString& fl,
                         const QString& e) { return FileDialog(false, p, t, f, fl, e); };
    const auto save = [](QWidget* p, const QString& t, const QString& f, const QString& fl,
                         const QString& e) { return FileDialog(true, p, t, f, fl, e); };
    if (!d.OpenFile) d.OpenFile = open;
    if (!d.SaveFile) d.SaveFile = save;
    if (!d.ExportFile) d.ExportFile = save;
    if (!d.Inform)
        d.Inform = [](QWidget* p, const QString& text) {
            QMessageBox::information(p, ToQString(T::AppTitle), text);
        };
    if (!d.Refuse)
        d.Refuse = [](QWidget* p, const QString& text) {
            QMessageBox::critical(p, ToQString(T::AppTitle), text);
        };
    if (!d.Edit)
        d.Edit = [](TMainDlg& dlg, const std::string& field, int mode, int page) {
            return dlg.Execute("EDIT", field, mode, page);
        };
    if (!d.Catalogue) d.Catalogue = DesktopTplDialogServices();
    // True only for OK; a dialog that is closed or rejected gives false.
    if (!d.RunModal) d.RunModal = [](QDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    if (!d.OpenUrl) d.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!d.Print) d.Print = [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    return d;
}

}  // namespace tolvar
