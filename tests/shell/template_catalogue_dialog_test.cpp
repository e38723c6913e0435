/*
 * Drives the template catalogue dialog through its widgets, context menus and drag-and-drop
 * events, and checks both the entry list it holds and the CSV catalogue it writes. The fixture
 * writes a three-entry catalogue into a temporary folder and keeps its exact bytes. It also hands
 * the dialog callbacks that record every file choice, program question, notice, process start and
 * file-manager request instead of showing anything. Errors go through a replacement error
 * presenter that SetUp installs and TearDown restores. Each test edits through the widgets and
 * then compares Templates(), the list titles and the file on disk, since edits reach Templates()
 * and the file only on OK.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include "common/failing_mime_data.h"
#include "common/file_bytes.h"
#include "common/refusal.h"
#include "data/temp_dir.h"
#include "module/guard.h"
#include "platform/file_io.h"
#include "shell/template_catalogue_dialog.h"

using namespace tolvar;

namespace {

// One recorded process start: the program and its arguments exactly as the dialog split them.
struct TStart {
    QString Program;
    QStringList Arguments;
};

// The dialog over a catalogue of three entries in a folder of its own, with every question
// and every desktop command answered and recorded here.
class DlgTpl2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the presenter that was installed so TearDown can put it back, and later tests do
        // not report into this fixture's Errors after it is gone.
        PreviousPresenter = SetErrorPresenter([this](QWidget*, const QString& message) {
            Errors.push_back(message.toStdString());
        });
        // The catalogue lives in the fixture's own temporary folder, so relative template and
        // dictionary names resolve there.
        Catalogue = Dir.File("Templates.csv");
        WriteTemplateList(Catalogue, Original);
        // The exact bytes are kept so a cancelled dialog can be shown to have left the file
        // untouched, not merely to parse to the same list.
        OriginalBytes = test::ReadFileBytes(Catalogue).value();
        Dlg.Init(Catalogue);
    }
    void TearDown() override { SetErrorPresenter(PreviousPresenter); }

    TTplDialogServices Services()
    {
        // The five callbacks in the order TTplDialogServices takes them: pick a file (first of
        // ChosenFiles, or an empty string for a cancelled choice), ask for a program
        // (TypedProgram, where nullopt is a cancelled question), inform the user, start a process
        // (reports StartSucceeds) and show a file in the file manager.
        return {
            [this](QWidget*, const QString&, const QString&, const QString& start) {
                ChoiceStarts << start;
                return ChosenFiles.empty() ? QString() : ChosenFiles.front();
            },
            [this](QWidget*, const QString& file, const QString& last) -> std::optional<QString> {
                AskedFor.push_back({file, last});
                return TypedProgram;
            },
            [this](QWidget*, const QString& text) { Informed.push_back(text.toStdString()); },
            [this](const QString& program, const QStringList& arguments) {
                Started.push_back({program, arguments});
                return StartSucceeds;
            },
            [this](const QString& file) { Shown.push_back(file.toStdString()); },
        };
    }

    // Reads the titles from the list widget rather than from Templates(), because the widget
    // follows each edit while Templates() waits for OK.
    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < Dlg.ListBox1->count(); ++i) titles << Dlg.ListBox1->item(i)->text();
        return titles;
    }

    // Setting the current row fills the edit fields from that entry, as a user's click would.
    void Select(int row) { Dlg.ListBox1->setCurrentRow(row); }

    // The second entry names an absolute file that does not exist and has no dictionary; the third
    // has neither file nor dictionary, so the commands can be tried on a missing and on an empty
    // name.
    const TTemplateList Original = {
        {"Ergebnis", "DEU", "Ergebnis.html", "A131.dic", "Alle Lastfälle\nmit Nachklärung"},
        {"Kurzbericht", "DEU", "/nirgends/kurz.txt", "", ""},
        {"Export", "ENG", "", "", ""},
    };
    TempDir Dir;
    std::string Catalogue;
    std::string OriginalBytes;
    QStringList ChosenFiles;
    // Where each file dialog started.
    QStringList ChoiceStarts;
    // Answer to the program question; left unset it reads as a cancelled question.
    std::optional<QString> TypedProgram;
    bool StartSucceeds = true;
    // Each question as the file it was asked for and the program offered as the one typed last.
    std::vector<std::pair<QString, QString>> AskedFor;
    std::vector<std::string> Informed;
    std::vector<TStart> Started;
    std::vector<std::string> Shown;
    std::vector<std::string> Errors;
    TErrorPresenter PreviousPresenter;
    // Constructed with no parent and the recording callbacks; SetUp calls Init on it once the
    // catalogue is on disk.
    TDlgTpl2 Dlg{nullptr, Services()};
};

}  // namespace

TEST_F(DlgTpl2Test, InitShowsTheCatalogueWithItsFirstEntry)
{
    EXPECT_EQ(Dlg.windowTitle(), "Vorlagen-Verwaltung");
    EXPECT_EQ(Dlg.Templates(), Original);
    EXPECT_EQ(Titles(), QStringList({"Ergebnis", "Kurzbericht", "Export"}));
    EXPECT_EQ(Dlg.ListBox1->currentRow(), 0);
    EXPECT_EQ(Dlg.edFileName->text(), "Ergebnis.html");
    EXPECT_EQ(Dlg.edAlias->text(), "Ergebnis");
    EXPECT_EQ(Dlg.edLanguage->text(), "DEU");
    EXPECT_EQ(Dlg.edDictionary->text(), "A131.dic");
    EXPECT_EQ(Dlg.LegendEdit->toPlainText(), "Alle Lastfälle\nmit Nachklärung");
    EXPECT_TRUE(Dlg.btnRemove->isEnabled());
    EXPECT_TRUE(Dlg.btnTop->isEnabled());

    Select(2);
    EXPECT_EQ(Dlg.edAlias->text(), "Export");
    EXPECT_EQ(Dlg.edLanguage->text(), "ENG");
    EXPECT_TRUE(Informed.empty());

    // This notice carries the full path before the text, unlike the notices of the commands
    // further on, which carry the text alone.
    Dlg.Init(Dir.File("Fehlt.csv"));
    EXPECT_EQ(Informed, std::vector<std::string>{Dir.File("Fehlt.csv") + ": Datei nicht gefunden"});
    EXPECT_EQ(Dlg.Templates(), Original) << "a missing catalogue keeps the list";
    EXPECT_EQ(Titles().size(), 3);

    const std::string pipe = Dir.File("Pipe.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Cleared so the check below sees only what Init on the pipe did; a pipe is refused with a
    // message naming it rather than reported as missing.
    Informed.clear();
    EXPECT_EQ(test::Refusal([&] { Dlg.Init(pipe); }),
              "'" + pipe + "' ist eine Pipe (FIFO) und keine Datei; es wird nicht gelesen.");
    EXPECT_TRUE(Informed.empty()) << "a pipe is no missing file";
    EXPECT_EQ(Dlg.Templates(), Original);
}

TEST_F(DlgTpl2Test, EditsGoIntoTheShownEntryAndOkWritesThem)
{
    Select(1);
    Dlg.edAlias->clear();
    // Typed key by key so the title in the list follows each keystroke; the quotes check that they
    // survive writing and reading the CSV.
    QTest::keyClicks(Dlg.edAlias, "Kurz \"knapp\"");
    Dlg.edLanguage->clear();
    // Four letters are typed but the entry ends up with "FRA", so only three characters of the
    // language are kept.
    QTest::keyClicks(Dlg.edLanguage, "FRAN");
    Dlg.edDictionary->setText("kurz.dic");
    Dlg.LegendEdit->setPlainText("Zeile 1\nZeile 2");
    EXPECT_EQ(Dlg.ListBox1->item(1)->text(), "Kurz \"knapp\"");
    EXPECT_EQ(Dlg.Templates(), Original) << "nothing is kept before OK";

    // OK copies the edited entries into Templates() and writes the catalogue; ReadTemplateList
    // shows that the file reads back as the same list.
    QTest::mouseClick(Dlg.btnOK, Qt::LeftButton);
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);
    TTemplateList expected = Original;
    expected[1] = {"Kurz \"knapp\"", "FRA", "/nirgends/kurz.txt", "kurz.dic", "Zeile 1\nZeile 2"};
    EXPECT_EQ(Dlg.Templates(), expected);
    EXPECT_EQ(ReadTemplateList(Catalogue), expected);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(DlgTpl2Test, AddRemoveAndMoveToTopChangeTheListAndCancelBringsBackWhatWasThere)
{
    // The file dialog returns this one path when Add is clicked.
    ChosenFiles = {"/home/u/Vorlagen/Bericht.htm"};
    QTest::mouseClick(Dlg.btnAdd, Qt::LeftButton);
    ASSERT_EQ(ChoiceStarts.size(), 1);
    // The error_code overload makes equivalent return false instead of throwing when a path cannot
    // be resolved; equivalent lets a start folder spelt differently but naming the same directory
    // pass.
    std::error_code noFolder;
    EXPECT_TRUE(std::filesystem::equivalent(ChoiceStarts[0].toStdString(), Dir.Folder(), noFolder))
        << "the file dialog starts in the catalogue's folder: " << ChoiceStarts[0].toStdString();
    EXPECT_EQ(Titles(), QStringList({"Ergebnis", "Kurzbericht", "Export", "Bericht.htm"}));
    EXPECT_EQ(Dlg.ListBox1->currentRow(), 0) << "an added entry is not selected";
    Select(3);
    EXPECT_EQ(Dlg.edFileName->text(), "/home/u/Vorlagen/Bericht.htm");
    EXPECT_EQ(Dlg.edLanguage->text(), "");
    // A new entry takes its title from the file name, an empty language and the shipped dictionary
    // name.
    EXPECT_EQ(Dlg.edDictionary->text().toStdString(), ShippedDictionaryName) << "the shipped templates' names";

    // Top moves the selected entry to row 0 and keeps it selected there.
    QTest::mouseClick(Dlg.btnTop, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList({"Bericht.htm", "Ergebnis", "Kurzbericht", "Export"}));
    EXPECT_EQ(Dlg.ListBox1->currentRow(), 0);

    Select(1);
    QTest::mouseClick(Dlg.btnRemove, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList({"Bericht.htm", "Kurzbericht", "Export"}));
    // After a removal nothing is selected, so the edit fields belong to no entry and editing the
    // title below must change no list item.
    EXPECT_EQ(Dlg.ListBox1->currentRow(), -1);
    EXPECT_EQ(Dlg.edAlias->text(), "Ergebnis") << "the title field keeps the removed entry's title";
    EXPECT_EQ(Dlg.edFileName->text(), "");
    EXPECT_EQ(Dlg.LegendEdit->toPlainText(), "");
    Dlg.edAlias->setText("ins Leere");
    EXPECT_EQ(Titles(), QStringList({"Bericht.htm", "Kurzbericht", "Export"})) << "no entry is shown";

    Select(2);
    QTest::mouseClick(Dlg.btnRemove, Qt::LeftButton);
    Select(1);
    QTest::mouseClick(Dlg.btnRemove, Qt::LeftButton);
    EXPECT_EQ(Titles(), QStringList({"Bericht.htm"}));
    // Two more removals leave a single entry, at which both Remove and Top are disabled.
    EXPECT_FALSE(Dlg.btnRemove->isEnabled()) << "the last entry cannot go";
    EXPECT_FALSE(Dlg.btnTop->isEnabled());

    // Cancel rebuilds the list and fields from Templates(), which still holds the catalogue as
    // loaded, and writes nothing.
    QTest::mouseClick(Dlg.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(Dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Dlg.Templates(), Original);
    EXPECT_EQ(Titles(), QStringList({"Ergebnis", "Kurzbericht", "Export"}));
    EXPECT_EQ(Dlg.edAlias->text(), "Ergebnis");
    EXPECT_TRUE(Dlg.btnRemove->isEnabled());
    EXPECT_EQ(test::ReadFileBytes(Catalogue), OriginalBytes);

    // What was cancelled stays away when the dialog is shown again and confirmed.
    QTest::mouseClick(Dlg.btnOK, Qt::LeftButton);
    // Only Original reaches the file, so the cancelled additions and removals left nothing behind
    // in the dialog's state.
    EXPECT_EQ(ReadTemplateList(Catalogue), Original);
}

TEST_F(DlgTpl2Test, OfSeveralDroppedFilesOnlyTheFirstIsAdded)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/a/Erste.html"), QUrl::fromLocalFile("/a/Zweite.html"),
                  QUrl::fromLocalFile("/a/Dritte.html")});
    // Three local file URLs are offered; the drag is accepted, and the drop then adds one entry
    // titled by the first file's name.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Dlg, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Dlg, &drop);
    EXPECT_EQ(Titles(), QStringList({"Ergebnis", "Kurzbericht", "Export", "Erste.html"}));
}

TEST_F(DlgTpl2Test, DroppedFilesWhoseListCannotBeReadAreReportedAndTheListStays)
{
    // Mime data whose URLs cannot be read; each failed read shows up in Errors as
    // test::kOutOfMemory.
    test::TFailingMimeData failing;
    QDragEnterEvent failingEnter(QPoint(10, 10), Qt::CopyAction, &failing, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Dlg, &failingEnter);
    // A drag whose URLs cannot be read is not accepted.
    EXPECT_FALSE(failingEnter.isAccepted());
    // A drop goes where the drag last entered and was accepted.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/a/Erste.html")});
    // A readable drag is accepted first so that the following drop, carrying the failing data,
    // reaches the dialog at all.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Dlg, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &failing, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Dlg, &drop);
    // Two messages for the two events that carried the failing data, and nothing is added.
    EXPECT_EQ(Errors, (std::vector<std::string>{test::kOutOfMemory, test::kOutOfMemory}));
    EXPECT_EQ(Titles(), QStringList({"Ergebnis", "Kurzbericht", "Export"}));
}

TEST_F(DlgTpl2Test, OpenWithStartsTheTypedProgramWithTheFileAsItsLastArgument)
{
    // Both files exist, so the commands go ahead instead of telling the user the file is missing.
    WriteFileAtomically(Dir.File("Ergebnis.html"), "<html>");
    WriteFileAtomically(Dir.File("A131.dic"), "x=y");
    // The line is split like a shell command line: the double-quoted title becomes one argument
    // without its quotes.
    TypedProgram = "kate -n --title \"Mein Titel\"";
    // Double-clicking the file name field runs the open-with command for the shown template.
    QTest::mouseDClick(Dlg.edFileName, Qt::LeftButton);
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Program, "kate");
    // Ergebnis.html is relative, so it is resolved against the catalogue's folder; the first
    // question offers no earlier program.
    const QString file = QString::fromStdString(Dir.File("Ergebnis.html"));
    EXPECT_EQ(Started[0].Arguments, QStringList({"-n", "--title", "Mein Titel", file}))
        << "a relative name is found in the catalogue's folder";
    EXPECT_EQ(AskedFor.at(0), std::make_pair(file, QString()));

    // The dictionary through its menu; the program typed last is offered again.
    TypedProgram = "/usr/bin/gedit";
    // The first action of the dictionary menu opens the dictionary with a program, offering the
    // line typed for the template.
    Dlg.PopupMenu2->actions().at(0)->trigger();
    ASSERT_EQ(Started.size(), 2u);
    EXPECT_EQ(Started[1].Program, "/usr/bin/gedit");
    EXPECT_EQ(Started[1].Arguments, QStringList({QString::fromStdString(Dir.File("A131.dic"))}));
    EXPECT_EQ(AskedFor.at(1).second, "kate -n --title \"Mein Titel\"");

    // A cancelled question and a line of only spaces both start nothing.
    TypedProgram.reset();
    Dlg.PopupMenu1->actions().at(0)->trigger();
    TypedProgram = "   ";
    Dlg.PopupMenu1->actions().at(0)->trigger();
    EXPECT_EQ(Started.size(), 2u) << "nothing is started when no program was given";

    TypedProgram = "fehlt";
    StartSucceeds = false;
    // A failed start goes to the error presenter, naming the program part of the typed line; no
    // notice is shown.
    Dlg.PopupMenu1->actions().at(0)->trigger();
    EXPECT_EQ(Errors, std::vector<std::string>{"Das Programm „fehlt“ konnte nicht gestartet werden."});
    EXPECT_TRUE(Informed.empty());
}

TEST_F(DlgTpl2Test, CommandsOnMissingOrEmptyFilesTellTheUserOrDoNothing)
{
    // Each case selects an entry, triggers one action of a context menu and lists the notices
    // expected. An empty template name does nothing at all, while an empty dictionary name is
    // reported as not found, like a missing file.
    const struct {
        const char* what;
        int row;
        QMenu* menu;
        int action;
        std::vector<std::string> informed;
    } cases[] = {
        {"missing template, open", 1, Dlg.PopupMenu1, 0, {"Datei nicht gefunden"}},
        {"missing template, show", 1, Dlg.PopupMenu1, 1, {"Datei nicht gefunden"}},
        {"empty template, open", 2, Dlg.PopupMenu1, 0, {}},
        {"empty template, show", 2, Dlg.PopupMenu1, 1, {}},
        {"empty dictionary, open", 2, Dlg.PopupMenu2, 0, {"Datei nicht gefunden"}},
        {"empty dictionary, show", 2, Dlg.PopupMenu2, 1, {"Datei nicht gefunden"}},
    };
    // A program is ready to be typed, so any question or start that should not happen would be
    // recorded.
    TypedProgram = "kate";
    for (const auto& c : cases) {
        Informed.clear();
        Select(c.row);
        c.menu->actions().at(c.action)->trigger();
        EXPECT_EQ(Informed, c.informed) << c.what;
    }
    // None of the cases gets as far as asking for a program, starting one or showing a file.
    EXPECT_TRUE(AskedFor.empty());
    EXPECT_TRUE(Started.empty());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(DlgTpl2Test, ShowInFolderHandsTheFullNameToTheFileManager)
{
    // The template must exist; its relative name is handed over as the full path in the
    // catalogue's folder.
    WriteFileAtomically(Dir.File("Ergebnis.html"), "<html>");
    EXPECT_EQ(Dlg.PopupMenu1->actions().at(1)->text(), "im Dateimanager anzeigen");
    EXPECT_EQ(Dlg.PopupMenu2->actions().at(1)->text(), "im Dateimanager anzeigen...");
    Dlg.PopupMenu1->actions().at(1)->trigger();
    EXPECT_EQ(Shown, std::vector<std::string>{Dir.File("Ergebnis.html")});
}

TEST_F(DlgTpl2Test, AFailedSaveKeepsTheDialogOpenWithItsEdits)
{
    // Shown so that isVisible below tells whether the failed OK closed the dialog.
    Dlg.show();
    Select(1);
    Dlg.edAlias->setText("Neu");
    // Deleting the folder makes the write fail with the folder-missing reason quoted in the
    // message.
    std::filesystem::remove_all(Dir.Folder());
    QTest::mouseClick(Dlg.btnOK, Qt::LeftButton);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Die Liste der Vorlagen „" + Catalogue + "“ konnte nicht gespeichert werden. Die Datei '" +
                             Catalogue + "' konnte nicht geschrieben werden: der Ordner existiert nicht. Die "
                             "Änderungen sind nicht gesichert.");
    EXPECT_TRUE(Dlg.isVisible());
    // Templates() keeps the loaded list while the list widget keeps the edit, so the user can try
    // again.
    EXPECT_EQ(Dlg.Templates(), Original);
    EXPECT_EQ(Dlg.ListBox1->item(1)->text(), "Neu");
}
