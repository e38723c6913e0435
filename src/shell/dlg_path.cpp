/*
 * Shows and stores the program's data folder and template folder. showEvent copies both folders
 * into the fields each time the dialog appears. The browse button of each FolderRow may replace
 * the typed text. Accepting with OK runs StoreTypedFolders, which hands both texts to StoreFolders
 * and shows a warning when the settings file could not be written.
 */
#include "shell/dlg_path.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/help_request.h"
#include "module/qt_string.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// A folder field with a browse button that opens the folder browser at the typed folder.
QWidget* FolderRow(QLineEdit* edit, std::string_view browseTitle, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browse = new QToolButton(row);
    browse->setText(QStringLiteral("…"));
    browse->setToolTip(ToQString(texts::shell::BrowseButtonHint));
    const QString title = ToQString(browseTitle);
    // The edit is the receiver, so the connection ends together with the field.
    ConnectGuarded(browse, &QToolButton::clicked, edit, [edit, title] {
        // The browser starts at the folder typed in the field, even one that is only partly typed.
        const QString folder = QFileDialog::getExistingDirectory(edit->window(), title, edit->text());
        // A cancelled browser returns an empty folder and leaves the typed text as it was.
        if (!folder.isEmpty()) edit->setText(folder);
    });
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return row;
}

}  // namespace

TDlgPath::TDlgPath(TProgramFolders& folders, QWidget* parent)
    : QDialog(parent),
      lbDataPath(new QLabel(ToQString(texts::shell::DataFolderLabel), this)),
      edDataPath(new QLineEdit(this)),
      lbTemplPath(new QLabel(ToQString(texts::shell::TemplateFolderLabel), this)),
      edTemplPath(new QLineEdit(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      Folders(folders)
{
    setWindowTitle(ToQString(texts::shell::FoldersCaption));
    resize(348, 166);
    btnOK->setDefault(true);
    ConnectGuarded(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Only accept emits accepted. Esc or the window's close button reject the dialog, so nothing
    // is stored then.
    ConnectGuarded(this, &QDialog::accepted, this, &TDlgPath::StoreTypedFolders);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbDataPath);
    // Each field gets its own browse title, so the folder browser says which folder it is
    // choosing.
    layout->addWidget(FolderRow(edDataPath, texts::shell::DataFolderBrowseTitle, this));
    layout->addWidget(lbTemplPath);
    layout->addWidget(FolderRow(edTemplPath, texts::shell::TemplateFolderBrowseTitle, this));
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    // The help button is keyed to this dialog's entry in the help.
    buttons->addWidget(NewHelpButton(this, "DlgPath"));
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
}

void TDlgPath::showEvent(QShowEvent* event)
{
    // The fields are refilled at each show, so text typed last time but not confirmed is gone.
    RunGuarded(this, [this] {
        edDataPath->setText(ToQString(Folders.AppDataDir));
        edTemplPath->setText(ToQString(Folders.TplDir));
    });
    QDialog::showEvent(event);
}

void TDlgPath::StoreTypedFolders()
{
    // StoreFolders reports success, and only a failure leads to the warning that names the
    // settings file.
    if (StoreFolders(Folders, edDataPath->text().toStdString(), edTemplPath->text().toStdString()))
        return;
    QMessageBox::warning(this, windowTitle(),
                         ToQString(FormatText(texts::shell::SettingsNotWritten,
                                              {Folders.IniFileName})));
}

}  // namespace tolvar
