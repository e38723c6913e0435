/*
 * A dialog that edits a template catalogue. FList holds the working entries, FConfirmed those last
 * read or accepted, and Finfo the index of the entry shown in the fields. Choosing a row copies
 * that entry into the fields with their signals blocked, and typing writes back into FList through
 * StoreField and StoreLegend. OK writes FList to FFileName and makes it the confirmed list, while
 * reject copies FConfirmed back. File choice, messages, program choice, process start and the file
 * manager go through FServices.
 */
#include "shell/template_catalogue_dialog.h"

#include <algorithm>
#include <filesystem>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/help_request.h"
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "shell_core/file_name_parts.h"

namespace tolvar {
namespace {

namespace txt = texts::catalogue;

QString Text(std::string_view text) { return ToQString(text); }

}  // namespace

TDlgTpl2::TDlgTpl2(QWidget* parent, TTplDialogServices services)
    : QDialog(parent),
      ListBox1(new QListWidget(this)),
      btnAdd(new QPushButton(QStringLiteral("+"), this)),
      btnRemove(new QPushButton(QStringLiteral("-"), this)),
      btnTop(new QPushButton(QStringLiteral("^"), this)),
      edFileName(new QLineEdit(this)),
      edAlias(new QLineEdit(this)),
      edLanguage(new QLineEdit(this)),
      edDictionary(new QLineEdit(this)),
      LegendEdit(new QPlainTextEdit(this)),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(Text(txt::Cancel), this)),
      PopupMenu1(new QMenu(this)),
      PopupMenu2(new QMenu(this)),
      FServices(std::move(services))
{
    setWindowTitle(Text(txt::Caption));
    setAcceptDrops(true);
    resize(620, 400);
    edLanguage->setMaxLength(3);
    edLanguage->setMaximumWidth(64);
    btnOK->setDefault(true);
    FillMenu(PopupMenu1, false);
    FillMenu(PopupMenu2, true);

    ConnectGuarded(ListBox1, &QListWidget::currentRowChanged, this, &TDlgTpl2::ListBox1Click);
    ConnectGuarded(btnAdd, &QPushButton::clicked, this, &TDlgTpl2::btnAddClick);
    ConnectGuarded(btnRemove, &QPushButton::clicked, this, &TDlgTpl2::btnRemoveClick);
    ConnectGuarded(btnTop, &QPushButton::clicked, this, &TDlgTpl2::btnTopClick);
    ConnectGuarded(btnOK, &QPushButton::clicked, this, &TDlgTpl2::btnOKClick);
    ConnectGuarded(CancelBtn, &QPushButton::clicked, this, &TDlgTpl2::reject);
    for (QLineEdit* edit : {edFileName, edAlias, edLanguage, edDictionary})
        ConnectGuarded(edit, &QLineEdit::textChanged, this, [this, edit] { StoreField(edit); });
    ConnectGuarded(LegendEdit, &QPlainTextEdit::textChanged, this, &TDlgTpl2::StoreLegend);

    auto* columns = new QHBoxLayout;
    columns->addLayout(EntryList(), 2);
    columns->addLayout(EntryFields(), 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewHelpButton(this, "DlgTpl2"));
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // The list is still empty here, so remove and move to the top start disabled.
    UpdateButtons();
}

// Both menus get the same two commands. The flag picks the text for showing in the folder and
// tells OpenWith and ShowInFolder whether to act on the dictionary or the template.
void TDlgTpl2::FillMenu(QMenu* menu, bool dictionary)
{
    QAction* open = menu->addAction(Text(txt::OpenWith));
    QAction* show = menu->addAction(Text(dictionary ? txt::ShowInFolderDictionary : txt::ShowInFolder));
    ConnectGuarded(open, &QAction::triggered, this, [this, dictionary] { OpenWith(dictionary); });
    ConnectGuarded(show, &QAction::triggered, this, [this, dictionary] { ShowInFolder(dictionary); });
}

