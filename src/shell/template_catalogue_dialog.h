#pragma once
// The template catalogue dialog: the catalogue's entries in order, with add, remove and move to
// the top, the fields of the selected entry, and commands that open a template or dictionary
// with a program of the user's choice or show it in the file manager. Edits work on a copy:
// OK writes the catalogue and keeps them, Cancel brings back what was there.
#include <optional>
#include <string>

#include <QDialog>

#include "report/template_catalogue.h"
#include "shell/desktop_services.h"

class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tolvar {

class TDlgTpl2 : public QDialog {
    Q_OBJECT

public:
    explicit TDlgTpl2(QWidget* parent = nullptr, TTplDialogServices services = DesktopTplDialogServices());

    // Reads the catalogue `fileName` when it exists; otherwise tells the user and keeps the list.
    void Init(const std::string& fileName);
    // Replaces the list by the catalogue in `fileName` and shows its first entry. Throws
    // EUserError when it cannot be read; the list is then unchanged.
    void ReadTemplateList(const std::string& fileName);
    // Appends an entry for the template file `path`, without selecting it.
    void AddTemplateFile(const QString& path);
    // Remove and move to the top need a second entry: the last one cannot go.
    void UpdateButtons();
    // The file manager at the file, relative names found as for opening.
    void ShowInExplorer(const std::string& file);

    // The entries as last read or confirmed with OK, in catalogue order.
    const TTemplateList& Templates() const { return FConfirmed; }
    const std::string& FileName() const { return FFileName; }

    void reject() override;

    QListWidget* const ListBox1;
    QPushButton* const btnAdd;
    QPushButton* const btnRemove;
    QPushButton* const btnTop;
    QLineEdit* const edFileName;
    QLineEdit* const edAlias;
    QLineEdit* const edLanguage;
    QLineEdit* const edDictionary;
    QPlainTextEdit* const LegendEdit;
    QPushButton* const btnOK;
    QPushButton* const CancelBtn;
    // "Bearbeiten...", "im Dateimanager anzeigen" for the template file; PopupMenu2 the same for
    // the dictionary.
    QMenu* const PopupMenu1;
    QMenu* const PopupMenu2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* FileRow(QLineEdit* edit, QMenu* menu, bool dictionary);
    QLayout* EntryList();
    QLayout* EntryFields();
    void FillMenu(QMenu* menu, bool dictionary);
    void ShowList(int selected);
    void ListBox1Click(int row);
    void btnAddClick();
    void btnRemoveClick();
    void btnTopClick();
    void btnOKClick();
    void BrowseClick(QLineEdit* edit, bool dictionary);
    void StoreField(QLineEdit* edit);
    void StoreLegend();
    // The template or dictionary of the shown entry that a command acts on; nothing when
    // there is none.
    std::optional<std::string> ShownName(bool dictionary) const;
    // The full name of the file that `name` finds (relative names also in the catalogue's
    // folder); nothing, after telling the user, when it finds none.
    std::optional<QString> ExistingFile(const std::string& name);
    void OpenWith(bool dictionary);
    void ShowInFolder(bool dictionary);

    TTplDialogServices FServices;
    std::string FFileName;
    TTemplateList FConfirmed;
    TTemplateList FList;
    // The entry shown in the fields; -1 for none.
    int Finfo = -1;
    QString FLastProgram;
};

}  // namespace tolvar
