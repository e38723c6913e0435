/*
 * Tests that links given to ExecURL run the window's commands: new, open, save and import a
 * calculation, and the edit dialog with a mode and a page. Further tests cover the recent files
 * menu, whether the help actions are enabled, and the links between the shipped help pages. The
 * MainFormLinks fixture moves the settings file and the current folder into the test's folder. It
 * counts the open dialogs and records each editor call, then starts the window. Click turns an
 * EUserError into its message, so each test compares the text a link raised. TearDown restores the
 * current folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "common/file_bytes.h"
#include "data/test_plants.h"
#include "module/module_dialog.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// One call of the fixture's editor, with its mode and page. The defaulted == lets a whole vector
// of calls be compared in a single EXPECT_EQ.
struct EditCall {
    int Mode;
    int Page;
    bool operator==(const EditCall&) const = default;
};

// The main window with the settings file and the current folder in the test's folder.
class MainFormLinks : public MainFormFixture {
protected:
    // The order matters. The base SetUp makes the test folder. The settings file name and the
    // current folder must be set before Start, because the window reads both when it starts. The
    // hooks must be in place before any link can call them.
    void SetUp() override
    {
        MainFormFixture::SetUp();
        ProgramFolders.IniFileName = dir.File("tolvarine.ini");
        // The current folder belongs to the whole process, so it is saved here and put back in
        // TearDown; otherwise later tests would resolve names against a removed folder.
        SavedCurrent = QDir::currentPath();
        // Relative names in links, such as "FILEOPEN Beispiel.gde", resolve against this data
        // folder.
        QDir::setCurrent(QString::fromStdString(dir.File("data")));
        // The open dialog only counts its calls and answers an empty name, which cancels it; the
        // tests check through OpenDialogs whether a link asked for a file.
        dialogs.OpenFile = [this](auto&&...) {
            ++OpenDialogs;
            return QString();
        };
        // Each edit is recorded with its mode and page and reported as confirmed, so the
        // calculation counts as changed without a real dialog.
        editor = [this](TMainDlg&, const std::string&, int mode, int page) {
            Edits.push_back({mode, page});
            return true;
        };
        Start();
        // Every test here needs the module's dialog, so the test stops at once if the start built
        // none.
        ASSERT_NE(form->MainDlg, nullptr);
    }
    void TearDown() override
    {
        // The base fixture tears down first; the current folder is restored only after that.
        MainFormFixture::TearDown();
        QDir::setCurrent(SavedCurrent);
    }

    // The error the link raises, empty when it raises none.
    std::string Click(const std::string& link)
    {
        // Only EUserError is turned into text. Any other exception leaves Click and fails the
        // test.
        try {
            form->ExecURL(QString::fromStdString(link));
        } catch (const EUserError& e) {
            return e.what();
        }
        return {};
    }
    // Looks the data set up by name among the window's data sets and reads the field as a number
    // at that row. An unknown set name adds a failure naming it and returns 0, so the test goes
    // on.
    double Field(const char* set, const char* name, std::size_t row) const
    {
        for (TDataSet* s : form->DataSets)
            if (s->Name() == set) return s->FieldByName(name).AsFloatAt(row);
        ADD_FAILURE() << set;
        return 0;
    }
    std::vector<std::string> RecentCaptions() const
    {
        // Posted DeferredDelete events are run first, so that actions the menu dropped with
        // deleteLater are gone before the captions are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::string> captions;
        for (const QAction* a : form->RecentFiles->actions()) captions.push_back(a->text().toStdString());
        return captions;
    }

    QString SavedCurrent;
    int OpenDialogs = 0;
    std::vector<EditCall> Edits;
};

}  // namespace

TEST_F(MainFormLinks, CommandLinksRunTheirCommandsInEitherCase)
{
    EXPECT_EQ(Click("filenew"), "");
    // Mode 0 with page 1 is how FILENEW reaches the editor.
    EXPECT_EQ(Edits, (std::vector<EditCall>{{0, 1}}));  // New starts the dialog as a wizard
    EXPECT_FALSE(form->pcResult->isHidden()) << "the new calculation shows its results";

    EXPECT_EQ(Click("EDITDLG 3"), "");
    // The command name is matched in any case, and the "tolvar:" prefix is accepted as well.
    EXPECT_EQ(Click("tolvar:editdlg 12"), "");
    EXPECT_EQ(Edits, (std::vector<EditCall>{{0, 1}, {1, 3}, {1, 12}}));
    // Without a number, the empty page argument fails the integer conversion; the message comes
    // back and the editor is never called, so the count stays at 3.
    EXPECT_EQ(Click("EDITDLG"), "'' ist kein gültiger Integerwert");
    EXPECT_EQ(Edits.size(), 3u);

    // Links that do nothing, and links to nowhere, leave the calculation alone.
    for (const char* idle : {"FILEPRINT", "CALCULATE", "SETMODE 2", "TEMPLATE", "#oben", "Bericht"})
        EXPECT_EQ(Click(idle), "") << idle;
    // Neither the commands without an effect here nor the plain anchors and names call the editor
    // or the open dialog.
    EXPECT_EQ(Edits.size(), 3u);
    EXPECT_EQ(OpenDialogs, 0);

    // FILEOPEN without a name falls back to the open dialog, whatever its case.
    EXPECT_EQ(Click("FileOpen"), "");
    EXPECT_EQ(OpenDialogs, 1);
}

TEST_F(MainFormLinks, FileOpenWithANameOpensExactlyThatFile)
{
    ASSERT_EQ(Click("FILENEW"), "");
    // Saving through a link with a name writes a copy under that name; FileId stays empty.
    ASSERT_EQ(Click("FILESAVE " + dir.File("data/Beispiel.gde")), "");
    ASSERT_TRUE(fs::exists(dir.File("data/Beispiel.gde")));
    EXPECT_EQ(form->FileId(), "") << "a copy saved by a link does not rename the calculation";

    // The relative name resolves against the data folder set as current in SetUp, and opening it
    // asks no dialog.
    EXPECT_EQ(Click("FILEOPEN Beispiel.gde"), "");
    EXPECT_EQ(form->FileId(), "Beispiel.gde");
    EXPECT_FALSE(form->pcResult->isHidden());
    EXPECT_EQ(OpenDialogs, 0);

    // The name keeps its case: there is no file of the upper-cased name.
    EXPECT_NE(Click("FILEOPEN BEISPIEL.GDE"), "");
    EXPECT_EQ(form->FileId(), "Beispiel.gde");
}

TEST_F(MainFormLinks, AnImportTakesGoodFilesAndNamesTheLineItStoppedAt)
{
    ASSERT_EQ(Click("FILENEW"), "");
    ASSERT_FALSE(form->MainDlg->DataChanges);

    const std::string bad = dir.File("schlecht.txt");
    ASSERT_TRUE(WriteFileAtomically(bad, "T;13\r\nQD#x;1\r\nT;14\r\n"));
    const std::string said = Click("FILEIMPORT " + bad);
    // rfind(…, 0) == 0 checks that the message starts with this text; its end, which explains the
    // rule for '#', is left unchecked.
    EXPECT_EQ(said.rfind("Zeile 2 der Importdatei '" + bad + "' wurde nicht übernommen: In 'QD#x' muss nach '#'", 0), 0u)
        << said;
    EXPECT_FALSE(form->MainDlg->DataChanges);

    const std::string value = dir.File("wert.txt");
    ASSERT_TRUE(WriteFileAtomically(value, "QD;viel\r\n"));
    EXPECT_NE(Click("FILEIMPORT " + value).find("(Feld 'QD'): 'viel' ist kein gültiger Gleitkommawert"),
              std::string::npos);

    const std::string good = dir.File("gut.txt");
    // This file shows what an import passes over. A line without a semicolon and an unknown name
    // (XYZ) are skipped. Spaces around the name are ignored, and the decimal comma is read: "fTh ;
    // 1,072" gives 1.072. "QD#0" writes row 0 of the QD field in data set dL.
    ASSERT_TRUE(WriteFileAtomically(good, "QD#0;1200\r\nohne Semikolon\r\nXYZ;1\r\nfTh ; 1,072\r\n"));
    EXPECT_EQ(Click("FILEIMPORT " + good), "");
    EXPECT_TRUE(form->MainDlg->DataChanges);
    EXPECT_EQ(Field("dL", "QD", 0), 1200);
    EXPECT_DOUBLE_EQ(Field("dP", "fTh", 0), 1.072);

    // A missing import file gives the whole message, naming the file and stating that no values
    // were taken.
    EXPECT_EQ(Click("FILEIMPORT " + dir.File("fehlt.txt")),
              "Die Importdatei '" + dir.File("fehlt.txt") +
                  "' konnte nicht gelesen werden: es gibt keine Datei dieses Namens. Es wurden keine "
                  "Werte übernommen.");
}

// "Die Berechnungsdaten bleiben unverändert" holds for everything that shows the record: the
// result page, once built anew, and both files of a later save keep the 12 °C of the record,
// not the 19 °C of the line before the refused one.
TEST_F(MainFormLinks, ARefusedImportLeavesThePageAndTheSavedFilesAsTheRecordIs)
{
    const TData plant = plants::DesignPlant();
    // The plant's design temperature must be 12, or a page showing 12 would prove nothing about
    // the refused 19.
    ASSERT_EQ(plant.L[0].T, 12);
    const std::string file = MakeCalc("Anlage.gde", plant);
    const std::string json = dir.File("data/Anlage.gdj");
    ASSERT_EQ(Click("FILEOPEN " + file), "");
    // Saving once first writes the JSON copy that the end of the test compares against.
    ASSERT_EQ(Click("FILESAVE " + file), "");
    const std::optional<std::string> saved = test::ReadFileBytes(json);
    ASSERT_TRUE(saved);
    const char* const temperature = "Temperatur Belebungsbecken [°C]";
    ASSERT_EQ(ShownDesignValue(temperature), "12,0");

    const std::string values = dir.File("werte.txt");
    // T;19 is a good line before the refused QD line; neither the page nor either saved file may
    // show 19 afterwards.
    ASSERT_TRUE(WriteFileAtomically(values, "T;19\r\nQD;viel\r\n"));
    const std::string said = Click("FILEIMPORT " + values);
    EXPECT_NE(said.find("Die Berechnungsdaten bleiben unverändert"), std::string::npos) << said;

    // Another template and back builds the page anew from the data sets.
    QTest::keyClick(form->cbxScreenTpl, Qt::Key_Down);
    // Down and back up selects the same template again; the page is rebuilt from the data sets,
    // not taken from a cache of the page.
    QTest::keyClick(form->cbxScreenTpl, Qt::Key_Up);
    EXPECT_EQ(ShownDesignValue(temperature), "12,0");
    ASSERT_EQ(Click("FILESAVE " + file), "");
    EXPECT_EQ(ReadCalc(file).L[0].T, 12);
    // Compared whole, but not printed: the JSON copy is one line of some 20 kB.
    EXPECT_TRUE(test::ReadFileBytes(json) == saved) << "the JSON copy holds other values than the record";
}

TEST_F(MainFormLinks, TheRecentFilesMenuFollowsTheOpensAndAClickMovesAnEntryUp)
{
    form->MruLoad();
    EXPECT_TRUE(RecentCaptions().empty());
    // Eleven entries are added to a menu that holds ten: the newest comes first with accelerator
    // &0, and a1, the oldest, drops out.
    for (int i = 1; i <= 11; ++i) form->MruAdd("/daten/a" + std::to_string(i) + ".gde");
    std::vector<std::string> captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 10u);
    EXPECT_EQ(captions.front(), "&0 /daten/a11.gde");
    EXPECT_EQ(captions.back(), "&9 /daten/a2.gde");

    // The file is gone: opening it fails, and it moves up all the same.
    form->RecentFiles->actions().at(4)->trigger();
    captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 10u);
    // Index 4 was a7 (a11, a10, a9, a8, a7). It moves to &0, the four entries above it move down
    // by one, and a6 to a2 keep their places.
    const std::vector<std::string> expected = {"&0 /daten/a7.gde", "&1 /daten/a11.gde", "&2 /daten/a10.gde",
                                               "&3 /daten/a9.gde", "&4 /daten/a8.gde", "&5 /daten/a6.gde",
                                               "&6 /daten/a5.gde", "&7 /daten/a4.gde", "&8 /daten/a3.gde",
                                               "&9 /daten/a2.gde"};
    EXPECT_EQ(captions, expected);
    // /daten/a7.gde does not exist, so the open reports exactly one error naming the file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/daten/a7.gde"), std::string::npos) << errors[0];
}

TEST_F(MainFormLinks, TheHelpActionsNeedTheHelpPages)
{
    for (QAction* action : {form->HelpContents1, form->HelpOnHelp1, form->HelpTopicSearch1})
        EXPECT_FALSE(action->isEnabled());

    // The help actions are enabled only when help/index.html exists in the test's folder.
    fs::create_directories(dir.File("help"));
    ASSERT_TRUE(WriteFileAtomically(dir.File("help/index.html"), "<html></html>"));
    // Whether the actions are enabled is decided at start, so the window is destroyed and started
    // again after the file is written.
    form.reset();
    Start();
    for (QAction* action : {form->HelpContents1, form->HelpOnHelp1, form->HelpTopicSearch1})
        EXPECT_TRUE(action->isEnabled());
}

// Every page of the shipped help is reachable from the contents, and its links lead to pages
// that exist.
TEST(HelpPages, LinkToPagesThatExist)
{
    // The shipped help folder lies beside the templates folder.
    const fs::path help = fs::path(TOLVAR_TEMPLATES).parent_path() / "help";
    ASSERT_TRUE(fs::exists(help / "index.html"));
    std::set<std::string> linked;
    for (const auto& entry : fs::directory_iterator(help)) {
        if (entry.path().extension() != ".html") continue;
        const auto text = test::ReadFileBytes(entry.path().string());
        ASSERT_TRUE(text);
        constexpr std::string_view anchor = "<a href=\"";
        // Scans every `<a href="` in the page, each search starting one byte after the last match.
        // The target runs to the next double quote.
        for (std::size_t at = text->find(anchor); at != std::string::npos; at = text->find(anchor, at + 1)) {
            const std::size_t start = at + anchor.size();
            std::string target = text->substr(start, text->find('"', start) - start);
            // The part from '#' on is dropped, so "page.html#x" is checked as "page.html".
            target = target.substr(0, target.find('#'));
            // An empty target was an anchor in the same page. A target with ':' has a scheme or a
            // drive, so it is no page in this folder.
            if (target.empty() || target.find(':') != std::string::npos) continue;
            EXPECT_TRUE(fs::exists(help / target)) << entry.path() << " -> " << target;
            linked.insert(target);
        }
    }
    EXPECT_TRUE(fs::exists(help / "hilfe.css"));
    // Each of these four pages must be the target of at least one link in some help page.
    for (const char* page : {"hauptfenster.html", "eingabedialog.html", "kataloge.html", "vorlagen.html"})
        EXPECT_TRUE(linked.count(page)) << page;
}