QLayout* TDlgTpl2::EntryList()
{
    const struct {
        QPushButton* button;
        std::string_view hint;
    } buttons[] = {{btnAdd, txt::AddHint}, {btnRemove, txt::RemoveHint}, {btnTop, txt::TopHint}};
    auto* row = new QHBoxLayout;
    for (const auto& b : buttons) {
        b.button->setToolTip(Text(b.hint));
        b.button->setFixedWidth(36);
        row->addWidget(b.button);
    }
    row->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addWidget(ListBox1, 1);
    list->addLayout(row);
    return list;
}

QLayout* TDlgTpl2::EntryFields()
{
    auto* form = new QFormLayout;
    form->addRow(Text(txt::FileNameLabel), FileRow(edFileName, PopupMenu1, false));
    form->addRow(Text(txt::AliasLabel), edAlias);
    form->addRow(Text(txt::LanguageLabel), edLanguage);
    form->addRow(Text(txt::DictionaryLabel), FileRow(edDictionary, PopupMenu2, true));
    form->addRow(Text(txt::LegendLabel), LegendEdit);
    return form;
}

// A file field with a browse button; a double click opens its file with a chosen program, and
// its context menu offers the menu's commands above the usual editing ones.
QWidget* TDlgTpl2::FileRow(QLineEdit* edit, QMenu* menu, bool dictionary)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browse = new QToolButton(row);
    browse->setText(QStringLiteral("…"));
    browse->setToolTip(Text(txt::BrowseHint));
    ConnectGuarded(browse, &QToolButton::clicked, this, [this, edit, dictionary] { BrowseClick(edit, dictionary); });
    layout->addWidget(edit, 1);
    layout->addWidget(browse);

    // Lets eventFilter turn a double click in this field into OpenWith.
    edit->installEventFilter(this);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // A fresh standard menu is built for each request and deleted when closed. The shared menu's
    // actions are only inserted before its first action, with a separator, so they are not deleted
    // with it.
    ConnectGuarded(edit, &QLineEdit::customContextMenuRequested, this, [edit, menu](const QPoint& pos) {
        QMenu* standard = edit->createStandardContextMenu();
        standard->setAttribute(Qt::WA_DeleteOnClose);
        QAction* first = standard->actions().value(0);
        standard->insertActions(first, menu->actions());
        standard->insertSeparator(first);
        standard->popup(edit->mapToGlobal(pos));
    });
    return row;
}

// FFileName is set even when the file is missing, so OK later writes the current list under that
// name.
void TDlgTpl2::Init(const std::string& fileName)
{
    FFileName = fileName;
    // Whatever stands at the name is read: the reader tells a folder or pipe for what it is.
    if (PathExists(fileName))
        ReadTemplateList(fileName);
    else
        FServices.Inform(this, Text(FormatText(txt::FileNotFoundAfterName, {fileName})));
    UpdateButtons();
}

// Both lists become the entries read, and row 0 is shown. If the reader throws, both lists stay as
// they were.
void TDlgTpl2::ReadTemplateList(const std::string& fileName)
{
    FFileName = fileName;
    TTemplateList entries = tolvar::ReadTemplateList(fileName);
    FConfirmed = entries;
    FList = std::move(entries);
    ShowList(0);
    UpdateButtons();
}

// Refills the rows with the list's signals blocked, then selects explicitly: a selected row past
// the end, such as 0 on an empty list, gives -1 and empty fields.
void TDlgTpl2::ShowList(int selected)
{
    {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clear();
        for (const TTemplateInfo& entry : FList) ListBox1->addItem(ToQString(entry.Title));
    }
    ListBox1Click(selected < ListBox1->count() ? selected : -1);
}

// The fields are filled with their signals blocked, so filling them runs neither StoreField nor
// StoreLegend. Row -1 shows an empty entry.
void TDlgTpl2::ListBox1Click(int row)
{
    Finfo = row;
    const TTemplateInfo shown = row >= 0 ? FList[static_cast<std::size_t>(row)] : TTemplateInfo{};
    const QSignalBlocker blockList(ListBox1);
    const QSignalBlocker blocks[] = {QSignalBlocker(edFileName), QSignalBlocker(edAlias), QSignalBlocker(edLanguage),
                                     QSignalBlocker(edDictionary), QSignalBlocker(LegendEdit)};
    // Blocked above, so this does not re-enter through currentRowChanged.
    ListBox1->setCurrentRow(row);
    edFileName->setText(ToQString(shown.URL_Content));
    edAlias->setText(ToQString(shown.Title));
    edLanguage->setText(ToQString(shown.Language));
    edDictionary->setText(ToQString(shown.URL_Dictionary));
    LegendEdit->setPlainText(ToQString(shown.Legend));
}

