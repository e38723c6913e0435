#pragma once
// Everything the main window asks the user in a modal loop, as hooks that tests fill in.
#include <functional>
#include <optional>
#include <string>

#include <QMessageBox>
#include <QString>
#include <QUrl>

#include "shell/desktop_services.h"

class QDialog;
class QPrintDialog;
class QWidget;

namespace tolvar {

class TMainDlg;

// Everything the window asks the user in a modal loop, so that tests answer instead.
struct TMainFormDialogs {
    // The save question: Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text)> Question;
    // A question whose safe answer, and the default, is No; true for Yes.
    std::function<bool(QWidget* parent, const QString& text)> Confirm;
    // A file name from the open, save or export dialog; empty when cancelled.
    // (parent, title, folder, filter, default extension)
    using TFileDialog = std::function<QString(QWidget*, const QString&, const QString&,
                                              const QString&, const QString&)>;
    TFileDialog OpenFile;
    TFileDialog SaveFile;
    TFileDialog ExportFile;
    // Information and error boxes.
    std::function<void(QWidget* parent, const QString& text)> Inform;
    std::function<void(QWidget* parent, const QString& text)> Refuse;
    // The module's input dialog for EDIT; the module's answer.
    std::function<bool(TMainDlg& dlg, const std::string& field, int mode, int page)> Edit;
    // What the template catalogue dialog asks of the user and the desktop.
    std::optional<TTplDialogServices> Catalogue;
    // Runs a dialog of the window (the template catalogue, the folders) modally; true for OK.
    std::function<bool(QDialog& dialog)> RunModal;
    // Opens a web address in the browser or a file with its program; false when nothing
    // could be started.
    std::function<bool(const QUrl& url)> OpenUrl;
    // Runs the print dialog, which sets up the printer; false when it was cancelled.
    std::function<bool(QPrintDialog& dialog)> Print;

    // The platform's modal dialogs for every hook left empty.
    static TMainFormDialogs Complete(TMainFormDialogs dialogs);
};

}  // namespace tolvar
