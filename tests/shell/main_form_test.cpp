/*
 * Drives TMainForm end to end through MainFormFixture. The window starts with or without a
 * calculation, then opens, edits, saves and exports through its own actions, links and events. The
 * tests check the title, the shown pages, the files written and the messages told. The fixture's
 * hooks (openName, saveName, exportName, answers, confirmAnswer, editor, modal) answer the
 * dialogs. The lists errors, refused, informed, questions and confirms collect what the window
 * told. TypeInto and RaiseFlow change data between the module's EditPrepare and EditFinish.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QUrl>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "common/click_link.h"
#include "common/failing_mime_data.h"
#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/no_file.h"
#include "data/test_plants.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/qt_string.h"
#include "module/var_frame.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/text_format.h"
#include "report/report.h"
#include "resources/texts.h"
#include "shell/main_form_fixture.h"
#include "shell/template_catalogue_dialog.h"
#include "shell_core/mru.h"

using namespace tolvar;

using tolvar::test::ClickLink;

namespace {

namespace T = texts::mainform;

// FormatNumber pads its number with leading spaces to the width. Cutting them off lets the number
// be found inside page text; text of spaces only gives an empty string.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A user types `value` into the input `name` of the page the dialog shows and confirms it.
bool TypeInto(TMainDlg& dlg, const std::string& field, int mode, int page, const char* name,
              const char* value)
{
    // Several pages can hold an input of the same name. The ancestor check keeps the one on the
    // page EditPrepare made active, and if more match, the last one wins. With no match the dialog
    // is cancelled through EditFinish(false). selectAll makes the typed value replace the old one,
    // and Return confirms the input before the dialog is finished with OK.
    auto& a131 = static_cast<TA131Dlg&>(dlg);
    EXPECT_TRUE(a131.EditPrepare(field, mode, page));
    TEditFloat* edit = nullptr;
    for (auto* candidate : a131.findChildren<TEditFloat*>(name))
        if (a131.Page(a131.ActivePage())->isAncestorOf(candidate)) edit = candidate;
    EXPECT_NE(edit, nullptr) << name;
    if (!edit) return a131.EditFinish(false);
    edit->selectAll();
    QTest::keyClicks(edit, value);
    QTest::keyClick(edit, Qt::Key_Return);
    return a131.EditFinish(true);
}

TData Plant()
{
    // Umlauts in the project name show whether pages and exports keep UTF-8; the mode flags choose
    // the parts of the design that the pages show.
    TData data = plants::DesignPlant();
    data.F.Projekt.Set("Kläranlage Prüfstadt");
    data.F.Modus = modus::CodBasis | modus::Clarifier | modus::Tank;
    return data;
}

class MainForm : public MainFormFixture {};

TEST_F(MainForm, AUserOpensEditsSavesAndReopensACalculation)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    const TData stored = ReadCalc(file);
    TMainForm& w = Start({QString::fromStdString(file)});

    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), file);
    EXPECT_FALSE(w.pcResult->isHidden());
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsHTM);
    const std::string page = ResultText();
    EXPECT_NE(page.find("Kläranlage Prüfstadt"), std::string::npos);
    EXPECT_NE(page.find(Trimmed(FormatNumber(10, 0, stored.F.VBB))), std::string::npos);
    EXPECT_NE(page.find(Trimmed(FormatNumber(8, 2, stored.L[0].TTS))), std::string::npos);
    EXPECT_NE(w.SideBar->toPlainText().indexOf("Volumen"), -1);
    for (QAction* a : {w.FileSave, w.FileSaveAs, w.FilePrint, w.FileExport, w.EditCopy, w.EditMain,
                       w.EditParam, w.ViewResult, w.ViewMessages})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // The side bar's "Belastung" link asks for page 7: the design case's inflow.
    int shownPage = -1;
    // The editor types 25000 into edQD on the page the window asked for and notes which page was
    // active.
    editor = [&](TMainDlg& dlg, const std::string& field, int mode, int p) {
        const bool ok = TypeInto(dlg, field, mode, p, "edQD", "25000");
        shownPage = static_cast<TA131Dlg&>(dlg).ActivePage();
        return ok;
    };
    ClickLink(*w.SideBar, "Belastung");
    // The link's page 7 arrives as the single editor call and shows as the dialog's active page 6.
    EXPECT_EQ(edits, std::vector<int>{7}) << "one dialog, on the page the link names";
    EXPECT_EQ(shownPage, 6);
    const std::string edited = ResultText();
    EXPECT_NE(edited, page);
    EXPECT_NE(edited.find("25000"), std::string::npos) << edited.substr(edited.find("Zufluss"), 200);
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file + " *");

    w.FileSave->trigger();
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
    const TData saved = ReadCalc(file);
    EXPECT_EQ(saved.L[0].QD, 25000);
    // TTS depends on the inflow, so a value that differs from the stored one shows that OK
    // recalculated.
    EXPECT_NE(saved.L[0].TTS, stored.L[0].TTS) << "recalculated on OK";
    EXPECT_NE(edited.find(Trimmed(FormatNumber(8, 2, saved.L[0].TTS))), std::string::npos);

    // A new calculation cancelled leaves the one open.
    editor = {};
    w.FileNew->trigger();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
    EXPECT_TRUE(w.FileFlag);
    EXPECT_EQ(ResultText(), edited);

    // Opening the same saved file again shows the same page and reports no error.
    openName = file;
    w.FileOpen->trigger();
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
    EXPECT_EQ(ResultText(), edited);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainForm, AStartWithoutFileShowsOnlyTheSideBar)
{
    TMainForm& w = Start();
    EXPECT_TRUE(w.pcResult->isHidden());
    EXPECT_FALSE(w.SideBar->isHidden());
    EXPECT_NE(w.SideBar->toPlainText().indexOf("Neue Berechnung"), -1);
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin");
    // The start lists two screen templates.
    EXPECT_EQ(w.cbxScreenTpl->count(), 2);
    for (QAction* a : {w.FileSave, w.FileSaveAs, w.FileImport, w.FileExport, w.FilePrint,
                       w.EditCopy, w.EditMain, w.EditParam, w.ViewResult, w.ViewMessages})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w.FileImport->isVisible());
    EXPECT_EQ(w.FileOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w.FileOpen->text().toStdString(), "&Öffnen...");
    EXPECT_EQ(w.FileOpen->toolTip().toStdString(), "Öffnen");
    EXPECT_EQ(w.FileOpen->statusTip().toStdString(), "Eine vorhandene Berechnung öffnen");
    // A restore from the task bar is another show; the result pages stay as they were.
    const std::string file = MakeCalc("plant.gde", Plant());
    // Opening directly and then hiding and showing the window must not hide the result pages
    // again.
    w.OpenCalcFile(file);
    w.hide();
    w.show();
    EXPECT_FALSE(w.pcResult->isHidden());
}

// A file that is no calculation is named when it is refused, and only what was opened
// becomes a recent file.
TEST_F(MainForm, AFileThatIsNoCalculationChangesNothing)
{
    const std::string good = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start();
    openName = good;
    w.FileOpen->trigger();
    const std::string page = ResultText();
    // The first byte decides which case applies. Bytes 0 and 3 are refused at once, whatever the
    // case of the extension. Byte 1 with .txt is neither refused nor reported. "short.gde" with
    // byte 1 reaches the module, which reports one error, since five bytes make no record.
    struct TCase {
        const char* Name;
        char FirstByte;
        bool Refused;  // for its first byte; otherwise ignored, or refused by the module
        bool ModuleRefuses;
    };
    for (const TCase& c : {TCase{"zero.gde", 0, true, false}, TCase{"three.GDE", 3, true, false},
                           TCase{"note.txt", 1, false, false}, TCase{"short.gde", 1, false, true}}) {
        refused.clear();
        errors.clear();
        const std::string file = dir.File(c.Name);
        ASSERT_TRUE(WriteFileAtomically(file, std::string(1, c.FirstByte) + "rest"));
        openName = file;
        w.FileOpen->trigger();
        EXPECT_EQ(refused, c.Refused ? std::vector<std::string>{std::string(T::NotACalcFile) + "\n" + file}
                                     : std::vector<std::string>{})
            << c.Name;
        EXPECT_EQ(errors.size(), c.ModuleRefuses ? 1u : 0u) << c.Name;
        // In every case the open calculation, its page, the recent files in the settings and the
        // menu stay those of the good file.
        EXPECT_EQ(w.FileId(), good) << c.Name;
        EXPECT_EQ(ResultText(), page) << c.Name;
        EXPECT_EQ(MruEntries(TIniFile(ProgramFolders.IniFileName)), std::vector<std::string>{good}) << c.Name;
        EXPECT_EQ(w.RecentFiles->actions().size(), 1) << c.Name;
    }
    // Called directly, a missing file raises EUserError instead of being reported in a message
    // box.
    EXPECT_THROW(w.OpenCalcFile(dir.File("missing.gde")), EUserError);
    EXPECT_EQ(w.FileId(), good);
}

// A pipe in place of a file that the window reads or the module writes is told, naming it, and
// never opened: opening a pipe wakes the program writing into it. So for the field-name list
// written at start, the side bar's page and a calculation opened.
TEST_F(MainForm, APipeInPlaceOfAFileIsToldUnopened)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    const std::string list = dir.File("templates/KV_FNam.txt");
    const std::string menu = dir.File("templates/Menu.html");
    const std::string pipe = dir.File("data/pipe.gde");
    // Without a way to watch opens, the test could not tell an unopened pipe from an opened one,
    // so it skips.
    if (!test::TOpenWatch(file).Watching()) GTEST_SKIP() << "the system watches no files";
    std::vector<std::unique_ptr<test::TOpenWatch>> watches;
    // Each pipe gets a watch, and the end checks that none of the pipes was ever opened.
    const auto makePipe = [&](const std::string& path) {
        EXPECT_TRUE(test::MakeNoFile(path, test::TNoFile::Pipe));
        watches.push_back(std::make_unique<test::TOpenWatch>(path));
    };
    makePipe(list);
    makePipe(pipe);
    const auto refused = [](const std::string& path, const std::string& what) {
        return std::vector<std::string>{"'" + path + "' ist eine Pipe (FIFO) und keine Datei; es wird nicht " +
                                        what + "."};
    };
    TMainForm& w = Start({QString::fromStdString(file)});
    // A start tells its first failure.
    EXPECT_EQ(errors, refused(list, "überschrieben"));
    errors.clear();
    openName = pipe;
    w.FileOpen->trigger();
    EXPECT_EQ(errors, refused(pipe, "gelesen"));
    EXPECT_EQ(w.FileId(), file);
    errors.clear();
    // The list pipe is removed before the next start so that it does not mask the next failure.
    // The side bar's Menu.html then becomes the pipe that is read.
    form.reset();
    std::filesystem::remove(list);
    makePipe(menu);
    Start({QString::fromStdString(file)});
    EXPECT_EQ(errors, refused(menu, "gelesen"));
    for (const auto& watch : watches) EXPECT_FALSE(watch->Opened());
}

// A template that fails is told once per open, over a calculation that is open all the same.
TEST_F(MainForm, ATemplateFaultIsToldOnce)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    const std::string screen = dir.File("templates/Ergebnis.htm");
    ASSERT_TRUE(WriteFileAtomically(screen, "<p>|QD:10:0|</p>\r\n<p>|QD#x:10:0|</p>\r\n"));
    const auto toldOnce = [&](const char* road) {
        ASSERT_EQ(errors.size(), 1u) << road;
        EXPECT_NE(errors[0].find(screen), std::string::npos) << road << ": " << errors[0];
        EXPECT_NE(errors[0].find("Zeile 2"), std::string::npos) << road << ": " << errors[0];
        EXPECT_EQ(form->FileId(), file) << road;
        errors.clear();
    };
    Start({QString::fromStdString(file)});
    toldOnce("command line");
    form.reset();

    TMainForm& w = Start();
    // Without a calculation no page is built, so a start without a file tells nothing.
    EXPECT_TRUE(errors.empty()) << "no page is built before a calculation is open";
    openName = file;
    w.FileOpen->trigger();
    toldOnce("open dialog");
    // Despite the template fault, the open counts and the file becomes a recent file.
    EXPECT_EQ(MruEntries(TIniFile(ProgramFolders.IniFileName)), std::vector<std::string>{file});
}

// A page larger than the HTML view lays out is not laid out: the view tells its size and the
// way to it, and the export writes the whole page.
TEST_F(MainForm, APageTooLargeForTheHtmlViewIsOfferedForExport)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    // Template and page alike: lines without placeholders, `size` bytes.
    const auto page = [](std::size_t size) {
        std::string text;
        for (int line = 1; text.size() + 200 < size; ++line) text += "<p>Zeile " + std::to_string(line) + "</p>\r\n";
        return text + "<p>" + std::string(size - text.size() - 9, 'x') + "</p>\r\n";
    };
    const std::size_t limit = TMainForm::HtmlViewLimit;
    // The limit itself is still shown; one byte more is refused, as is 3 MiB. The message gives
    // the sizes in KiB, rounded down by the integer division.
    for (const std::size_t size : {limit, limit + 1, std::size_t{3} << 20}) {
        SCOPED_TRACE(size);
        const std::string content = page(size);
        ASSERT_TRUE(WriteFileAtomically(dir.File("templates/Ergebnis.htm"), content));
        TMainForm& w = Start({QString::fromStdString(file)});
        EXPECT_EQ(w.pcResult->currentWidget(), w.tsHTM);
        const QString shown = w.ResultPage->toPlainText();
        if (size <= limit) {
            EXPECT_TRUE(shown.startsWith("Zeile 1") && shown.trimmed().endsWith(QString(100, 'x')))
                << shown.right(120).toStdString();
        } else {
            EXPECT_EQ(shown, ToQString(T::PageTooLarge).arg(size / 1024).arg(limit / 1024));
        }
        exportName = dir.File("data/page.htm");
        w.FileExport->trigger();
        // The export writes the whole generated page byte for byte, even when the view refused it.
        EXPECT_TRUE(test::ReadFileBytes(exportName) == content) << "the whole page, as the template made it";
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Each size starts its own window, because the template is read when the window starts.
        form.reset();
    }
}

// The save question with every answer, with and without a file to save to.
TEST_F(MainForm, AskSaveFollowsTheAnswer)
{
    // Without a file, Yes opens the save-as dialog. Its answer decides whether anything is saved:
    // an empty name cancels the save, and AskSave returns false.
    struct TCase {
        bool WithFile;
        QMessageBox::StandardButton Answer;
        const char* SaveAsName;  // what the save dialog answers; "" cancels it
        bool Result;
        bool Saved;
    };
    const TCase cases[] = {
        {true, QMessageBox::Yes, "", true, true},
        {true, QMessageBox::No, "", true, false},
        {true, QMessageBox::Cancel, "", false, false},
        {false, QMessageBox::Yes, "new.gde", true, true},
        {false, QMessageBox::Yes, "", false, false},
        {false, QMessageBox::No, "", true, false},
    };
    for (const TCase& c : cases) {
        const std::string file = MakeCalc("ask.gde", Plant());
        TMainForm& w = Start(c.WithFile ? QStringList{QString::fromStdString(file)} : QStringList{});
        editor = [](TMainDlg& dlg, const std::string&, int, int) {
            auto& a131 = static_cast<TA131Dlg&>(dlg);
            a131.EditPrepare({}, 1, 1);
            a131.DlgData().F.VBB += 100;
            return a131.EditFinish(true);
        };
        // The edit adds 100 to VBB through the dialog, so there are unsaved changes to ask about.
        ASSERT_TRUE(w.EditModule(1, 1, {}));
        ASSERT_TRUE(w.MainDlg->DataChanges);
        // The empty C string gives an empty saveName, which cancels the save-as dialog.
        saveName = *c.SaveAsName ? dir.File(std::string("data/") + c.SaveAsName) : "";
        questions.clear();
        answers = {c.Answer};
        EXPECT_EQ(w.AskSave(), c.Result) << c.WithFile << c.Answer;
        EXPECT_EQ(questions, std::vector<std::string>{std::string(T::AskSaveText)});
        // DataChanges cleared means the calculation was saved.
        EXPECT_EQ(!w.MainDlg->DataChanges, c.Saved) << c.WithFile << c.Answer;
        questions.clear();
        // Any question asked while the form is destroyed is answered No, so this case saves
        // nothing more.
        answers = {QMessageBox::No};
        form.reset();
    }
}

// Raises the design flow by `step` in the module's input dialog, as a user does.
bool RaiseFlow(TMainForm& w, double step)
{
    // Assumes the module's dialog is a TA131Dlg. It adds step to the design flow QD of load case 0
    // between EditPrepare and EditFinish(true), and returns what EditFinish returns.
    auto& a131 = static_cast<TA131Dlg&>(*w.MainDlg);
    a131.EditPrepare({}, 1, 1);
    a131.DlgData().L[0].QD += step;
    return a131.EditFinish(true);
}

// Save as to a name that cannot be written shows why and leaves the window on its file, where
// the next Save goes.
TEST_F(MainForm, AFailedSaveAsKeepsTheCaptionAndTheFile)
{
    namespace fs = std::filesystem;
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    editor = [&w](TMainDlg&, const std::string&, int, int) { return RaiseFlow(w, 100); };
    ASSERT_TRUE(w.EditModule(1, 1, {}));
    const std::string caption = w.windowTitle().toStdString();
    ASSERT_TRUE(caption.starts_with("Tolvarin - " + file)) << caption;

    // A folder under the file's name, and two links that point at each other, can neither be
    // written nor followed.
    fs::create_directory(dir.File("data/ordner.gde"));
    fs::create_symlink("kreis-b.gde", dir.File("data/kreis-a.gde"));
    fs::create_symlink("kreis-a.gde", dir.File("data/kreis-b.gde"));
    const std::pair<const char*, const char*> refused[] = {
        {"data/ordner.gde", "ist ein Ordner"},
        {"data/kreis-a.gde", "führt im Kreis"},
        {"data/fehlt/plant.gde", "der Ordner existiert nicht"},
    };
    // Each refused name gives exactly one error naming the path and the reason. FileId and the
    // caption, unsaved mark included, stay as they were.
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(name);
        errors.clear();
        saveName = dir.File(name);
        w.FileSaveAs->trigger();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(saveName), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(why), std::string::npos) << errors[0];
        EXPECT_EQ(w.FileId(), file);
        EXPECT_EQ(w.windowTitle().toStdString(), caption);
    }
    // The refused save left the folder and the link as they were.
    EXPECT_TRUE(fs::is_directory(dir.File("data/ordner.gde")));
    EXPECT_TRUE(fs::is_symlink(dir.File("data/kreis-a.gde")));

    errors.clear();
    w.FileSave->trigger();
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The next Save goes to the file that was open, with the flow raised by 100.
    EXPECT_EQ(ReadCalc(file).L[0].QD, Plant().L[0].QD + 100);
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
}

// Save as that saved the calculation but could not clear the way for its journal evaluation:
// the window is on the new file, where the next Save goes, and tells what stays wrong.
TEST_F(MainForm, ASaveAsToldOfTroubleBesideTheFileMovesTheWindowToIt)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    editor = [&w](TMainDlg&, const std::string&, int, int) { return RaiseFlow(w, 100); };
    ASSERT_TRUE(w.EditModule(1, 1, {}));
    saveName = dir.File("data/andere.gde");
    // A folder that cannot be removed in place of the journal evaluation beside the new name. The
    // calculation is saved, and the message says so first.
    std::filesystem::create_directories(dir.File("data/andere.gdd/lauf"));

    w.FileSaveAs->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Die Berechnung wurde in '" + saveName + "' gespeichert.")) << errors[0];
    EXPECT_EQ(w.FileId(), saveName);
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + saveName);

    // A second edit raises the flow by another 100; Save without a name goes to the new file,
    // which ends with +200 while the old one keeps the original flow.
    ASSERT_TRUE(w.EditModule(1, 1, {}));
    saveName.clear();
    errors.clear();
    w.FileSave->trigger();
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::filesystem::remove_all(dir.File("data/andere.gdd"));
    EXPECT_EQ(ReadCalc(dir.File("data/andere.gde")).L[0].QD, Plant().L[0].QD + 200);
    EXPECT_EQ(ReadCalc(file).L[0].QD, Plant().L[0].QD);
}

// A second instance saved the calculation meanwhile: saving over it asks first, and No keeps
// that instance's files whole.
TEST_F(MainForm, SavingOverAnotherInstancesSaveAsksFirst)
{
    namespace fs = std::filesystem;
    const std::string file = MakeCalc("shared.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    editor = [&w](TMainDlg&, const std::string&, int, int) { return RaiseFlow(w, 100); };
    ASSERT_TRUE(w.EditModule(1, 1, {}));

    // A second session reads the same file, changes notes and project, and saves, as another
    // running instance would.
    TA131Session other(dir.File("templates/"));
    other.InitData();
    other.ReadData(file);
    other.SetNotes("{\\rtf1 Notizen der zweiten Instanz}");
    other.BeginEdit();
    other.EditDlgData().F.Projekt.Set("Zweite Instanz");
    other.CommitEdit();
    other.SaveData(file);
    // Reads the four files that share the calculation's name, with "-" for a missing one, so the
    // other instance's whole save can be compared.
    const auto files = [&] {
        std::vector<std::string> bytes;
        for (const char* ext : {".gde", ".gdj", ".gdx", ".vda"})
            bytes.push_back(test::ReadFileBytes(fs::path(file).replace_extension(ext).string()).value_or("-"));
        return bytes;
    };
    const std::vector<std::string> others = files();

    // The default confirm answer refuses, so Save asks once, naming the file, writes nothing and
    // keeps the changes pending.
    w.FileSave->trigger();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_NE(confirms[0].find(file), std::string::npos) << confirms[0];
    EXPECT_EQ(files(), others) << "No keeps the other instance's files";
    EXPECT_TRUE(w.MainDlg->DataChanges);
    // A save link asks as the menu does.
    w.ExecURL(QString::fromStdString("FILESAVE " + file));
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(files(), others);

    // With Yes, the window's own data replaces the other instance's project, and the flow it
    // raised by 100 is saved.
    confirmAnswer = true;
    w.FileSave->trigger();
    EXPECT_EQ(confirms.size(), 3u);
    EXPECT_FALSE(w.MainDlg->DataChanges);
    const TData saved = ReadCalc(file);
    EXPECT_EQ(saved.L[0].QD, Plant().L[0].QD + 100);
    EXPECT_NE(saved.F.Projekt.Get(), "Zweite Instanz");

    // Its own save is no one else's: the next one asks nothing.
    ASSERT_TRUE(w.EditModule(1, 1, {}));
    w.FileSave->trigger();
    EXPECT_EQ(confirms.size(), 3u);
    EXPECT_EQ(ReadCalc(file).L[0].QD, Plant().L[0].QD + 200);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Yes answers the question about the save it told of: a second instance that saves again while
// the question is open is not overwritten unasked, and the next Save asks about it.
TEST_F(MainForm, YesToOverwritingCoversOnlyTheSaveTheQuestionTold)
{
    const std::string file = MakeCalc("shared.gde", Plant());
    TA131Session other(dir.File("templates/"));
    other.InitData();
    other.ReadData(file);
    const auto otherSaves = [&](const char* project) {
        other.BeginEdit();
        other.EditDlgData().F.Projekt.Set(project);
        other.CommitEdit();
        other.SaveData(file);
    };
    // The first confirm has the other session save again while the question is open. The Yes given
    // then covers only the save the question named.
    dialogs.Confirm = [&](QWidget*, const QString& text) {
        confirms.push_back(text.toStdString());
        if (confirms.size() == 1) otherSaves("Zweite Speicherung");
        return true;
    };
    TMainForm& w = Start({QString::fromStdString(file)});
    editor = [&w](TMainDlg&, const std::string&, int, int) { return RaiseFlow(w, 100); };
    ASSERT_TRUE(w.EditModule(1, 1, {}));
    otherSaves("Erste Speicherung");

    w.FileSave->trigger();
    // The save made during the question is detected: one error tells that the file changed
    // meanwhile, the file keeps the second save, and the changes stay pending.
    ASSERT_EQ(confirms.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], FormatText(texts::session::ChangedMeanwhile, {file}));
    EXPECT_EQ(ReadCalc(file).F.Projekt.Get(), "Zweite Speicherung") << "the save made meanwhile stays";
    EXPECT_TRUE(w.MainDlg->DataChanges);

    // The next Save asks about the newer save, and with Yes it writes.
    w.FileSave->trigger();
    EXPECT_EQ(confirms.size(), 2u) << "the save made meanwhile is asked about";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ReadCalc(file).L[0].QD, Plant().L[0].QD + 100);
    EXPECT_FALSE(w.MainDlg->DataChanges);
}

TEST_F(MainForm, MessagePageHoldsTheGroupsThatHaveMessages)
{
    // The groups as designed, in their order: the topics asked for and the heading.
    const std::pair<const char*, const char*> groups[] = {
        {"RZ;VE;T", "Reinigungsziele und Verfahrensspezifikation"},
        {"ZB;T1;T2", "Belastungsdaten"},
        {"TTS;SF;NV;PV;PH;OV", "Belebungsbecken"},
        {"TE;ANB;HNB;QSR", "Nachklärung"},
    };
    // As it is, the plant leaves the first two groups silent; at 30 °C, out of the
    // worksheet's range, every group has lines.
    for (const double temperature : {0.0, 30.0}) {
        // At 0.0 the `if` leaves the plant's own temperature; only 30 replaces it.
        SCOPED_TRACE(temperature);
        TData data = Plant();
        if (temperature) data.L[0].T = temperature;
        const std::string file = MakeCalc("msg.gde", data);
        TMainForm& w = Start({QString::fromStdString(file)});
        const TData stored = ReadCalc(file);
        std::string expected;
        int silent = 0;
        // The expected page is built from CheckTopicLines in group order. A group without lines
        // adds nothing; each other group adds its heading, its lines with CR LF and a rule.
        for (const auto& [topics, heading] : groups) {
            std::vector<std::string> lines{topics};
            if (!CheckTopicLines(stored, 0, lines)) {
                ++silent;
                continue;
            }
            expected += "<font face=\"Arial\" size=\"12\"><b>" + std::string(heading) + ":</font><br>";
            for (const std::string& line : lines) expected += line + "\r\n";
            expected += "<hr><br>";
        }
        // The plant as it is leaves two groups silent; at 30 °C none is.
        EXPECT_EQ(silent, temperature ? 0 : 2);
        EXPECT_EQ(w.MessagesHtml(), expected);
        w.ViewMessages->trigger();
        EXPECT_EQ(w.pcResult->currentWidget(), w.tsMsg);
        exportName = dir.File("data/messages.htm");
        w.FileExport->trigger();
        EXPECT_EQ(test::ReadFileBytes(exportName).value_or(""), expected) << "the page's HTML as built";
        if (temperature) {
            // The headings' font size is read in points, not as a step that draws them giant.
            QTextDocument shown;
            // Qt must read the size="12" of the headings as 12 points, with no relative size step.
            shown.setHtml(w.MsgAll->text());
            const QTextCharFormat heading = shown.find(ToQString(T::GroupLoads)).charFormat();
            EXPECT_EQ(heading.fontPointSize(), 12);
            EXPECT_EQ(heading.intProperty(QTextFormat::FontSizeAdjustment), 0);
        }
        w.ViewResult->trigger();
        EXPECT_EQ(w.pcResult->currentWidget(), w.tsHTM);
        form.reset();
    }
}

TEST_F(MainForm, ExportWritesTheShownPage)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    exportName = dir.File("data/page.htm");
    w.FileExport->trigger();
    const auto html = test::ReadFileBytes(exportName);
    ASSERT_TRUE(html);
    // The export starts with <html>, keeps the project's umlauts as UTF-8 and reports one success.
    EXPECT_EQ(html->rfind("<html>", 0), 0u);
    EXPECT_NE(html->find("Kläranlage Prüfstadt"), std::string::npos) << "UTF-8";
    EXPECT_EQ(informed.size(), 1u);

    w.ViewMessages->trigger();
    exportName = dir.File("data/messages.htm");
    w.FileExport->trigger();
    EXPECT_EQ(test::ReadFileBytes(exportName).value_or(""), w.MessagesHtml());

    EXPECT_EQ(exportFilter, "HTML-Dateien (*.htm *.html);;Alle Dateien (*)");
    EXPECT_EQ(exportExtension, "htm");

    // The text page as text in UTF-8 with CR LF, offered as a text file.
    w.cbxScreenTpl->setCurrentIndex(1);
    w.cbxScreenTplChange();
    exportName = dir.File("data/page.txt");
    w.FileExport->trigger();
    EXPECT_EQ(exportFilter, "Textdateien (*.txt);;Alle Dateien (*)");
    EXPECT_EQ(exportExtension, "txt");
    const std::string text = test::ReadFileBytes(exportName).value_or("");
    EXPECT_NE(text.find("Überschussschlamm"), std::string::npos);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
    // Every line ends in CR LF: no CR is doubled, and the counts of CR and LF match.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));

    // Three successful exports reported three times.
    EXPECT_EQ(informed.size(), 3u);
}

// A failed export names the file and why, as a failed save does, and leaves what stands there.
TEST_F(MainForm, AFailedExportNamesTheFileAndWhy)
{
    namespace fs = std::filesystem;
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    const std::string folder = dir.File("export");
    fs::create_directories(folder + "/ordner");
    // The target is made a folder, a pipe, a symlink loop, a read-only file with content, and a
    // locked folder.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    fs::create_symlink("kreis-b", folder + "/kreis-a");
    fs::create_symlink("kreis-a", folder + "/kreis-b");
    std::ofstream(folder + "/alt.htm") << "alt";
    fs::permissions(folder + "/alt.htm", fs::perms::owner_read);
    // mknod may be refused to the user running the test, so the device case is added only when the
    // node was made.
    const bool device = ::mknod((folder + "/geraet").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    fs::create_directories(folder + "/gesperrt");
    fs::permissions(folder + "/gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes into a folder without write permission all the same.
    const bool lockedFolder = ::geteuid() != 0;
    struct Case {
        std::string name;
        std::string why;
        // ENOSPC on the Write step is given by the probe, since no real disk can be filled here.
        int failedStep;  // errno the write fails with at its Write step; 0 for none
    };
    std::vector<Case> cases = {
        {"ordner", "ist ein Ordner und keine Datei", 0},
        {"pipe", "ist eine Pipe (FIFO) und keine Datei", 0},
        {"kreis-a", "führt im Kreis", 0},
        {"alt.htm", "konnte nicht geschrieben werden: die Datei ist schreibgeschützt", 0},
        {"fehlt/seite.htm", "konnte nicht geschrieben werden: der Ordner existiert nicht", 0},
        {std::string(300, 'n') + ".htm", "konnte nicht geschrieben werden: der Name ist zu lang", 0},
        {"voll.htm", "konnte nicht geschrieben werden: der Datenträger ist voll", ENOSPC},
    };
    if (device) cases.push_back({"geraet", "ist ein Gerät und keine Datei", 0});
    if (lockedFolder)
        cases.push_back({"gesperrt/seite.htm", "es fehlt die Berechtigung zum Schreiben", 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        exportName = folder + "/" + c.name;
        refused.clear();
        informed.clear();
        {
            // The probe lives only for this one export and fails only the Write step, with that
            // case's errno.
            const test::TProbeScope probe([&c](TFileOp op, const std::string&) {
                return op == TFileOp::Write ? c.failedStep : 0;
            });
            w.FileExport->trigger();
        }
        ASSERT_EQ(refused.size(), 1u);
        // Exactly one refusal names the quoted path and the reason, with no success reported.
        EXPECT_EQ(refused[0].rfind("Fehler beim Export\n", 0), 0u) << refused[0];
        EXPECT_NE(refused[0].find("'" + exportName + "'"), std::string::npos) << refused[0];
        EXPECT_NE(refused[0].find(c.why), std::string::npos) << refused[0];
        EXPECT_TRUE(informed.empty()) << "no success told";
    }
    // The failed exports left the pipe, the folder and the read-only file as they were, and the
    // failed write left no voll.htm behind.
    EXPECT_TRUE(fs::is_fifo(folder + "/pipe"));
    EXPECT_TRUE(fs::is_directory(folder + "/ordner"));
    EXPECT_EQ(test::ReadFileBytes(folder + "/alt.htm"), "alt");
    EXPECT_FALSE(fs::exists(folder + "/voll.htm"));
    // Write permission is given back so that the test folder can be removed.
    fs::permissions(folder + "/gesperrt", fs::perms::owner_all);
}

TEST_F(MainForm, TextTemplateShowsOnTheTextPage)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    w.cbxScreenTpl->setCurrentIndex(1);
    w.cbxScreenTplChange();
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsTEXT);
    // The view menu's result page is the one the chosen template fills.
    w.ViewMessages->trigger();
    w.ViewResult->trigger();
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsTEXT);
    const TData stored = ReadCalc(file);
    EXPECT_NE(w.TextPage->toPlainText().toStdString().find(Trimmed(FormatNumber(10, 0, stored.F.VBB))),
              std::string::npos);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The catalogue dialog moved the text template to the top: a start with a file shows the
// results on the text page, not on the HTML page that the text template never fills.
TEST_F(MainForm, AStartWithTheTextTemplateFirstShowsTheTextPage)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    const std::string catalogue = dir.File("templates/Templates.csv");
    const std::string rows = test::ReadFileBytes(catalogue).value_or("");
    const std::size_t html = rows.find('\n') + 1;
    const std::size_t text = rows.find('\n', html) + 1;
    const std::size_t end = rows.find('\n', text) + 1;
    const std::string textFirst = rows.substr(0, html) + rows.substr(text, end - text) +
                                  rows.substr(html, text - html) + rows.substr(end);
    ASSERT_TRUE(WriteFileAtomically(catalogue, textFirst));
    TMainForm& w = Start({QString::fromStdString(file)});
    ASSERT_EQ(w.cbxScreenTpl->currentText().toStdString(), "Ergebnisse als Text");
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsTEXT);
    const std::string volume = Trimmed(FormatNumber(10, 0, ReadCalc(file).F.VBB));
    EXPECT_NE(w.TextPage->toPlainText().toStdString().find(volume), std::string::npos);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A template in UTF-32 once showed an empty page without a word.
TEST_F(MainForm, ATemplateInUtf32IsToldNamingIt)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    const std::string text = dir.File("templates/Ergebnis.txt");
    // The UTF-32 little-endian byte order mark, followed by each byte of the template widened to
    // four bytes.
    std::string utf32("\xFF\xFE\0\0", 4);
    const std::string ascii = test::ReadFileBytes(text).value_or("");
    for (const char c : ascii) utf32 += {c, '\0', '\0', '\0'};
    ASSERT_TRUE(WriteFileAtomically(text, utf32));
    TMainForm& w = Start({QString::fromStdString(file)});
    // The start, on the HTML template, reads nothing from the text template.
    ASSERT_TRUE(errors.empty()) << errors.front();
    w.cbxScreenTpl->setFocus();
    QTest::keyClick(w.cbxScreenTpl, Qt::Key_Down);
    ASSERT_EQ(w.cbxScreenTpl->currentIndex(), 1);
    // Choosing the text template reads it and reports one error naming the file.
    EXPECT_EQ(errors, std::vector<std::string>{"Die Datei '" + text + "' ist als UTF-32 gespeichert "
                                               "und wird nicht gelesen. Bitte speichern Sie sie als UTF-8."});
}

TEST_F(MainForm, TheCatalogueDialogChangesTheListButNotTheShownTemplate)
{
    const std::string file = MakeCalc("plant.gde", Plant());
    TMainForm& w = Start({QString::fromStdString(file)});
    const std::string page = ResultText();
    // The catalogue dialog moves row 1 to the top and confirms. The list and the combo box then
    // show the text template first.
    modal = [](QDialog& dialog) {
        auto& catalogue = dynamic_cast<TDlgTpl2&>(dialog);
        catalogue.ListBox1->setCurrentRow(1);
        catalogue.btnTop->click();
        catalogue.btnOK->click();
        return catalogue.result() == QDialog::Accepted;
    };
    w.SetTemplates->trigger();
    EXPECT_EQ(w.cbxScreenTpl->currentText().toStdString(), "Ergebnisse als Text");
    // The shown page stays the HTML page until cbxScreenTplChange runs.
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsHTM);
    EXPECT_EQ(ResultText(), page);
    w.cbxScreenTplChange();
    EXPECT_EQ(w.pcResult->currentWidget(), w.tsTEXT);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainForm, DroppedFilesOpenTheFirstWithoutAsking)
{
    const std::string first = MakeCalc("first.gde", Plant());
    const std::string second = MakeCalc("second.gde", Plant());
    TMainForm& w = Start();
    // Only the first dropped file is opened; the second is passed over, and no question is asked.
    EXPECT_TRUE(w.FilesDropped({QUrl::fromLocalFile(QString::fromStdString(first)),
                                QUrl::fromLocalFile(QString::fromStdString(second))}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(w.FileId(), first);
    EXPECT_FALSE(w.pcResult->isHidden());
    EXPECT_TRUE(w.FileSave->isEnabled());
    EXPECT_TRUE(questions.empty());
}

TEST_F(MainForm, DroppedFilesWhoseListCannotBeReadAreReportedAndTheWindowGoesOn)
{
    TMainForm& w = Start();
    // Entering is accepted on the kinds of data alone. The drop reads the file list, which fails,
    // and is reported as one error while the window stays up with no file.
    test::TFailingMimeData mime;
    // Entering looks at the kinds of data only; the drop reads the files.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    EXPECT_EQ(errors, std::vector<std::string>{test::kOutOfMemory});
    EXPECT_TRUE(w.FileId().empty());
    EXPECT_TRUE(w.isVisible());
}

// A file that cannot be opened leaves the calculation open exactly as it was, on every road
// a file comes in by: saving afterwards writes that calculation, not defaults.
TEST_F(MainForm, AFailedOpenKeepsTheCalculationThatIsOpen)
{
    namespace fs = std::filesystem;
    ProgramFolders.IniFileName = dir.File("tolvarine.ini");
    const std::string good = dir.File("data/good.gde");
    fs::copy_file(std::string(TOLVAR_EXAMPLES) + "/Beispiel_20000_Denitrifikation.gde", good);
    const std::string notes = "{\\rtf1 Notizen der Anlage}";
    ASSERT_TRUE(WriteFileAtomically(dir.File("data/good.gdx"), notes));
    const std::string example = test::ReadFileBytes(good).value();

    // Reproducible noise of RecordSize bytes from a fixed seed, taking the top byte of each state.
    std::string random(RecordSize, '\0');
    std::uint32_t state = 22;
    for (char& b : random) b = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    // First byte 1 passes the first-byte check, so the module has to refuse the record on its
    // fields.
    random[0] = 1;
    struct TBad {
        const char* Name;
        std::string Record;
        std::string Notes;  // written beside it when not empty
        const char* Why;
    };
    // Three bad files: a record cut to 5000 bytes, noise, and a good record whose notes file
    // beside it is cut short.
    const TBad bad[] = {
        {"cut.gde", example.substr(0, 5000), "", "enthält 5000 statt 13168 Bytes"},
        {"random.gde", random, "", "beschädigt: das Feld '"},
        {"notes.gde", example, "{\\rtf1 Anfang", "notes.gdx' sind unvollständig"},
    };
    for (const TBad& b : bad) {
        ASSERT_TRUE(WriteFileAtomically(dir.File(std::string("data/") + b.Name), b.Record));
        if (b.Notes.empty()) continue;
        const fs::path notesFile = fs::path(dir.File(std::string("data/") + b.Name)).replace_extension(".gdx");
        ASSERT_TRUE(WriteFileAtomically(notesFile.string(), b.Notes));
    }

    TMainForm& w = Start();
    openName = good;
    w.FileOpen->trigger();
    ASSERT_EQ(w.FileId(), good);
    TMemoryStream stream;
    // The record in use is captured with PushData, so each failed open can be checked byte for
    // byte against it.
    ASSERT_TRUE(w.MainDlg->Execute("PushData", &stream));
    const std::string record = stream.Data();
    const std::string caption = w.windowTitle().toStdString();
    const std::string page = ResultText();

    struct TRoad {
        const char* Name;
        std::function<void(const std::string& file)> Open;
    };
    const TRoad roads[] = {
        {"open dialog", [&](const std::string& file) { openName = file; w.FileOpen->trigger(); }},
        {"dropped", [&](const std::string& file) {
             w.FilesDropped({QUrl::fromLocalFile(QString::fromStdString(file))});
         }},
        {"recent files", [&](const std::string& file) {
             // MruAdd puts the file at the top, so action 0 opens it.
             w.MruAdd(file);
             w.RecentFiles->actions().at(0)->trigger();
         }},
        {"FILEOPEN link", [&](const std::string& file) {
             // The side bar gets a one-link page so that a click runs FILEOPEN with the file.
             w.SideBar->setHtml(QString::fromStdString("<a href=\"FILEOPEN " + file + "\">Öffnen</a>"));
             ClickLink(*w.SideBar, "Öffnen");
         }},
    };
    for (const TRoad& road : roads) {
        for (const TBad& b : bad) {
            SCOPED_TRACE(std::string(road.Name) + ": " + b.Name);
            errors.clear();
            const std::string file = dir.File(std::string("data/") + b.Name);
            road.Open(file);
            ASSERT_EQ(errors.size(), 1u);
            // Dropping the four-byte extension matches messages that name either the .gde or the
            // .gdx file.
            EXPECT_NE(errors[0].find(file.substr(0, file.size() - 4)), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(b.Why), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("nicht geöffnet"), std::string::npos) << errors[0];
            EXPECT_EQ(w.FileId(), good);
            EXPECT_EQ(w.windowTitle().toStdString(), caption);
            EXPECT_FALSE(w.pcResult->isHidden());
            EXPECT_EQ(ResultText(), page);
            TMemoryStream now;
            ASSERT_TRUE(w.MainDlg->Execute("PushData", &now));
            // Each failed open left the record unchanged, along with the title, the page and the
            // file.
            EXPECT_TRUE(now.Data() == record);
        }
    }
    w.FileSave->trigger();
    // Save writes the record held before, and the notes file is left as it was.
    EXPECT_TRUE(test::ReadFileBytes(good).value() == record) << "the record open before is saved";
    EXPECT_EQ(test::ReadFileBytes(dir.File("data/good.gdx")).value(), notes);
}

// A second user on the machine, whose shared settings file beside the program names another
// user's folders and recent files, starts with a whole side bar, folders of the user's own
// and one message.
TEST_F(MainForm, AStartWithAnotherUsersSettingsUsesTheUsersOwnFolders)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.File("opt"));
    fs::copy(TOLVAR_TEMPLATES, dir.File("opt/templates"), fs::copy_options::recursive);
    // A folder inside a file can be neither read nor made, whoever runs the test.
    ASSERT_TRUE(WriteFileAtomically(dir.File("privat"), "kein Ordner"));
    ASSERT_TRUE(WriteFileAtomically(
        dir.File("opt/tolvarine.ini"),
        "[Templates]\r\nPath=" + dir.File("privat/vorlagen/") + "\r\n[Data]\r\nPath=" +
            dir.File("privat/daten/") + "\r\n[Files]\r\n0=" + dir.File("privat/daten/a.gde") + "\r\n"));
    // The program lies in opt, and the environment gives the user's home in the test folder.
    ProgramFolders = StartProgramFolders(dir.File("opt/tolvarine"), TEnvironment{dir.File("home"), "", ""});
    std::string openedIn;
    dialogs.OpenFile = [&](QWidget*, const QString&, const QString& folder, const QString&,
                           const QString&) {
        openedIn = folder.toStdString();
        return QString();
    };

    TMainForm& w = Start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Exactly one note names the unusable templates folder. There are no errors, and the recent
    // file under privat is dropped.
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_NE(informed[0].find("Der Vorlagenordner „" + dir.File("privat/vorlagen") + "“"),
              std::string::npos) << informed[0];
    EXPECT_NE(w.SideBar->toPlainText().indexOf("Neue Berechnung"), -1);
    EXPECT_TRUE(w.RecentFiles->actions().isEmpty());
    w.FileOpen->trigger();
    // The open dialog starts in the user's own documents folder, which the start created.
    EXPECT_EQ(openedIn, dir.File("home/Documents/Tolvar4"));
    EXPECT_TRUE(fs::is_directory(openedIn));

    w.setGeometry(30, 40, 600, 500);
    ASSERT_TRUE(w.close());
    // On close the user's own settings file is written with their templates folder and the window
    // rectangle; the shared file beside the program is only read.
    const TIniFile own(dir.File("home/.config/Tolvar4/tolvarine.ini"));
    EXPECT_EQ(own.ReadString("Templates", "Path", ""), dir.File("home/.local/share/Tolvar4/"));
    EXPECT_EQ(own.ReadString("Window", "MainFormRect", ""), "1E00000028000000760200001C020000");
}

// A defaults file that no calculation can come from is told once; the start still shows its
// pages and a new calculation starts from the built-in defaults.
TEST_F(MainForm, ADamagedDefaultsFileIsToldAndNewStillStarts)
{
    TData damaged = Plant();
    // 1e300 in H3 is out of range, so no calculation can come from this defaults file.
    damaged.N.H3 = 1e300;
    const std::string defaults = dir.File("templates/Tolvar4.gdv");
    ASSERT_TRUE(WriteFileAtomically(defaults, RecordBytes(damaged)));
    TMainForm& w = Start();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(defaults), std::string::npos) << errors[0];
    // The start reports one error naming the file, the field and its group.
    EXPECT_NE(errors[0].find("'H3' (Nachklärung)"), std::string::npos) << errors[0];
    EXPECT_NE(w.SideBar->toPlainText().indexOf("Neue Berechnung"), -1);

    errors.clear();
    std::string project = "-";
    // The wizard reads the project and then cancels.
    editor = [&](TMainDlg& dlg, const std::string&, int, int) {
        project = dlg.GetData("Projekt");
        return false;
    };
    w.FileNew->trigger();
    EXPECT_EQ(edits, std::vector<int>{1}) << "the wizard runs";
    EXPECT_EQ(project, "") << "built-in defaults, not the damaged file's project";
    // After the clear, New reports one more error, and the wizard still runs on the built-in
    // defaults.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MainForm, TheReportSeesTheModulesDataSetsInReverse)
{
    TMainForm& w = Start();
    ASSERT_EQ(w.Modules.size(), 1u);
    EXPECT_EQ(w.Modules[0].Descriptor.ShortCut, "A131");
    EXPECT_EQ(w.Modules[0].Caption, "");
    std::vector<std::string> names;
    for (TDataSet* set : w.DataSets) names.push_back(set->Name());
    // The data sets are listed in reverse order, with d last.
    EXPECT_EQ(names, (std::vector<std::string>{"dG", "dF", "dD", "dX", "dP", "dL", "d"}));
    // Paths never made in this test load nothing, and the one module stays alone.
    EXPECT_EQ(w.LoadModule(dir.File("B200.MTX")), 0);
    EXPECT_EQ(w.LoadModule(dir.File("library.txt")), 0);
    EXPECT_EQ(w.Modules.size(), 1u);
    EXPECT_EQ(w.SetMainMode(0), 0);
}

}  // namespace