void TDlgTpl2::UpdateButtons()
{
    const bool several = FList.size() > 1;
    btnRemove->setEnabled(several);
    btnTop->setEnabled(several);
}

// The current row is set back to Finfo, so the fields keep showing the entry they showed before.
void TDlgTpl2::AddTemplateFile(const QString& path)
{
    FList.push_back(NewTemplateEntry(path.toStdString()));
    const QSignalBlocker blocker(ListBox1);
    ListBox1->addItem(ToQString(FList.back().Title));
    ListBox1->setCurrentRow(Finfo);
    UpdateButtons();
}

// The file dialog starts in the catalogue's folder, where the templates are.
void TDlgTpl2::btnAddClick()
{
    const QString folder = QString::fromStdString(FolderOf(FFileName));
    const QString file = FServices.ChooseFile(this, Text(txt::ChooseTemplateTitle), Text(txt::TemplateFilter), folder);
    if (!file.isEmpty()) AddTemplateFile(file);
}

// Needs a selected row and leaves at least one entry. Finfo becomes -1 before the fields are
// cleared, so typing afterwards changes no entry until a row is chosen.
void TDlgTpl2::btnRemoveClick()
{
    const int row = ListBox1->currentRow();
    if (row < 0 || FList.size() < 2) return;
    FList.erase(FList.begin() + row);
    Finfo = -1;
    {
        const QSignalBlocker blocker(ListBox1);
        // takeItem gives the item up, so it is deleted here.
        delete ListBox1->takeItem(row);
        ListBox1->setCurrentRow(-1);
    }
    // The title stays in its field, as a hint of what was removed.
    const QSignalBlocker blocks[] = {QSignalBlocker(edFileName), QSignalBlocker(edLanguage),
                                     QSignalBlocker(edDictionary), QSignalBlocker(LegendEdit)};
    edFileName->clear();
    edLanguage->clear();
    edDictionary->clear();
    LegendEdit->clear();
    UpdateButtons();
}

// Rotating the range up to the selected row moves that entry to the front and shifts those before
// it down by one: A B C D with C selected becomes C A B D. ShowList then selects the moved entry.
void TDlgTpl2::btnTopClick()
{
    const int row = ListBox1->currentRow();
    if (row <= 0) return;
    std::rotate(FList.begin(), FList.begin() + row, FList.begin() + row + 1);
    ShowList(0);
}

// Writing comes first; should it throw, the dialog stays open and FConfirmed keeps the old
// entries.
void TDlgTpl2::btnOKClick()
{
    tolvar::WriteTemplateList(FFileName, FList);
    FConfirmed = FList;
    accept();
}

// Cancel, Escape and closing the window bring back the confirmed list.
void TDlgTpl2::reject()
{
    // The working list and the widgets return to the confirmed entries, with row 0 shown, before
    // the dialog closes.
    RunGuarded(this, [this] {
        FList = FConfirmed;
        ShowList(0);
        UpdateButtons();
    });
    QDialog::reject();
}

// The field's current text is the file dialog's starting point. An empty result, a cancelled
// choice, leaves the field unchanged, and setting the text runs StoreField as typing does.
void TDlgTpl2::BrowseClick(QLineEdit* edit, bool dictionary)
{
    const QString title = Text(dictionary ? txt::ChooseDictionaryTitle : txt::ChooseTemplateTitle);
    const QString filter = Text(dictionary ? txt::DictionaryFilter : txt::TemplateFilter);
    const QString file = FServices.ChooseFile(this, title, filter, edit->text());
    if (!file.isEmpty()) edit->setText(file);
}

// Does nothing while no entry is shown. The alias changes both the entry's title and its row text,
// and the language is stored through LanguageCode rather than as typed.
void TDlgTpl2::StoreField(QLineEdit* edit)
{
    if (Finfo < 0) return;
    TTemplateInfo& entry = FList[static_cast<std::size_t>(Finfo)];
    const std::string text = edit->text().toStdString();
    if (edit == edFileName) {
        entry.URL_Content = text;
    } else if (edit == edAlias) {
        entry.Title = text;
        ListBox1->item(Finfo)->setText(edit->text());
    } else if (edit == edLanguage) {
        entry.Language = LanguageCode(text);
    } else {
        entry.URL_Dictionary = text;
    }
}

void TDlgTpl2::StoreLegend()
{
    if (Finfo >= 0) FList[static_cast<std::size_t>(Finfo)].Legend = LegendEdit->toPlainText().toStdString();
}

std::optional<std::string> TDlgTpl2::ShownName(bool dictionary) const
{
    if (Finfo < 0) return std::nullopt;
    const TTemplateInfo& entry = FList[static_cast<std::size_t>(Finfo)];
    const std::string& name = dictionary ? entry.URL_Dictionary : entry.URL_Content;
    // An empty template field is no command; an empty dictionary is a missing file.
    if (name.empty() && !dictionary) return std::nullopt;
    return name;
}

// Looks the name up with the catalogue's folder as the second place. A relative result is made
// absolute against the working folder and normalized: ../tpl/a.rtf from /x/y becomes /x/tpl/a.rtf.
std::optional<QString> TDlgTpl2::ExistingFile(const std::string& name)
{
    const std::optional<std::string> file =
        LocateTemplateFile(name, std::filesystem::path(FFileName).parent_path().string());
    if (!file) {
        FServices.Inform(this, Text(txt::FileNotFound));
        return std::nullopt;
    }
    return ToQString(std::filesystem::absolute(*file).lexically_normal().string());
}

// The typed line is split like a command line, its first word is the program, and the file is
// appended as the last argument. For example, editor -n on /t/a.rtf starts editor with -n and
// /t/a.rtf. The line is remembered and offered next time only when it names a program, and a
// failed start is thrown as EUserError.
void TDlgTpl2::OpenWith(bool dictionary)
{
    const std::optional<std::string> name = ShownName(dictionary);
    if (!name) return;
    const std::optional<QString> file = ExistingFile(*name);
    if (!file) return;
    const std::optional<QString> typed = FServices.ChooseProgram(this, *file, FLastProgram);
    if (!typed) return;
    QStringList command = QProcess::splitCommand(*typed);
    if (command.isEmpty()) return;
    FLastProgram = *typed;
    const QString program = command.takeFirst();
    command.append(*file);
    if (!FServices.Start(program, command))
        throw EUserError(FormatText(txt::ProgramNotStarted, {program.toStdString()}));
}

void TDlgTpl2::ShowInFolder(bool dictionary)
{
    if (const std::optional<std::string> name = ShownName(dictionary)) ShowInExplorer(*name);
}

// Nothing beyond the not-found message happens when the file is not located.
void TDlgTpl2::ShowInExplorer(const std::string& file)
{
    if (const std::optional<QString> located = ExistingFile(file)) FServices.ShowInFileManager(*located);
}

// A double click in either file field is consumed, so it opens the file instead of selecting text.
// It runs guarded because an exception must not pass through Qt's event handling.
bool TDlgTpl2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == edFileName || watched == edDictionary)) {
        RunGuarded(this, [&] { OpenWith(watched == edDictionary); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Accepts a drag only when its first address is a local file, the same test dropEvent makes; any
// other drag stays unaccepted.
void TDlgTpl2::dragEnterEvent(QDragEnterEvent* event)
{
    RunGuarded(this, [&] {
        if (event->mimeData()->hasUrls() && event->mimeData()->urls().front().isLocalFile())
            event->acceptProposedAction();
    });
}

// Of several files dropped at once only the first is added.
void TDlgTpl2::dropEvent(QDropEvent* event)
{
    RunGuarded(this, [&] {
        const QList<QUrl> urls = event->mimeData()->urls();
        if (urls.isEmpty() || !urls.front().isLocalFile()) return;
        AddTemplateFile(urls.front().toLocalFile());
        event->acceptProposedAction();
    });
}

}  // namespace tolvar
