/*
 * Drives the A131 module dialog through its command words (InitData, SaveData, ReadData, Edit,
 * PushData, PopData and others), as the shell does, and checks the stored record, the companion
 * files, the notes, the unsaved flag and the data sets. Each test gets a fresh temporary folder as
 * its template folder and a TModule, whose session and dialog start from InitData. An edit runs as
 * EditPrepare, then a change on the session's working copy, then EditFinish with OK or cancel. A
 * saved calculation is checked by reading it into a second fresh module and comparing the records,
 * and the data-set cells by their bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMimeData>
#include <QDropEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "common/a131_session_access.h"
#include "common/failing_mime_data.h"
#include "common/file_bytes.h"
#include "common/shown_errors.h"
#include "data/calculation.h"
#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/aerator_catalogue_window.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/notes_edit.h"
#include "module/var_frame.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "session/aerator_catalogue.h"
#include "data/rtf.h"

using namespace tolvar;

namespace {

namespace fs = std::filesystem;

// Numbers by their bits, so that a value rounded on its way through a file shows.
std::vector<std::string> Cells(const TDataSet& set)
{
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < set.RecordCount(); ++r)
        for (std::size_t f = 0; f < set.FieldCount(); ++f) {
            const TField& field = set.Fields(f);
            // An empty cell gives "-", so it differs from a zero: 0.0 gives "0", while -0.0 gives
            // "9223372036854775808" because only its sign bit is set.
            if (field.IsNullAt(r)) cells.push_back("-");
            else if (field.IsNumeric())
                cells.push_back(std::to_string(std::bit_cast<std::uint64_t>(field.AsFloatAt(r))));
            else cells.push_back(field.AsStringAt(r));
        }
    return cells;
}

// Adds one posted row to `dG` with the four fields given; any other fields of the row stay as
// Append leaves them. The set is opened before the append.
void Select(TDataSet& dG, int id, const char* maker, double qlv, double eta)
{
    dG.Open();
    dG.Append();
    dG.FieldByName("ID").SetAsInteger(id);
    dG.FieldByName("Hersteller").SetAsString(maker);
    dG.FieldByName("QLV").SetAsFloat(qlv);
    dG.FieldByName("EtaMot").SetAsFloat(eta);
    dG.Post();
}

// One module as the shell holds it: initialised from a template folder without files.
struct TModule {
    // Members are built in declaration order, so `session` must stay declared before `dlg`, which
    // is built from it. InitData with an empty name starts a new calculation from the folder's
    // templates.
    explicit TModule(const std::string& folder) : session(folder), dlg(session)
    {
        EXPECT_TRUE(dlg.Execute("InitData", std::string()));
    }
    // The stored record of the session's data module, not the dialog's working copy.
    TData& Data() { return test::ModuleOf(session).Data; }
    // An edit ended with OK after `change` on the working copy.
    bool EditOk(const std::function<void(TData&)>& change = {})
    {
        // `change` works on session.EditDlgData(), the working copy that EditFinish(true) takes
        // over. The result is what EditFinish reports, which the tests expect to be true for OK.
        EXPECT_TRUE(dlg.EditPrepare("", 1, 1));
        if (change) change(session.EditDlgData());
        return dlg.EditFinish(true);
    }

    TA131Session session;
    TA131Dlg dlg;
};

class A131Commands : public ::testing::Test {
protected:
    std::string File(const char* name) const { return dir.File(name); }
    // Notes typed into the notes field: a bold word with umlauts in a second paragraph.
    void TypeNotes(TNotesEdit& memo)
    {
        // keyClicks types real keystrokes, insertPlainText adds text directly, and insertBlock
        // starts the second paragraph. The plain text is then "Zulauf über Rechen\nGröße", with
        // only the last word bold.
        QTest::keyClicks(&memo, QStringLiteral("Zulauf "));
        memo.insertPlainText(QStringLiteral("über Rechen"));
        QTextCursor cursor = memo.textCursor();
        cursor.insertBlock();
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Größe"), bold);
    }

    // `dir` comes before `module`, which is built on its folder. `dlg` and `session` bind to the
    // module's members only after it exists.
    TempDir dir;
    TModule module{dir.Folder().string()};
    TA131Dlg& dlg = module.dlg;
    TA131Session& session = module.session;
};

TEST_F(A131Commands, SavedCalculationOpensAsItWasSaved)
{
    ASSERT_NE(dlg.NotesEdit(), nullptr);
    ASSERT_TRUE(module.EditOk([](TData& d) {
        d.F.Projekt.Set("Kläranlage Süd");
        d.L[0].QD = 4321.5;
    }));
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    TypeNotes(*dlg.NotesEdit());
    ASSERT_TRUE(dlg.EditFinish(true));
    EXPECT_TRUE(dlg.DataChanges) << "typed notes are a change";
    // 0.1 + 0.2, 1/3 and -0.0 come back with the same bits only if every digit and the sign of
    // zero survive the file.
    Select(test::SelectedOf(session), 3, "Nordwind", 0.1 + 0.2, 1.0 / 3);
    Select(test::SelectedOf(session), 4, "Ostwind", -0.0, 6.02214076e14);
    const std::string file = File("plant.gde");
    ASSERT_TRUE(dlg.Execute("SaveData", file));
    EXPECT_FALSE(dlg.DataChanges);
    // The evaluation result beside the file. Reading the same file again loads it into dD as one
    // row, so both modules are compared with a daily value present.
    ASSERT_TRUE(WriteFileAtomically(File("plant.gdd"),
                                    R"([{"Id":1,"Temp":12.3456789012345,"Qd":1e-7}])"));
    ASSERT_TRUE(dlg.Execute("ReadData", file));

    TModule fresh(dir.Folder().string());
    // The command word in capitals; the tests use both spellings and expect each to be taken.
    ASSERT_TRUE(fresh.dlg.Execute("READDATA", file));
    EXPECT_TRUE(SameRecord(fresh.Data(), module.Data()));
    EXPECT_EQ(Cells(fresh.session.SelectedCompressors()), Cells(session.SelectedCompressors()));
    EXPECT_EQ(fresh.session.SelectedCompressors().RecordCount(), 2u);
    EXPECT_EQ(Cells(fresh.session.DataModul().dD), Cells(session.DataModul().dD));
    EXPECT_EQ(fresh.session.DataModul().dD.RecordCount(), 1u);
    EXPECT_EQ(fresh.dlg.GetData("Projekt"), "Kläranlage Süd");
    EXPECT_FALSE(fresh.dlg.DataChanges);

    // Preparing the edit builds the notes page. The check at the end cancels without a change,
    // which EditFinish(false) reports as false.
    ASSERT_TRUE(fresh.dlg.EditPrepare("", 1, 1));
    const QTextDocument& notes = *fresh.dlg.NotesEdit()->document();
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("Zulauf über Rechen\nGröße"));
    const QTextBlock second = notes.findBlockByNumber(1);
    // Compared with >= so that any weight from bold upwards counts.
    EXPECT_TRUE(second.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    EXPECT_FALSE(notes.firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    EXPECT_FALSE(fresh.dlg.EditFinish(false));
}

TEST_F(A131Commands, OpeningWithoutCompanionsLeavesNoneOfTheCalculationBefore)
{
    // The notes pass through ReadRtf and WriteRtf, so they are held in the form the writer gives.
    test::NotesOf(session) = WriteRtf(ReadRtf("{\\rtf1 Alte Notizen}").Document);
    Select(test::SelectedOf(session), 1, "Nordwind", 1, 2);
    const std::string first = File("first.gde");
    ASSERT_TRUE(dlg.Execute("SaveData", first));
    ASSERT_TRUE(WriteFileAtomically(File("first.gdd"), R"([{"Id":1,"Temp":11}])"));
    ASSERT_TRUE(dlg.Execute("ReadData", first));
    ASSERT_EQ(session.DataModul().dD.RecordCount(), 1u);

    const std::string second = File("second.gde");
    // Only the record's bytes, with no notes, compressor list or evaluation beside it. Opening it
    // must drop all three, left over from the first file.
    ASSERT_TRUE(WriteFileAtomically(second, RecordBytes(module.Data())));
    ASSERT_TRUE(dlg.Execute("ReadData", second));
    EXPECT_EQ(session.Notes(), "");
    EXPECT_EQ(session.SelectedCompressors().RecordCount(), 0u);
    EXPECT_EQ(session.DataModul().dD.RecordCount(), 0u);
    EXPECT_EQ(dlg.GetData("Hersteller"), "");
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    EXPECT_TRUE(dlg.NotesEdit()->document()->isEmpty());
}

// A damaged companion refuses the file, named in German with its file; the dialog keeps the
// calculation it held.
TEST_F(A131Commands, DamagedCompanionRefusesTheFile)
{
    module.Data().F.Projekt.Set("Beschädigt");
    const std::string file = File("plant.gde");
    ASSERT_TRUE(dlg.Execute("SaveData", file));
    struct Case {
        const char* ext;
        std::string content;
        const char* message;
    };
    // Each case gives the companion's extension, the damaged bytes and a text the refusal's
    // message must contain: a quote left open, RTF without its end, text that is no RTF, and JSON
    // cut off.
    const Case cases[] = {
        {".vda", "ID;Hersteller\r\n\"1;offen", "plant.vda"},
        {".gdx", "{\\rtf1 Anfang", "unvollständig"},
        {".gdx", "nur Text", "keine Notizen im RTF-Format"},
        {".gdd", "[{\"Id\":", "Betriebstagebuch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        // A new reader for each case, holding a known record and notes already shown in its data
        // sets. The checks after the refusal then show whether anything of the file reached them.
        TModule reader(dir.Folder().string());
        test::NotesOf(reader.session) = "{\\rtf1 vorher}";
        reader.Data().F.Projekt.Set("Vorher");
        test::ModuleOf(reader.session).DataToSet();
        const TData before = reader.Data();
        const std::string bad = fs::path(file).replace_extension(c.ext).string();
        // The sound companion, written back at the end of the case, so that each case has only its
        // own damaged file.
        const std::string good = test::ReadFileBytes(bad).value_or("");
        ASSERT_TRUE(WriteFileAtomically(bad, c.content));
        try {
            // The open must throw EUserError; returning normally is a failure.
            reader.dlg.Execute("ReadData", file);
            ADD_FAILURE() << "not reported";
        } catch (const EUserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(reader.dlg.GetData("Projekt"), "Vorher");
        EXPECT_TRUE(SameRecord(reader.Data(), before));
        EXPECT_FALSE(reader.dlg.DataChanges);
        EXPECT_TRUE(reader.dlg.EditPrepare("", 1, 1));
        EXPECT_EQ(reader.dlg.NotesEdit()->toPlainText(), QStringLiteral("vorher"));
        ASSERT_TRUE(WriteFileAtomically(bad, good));
    }
}

TEST_F(A131Commands, EditOpensOnlyAnEnabledPage)
{
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    int disabled = -1;
    // Finds the first page that the prepared edit has disabled among indices 0 to 26; the
    // assertion below requires that one exists.
    for (int p = 0; p < 27 && disabled < 0; ++p)
        if (!dlg.PageEnabled(p)) disabled = p;
    ASSERT_GE(disabled, 0);
    const TData before = session.DlgData();
    for (const int page : {0, 28, -1, disabled + 1}) {
        // Each refused page returns false and leaves the dialog hidden.
        EXPECT_FALSE(dlg.Execute("Edit", std::string(), 1, page)) << page;
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_FALSE(dlg.Execute("EDIT", std::string("KeinFeld"), 1, 1));
    EXPECT_EQ(dlg.ActivePage(), 0);
    // A message link's target: its page becomes the active one, the dialog is not shown.
    if (!dlg.FrameByName("QZN")) (new TVarFrame2(dlg.Page(3)))->setObjectName("VarQZN");
    EXPECT_FALSE(dlg.Execute("EDIT", std::string("QZN"), 1, 1));
    EXPECT_EQ(dlg.ActivePage(), 3);
    EXPECT_FALSE(dlg.isVisible());
    std::vector<std::string> lines;
    // A list of lines instead of a string as the parameter is refused.
    EXPECT_FALSE(dlg.Execute("EDIT", &lines, 1, 1)) << "wrong parameter";
    // None of the refused commands touched the working copy.
    EXPECT_TRUE(SameRecord(session.DlgData(), before));

    ASSERT_TRUE(dlg.EditPrepare("", 0, 1));
    EXPECT_EQ(dlg.ActivePage(), 0);
}

TEST_F(A131Commands, CancelAndUnchangedOkKeepRecordAndFlag)
{
    TData& data = module.Data();
    // A result the calculation would overwrite shows whether it ran.
    data.L[0].TSBB = -1;
    const TData stored = data;

    // In one round the flag is clear, in the other it is set by an OK that changed the project.
    // Cancel and an unchanged OK must leave it as it was in both.
    for (const bool changedBefore : {false, true}) {
        SCOPED_TRACE(changedBefore);
        if (changedBefore) {
            ASSERT_TRUE(module.EditOk([](TData& d) { d.F.Projekt.Set("Geändert"); }));
            ASSERT_TRUE(dlg.DataChanges);
            // The changing OK recalculated and overwrote the marker, so it is set again before the
            // round.
            data.L[0].TSBB = -1;
        }
        const TData before = data;
        ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
        // A change to the working copy and typed notes, both thrown away by the cancel.
        session.EditDlgData().L[0].QD += 100;
        dlg.NotesEdit()->insertPlainText(QStringLiteral("verworfen"));
        EXPECT_FALSE(dlg.EditFinish(false));
        EXPECT_TRUE(SameRecord(data, before));
        EXPECT_EQ(session.Notes(), "");
        EXPECT_EQ(dlg.DataChanges, changedBefore);

        EXPECT_TRUE(module.EditOk());
        EXPECT_EQ(data.L[0].TSBB, -1) << "no recalculation";
        EXPECT_EQ(dlg.DataChanges, changedBefore);
    }
    // The project changed in the second round makes the record differ from the one kept at the
    // start.
    EXPECT_FALSE(SameRecord(data, stored));
}

// The unsaved flag that the shell reads follows the session, also for changes made beside the
// commands, such as in the compressor list while the dialog is open.
TEST_F(A131Commands, UnsavedFlagFollowsTheSession)
{
    ASSERT_FALSE(dlg.DataChanges);
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    session.AddCompressor();
    EXPECT_TRUE(dlg.DataChanges);
    EXPECT_FALSE(dlg.EditFinish(false));
    EXPECT_FALSE(dlg.DataChanges) << "the cancelled edit took the compressor back";
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    session.AddCompressor();
    EXPECT_TRUE(dlg.EditFinish(true));
    EXPECT_TRUE(dlg.DataChanges);
    EXPECT_TRUE(dlg.Execute("SaveData", File("plant.gde")));
    EXPECT_FALSE(dlg.DataChanges);
    session.SetNotes("{\\rtf1 Neu}");
    EXPECT_TRUE(dlg.DataChanges);
}

// The stored aeration results belong to the stored load cases.
TEST_F(A131Commands, OkRecalculatesTheAerationOfTheScope)
{
    TData& data = module.Data();
    TLoadCase& lc = data.L[loadcase::MaxOxygenDemand];
    // Aeration on and the maximum oxygen demand load case active, with a selected compressor, so
    // that OK calculates the aeration and stores cs.
    data.F.Modus |= modus::Aeration;
    lc.Flags |= lcflags::Active;
    data.A.nBel = 100;
    Select(test::SelectedOf(session), 1, "Nordwind", -1, 0);
    ASSERT_TRUE(module.EditOk([](TData& d) { d.F.Projekt.Set("Belüftung"); }));
    const double before = lc.cs;
    EXPECT_GT(before, 0);

    ASSERT_TRUE(module.EditOk([](TData& d) { d.L[loadcase::MaxOxygenDemand].T += 8; }));
    EXPECT_LT(lc.cs, before) << "less oxygen dissolves in warmer water";
    const TData stored = data;
    // The stored record, calculated once more, must come out the same; this shows that OK stored
    // the recalculated results.
    session.EditDlgData() = stored;
    session.Calculate();
    EXPECT_TRUE(SameRecord(session.DlgData(), stored)) << "nothing left to recalculate";
}

TEST_F(A131Commands, CommandsAndTheirParameters)
{
    // "SF" makes CheckTopics return false. With "*" and a load case shown, its result must match
    // whether lines is non-empty afterwards.
    std::vector<std::string> lines = {"SF"};
    EXPECT_FALSE(dlg.Execute("CheckTopics", &lines));
    lines = {"*"};
    session.SetShownLoadCase(0);
    EXPECT_EQ(dlg.Execute("CheckTopics", &lines), !lines.empty());

    TMemoryStream stream;
    module.Data().L[0].QD = 777;
    // PushData writes the record to the stream and PopData restores it from there, undoing the
    // change to 1 made in between.
    EXPECT_TRUE(dlg.Execute("PushData", &stream));
    module.Data().L[0].QD = 1;
    EXPECT_TRUE(dlg.Execute("PopData", &stream));
    EXPECT_EQ(module.Data().L[0].QD, 777);
    // PopData with a string instead of a stream is refused.
    EXPECT_FALSE(dlg.Execute("PopData", std::string("x")));

    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    session.EditDlgData().L[0].QD = 5;
    // Calculate works on the working copy only.
    EXPECT_TRUE(dlg.Execute("Calculate"));
    EXPECT_EQ(module.Data().L[0].QD, 777) << "only the working copy";

    test::ModuleOf(session).DataToSet();
    // The data sets were just filled from the record, so taking them back changes nothing and
    // leaves the flag clear.
    EXPECT_TRUE(dlg.Execute("SetToData"));
    EXPECT_FALSE(dlg.DataChanges) << "the data sets held the record";
    test::ModuleOf(session).dL.First();
    test::ModuleOf(session).dL.Edit();
    // A value changed in the load-case data set reaches the record through SetToData and sets the
    // flag.
    test::ModuleOf(session).dL.FieldByName("QD").SetAsFloat(888);
    test::ModuleOf(session).dL.Post();
    EXPECT_TRUE(dlg.Execute("SetToData"));
    EXPECT_TRUE(dlg.DataChanges);

    // EditParams runs its dialog modally; the parameter dialog's tests drive it. The aerator
    // catalogue is missing from the template folder, which its window says.
    std::vector<std::string> shown;
    // Messages are collected instead of shown while the three windows open; the earlier presenter
    // is put back afterwards.
    const TErrorPresenter previous = SetErrorPresenter(
        [&](QWidget*, const QString& message) { shown.push_back(message.toStdString()); });
    for (const char* word : {"EditBeluefter", "EditVerdichter", "ExportData"})
        EXPECT_TRUE(dlg.Execute(word)) << word;
    SetErrorPresenter(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("diffair.csv"), std::string::npos) << shown.front();
    EXPECT_FALSE(dlg.Execute("EDITX"));

    test::ModuleOf(session).dL.First();
    // GetData reads the data set's current row, which holds the 888 set above. A row part that is
    // not a number, or that is empty, gives an empty text.
    EXPECT_EQ(dlg.GetData("QD"), "888");
    for (const char* noRow : {"QD#x", "QD#"}) EXPECT_EQ(dlg.GetData(noRow), "") << noRow;
}

TEST_F(A131Commands, DroppedFilesBecomeLinksInTheNotes)
{
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    dlg.NotesEdit()->setPlainText(QStringLiteral("Unterlagen:"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/daten/Plan B.pdf")),
                  QUrl::fromLocalFile(QStringLiteral("/daten/Übersicht.xlsx"))});
    // Two file URLs, one with a space and one with an umlaut. Each is to become its own linked
    // line under the text already there.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The drag enters before the drop, which goes only where a drag entered and was accepted.
    QCoreApplication::sendEvent(&dlg, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QCoreApplication::sendEvent(&dlg, &drop);
    EXPECT_EQ(dlg.NotesEdit()->toPlainText(),
              QStringLiteral("Unterlagen:\nfile:///daten/Plan B.pdf\nfile:///daten/Übersicht.xlsx"));
    const QTextBlock link = dlg.NotesEdit()->document()->findBlockByNumber(1);
    EXPECT_EQ(link.begin().fragment().charFormat().anchorHref(),
              QStringLiteral("file:///daten/Plan B.pdf"));

    ASSERT_TRUE(dlg.EditFinish(true));
    // With OK the notes are stored as RTF, holding the same text.
    EXPECT_EQ(ReadRtf(session.Notes()).Document.Text(),
              "Unterlagen:\nfile:///daten/Plan B.pdf\nfile:///daten/Übersicht.xlsx");
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    EXPECT_TRUE(dlg.NotesEdit()->document()->findBlockByNumber(2).begin().fragment().charFormat().isAnchor())
        << "links again when the notes are shown again";
}

TEST_F(A131Commands, DroppedFilesWhoseListCannotBeReadAreReportedAndTheNotesStay)
{
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    dlg.NotesEdit()->setPlainText(QStringLiteral("Unterlagen:"));
    test::TShownErrors errors;
    test::TFailingMimeData failing;
    // Reading this mime data fails, so the drag over the dialog is refused.
    QDragEnterEvent failingEnter(QPoint(10, 10), Qt::CopyAction, &failing, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &failingEnter);
    EXPECT_FALSE(failingEnter.isAccepted());
    // A drop goes where the drag last entered and was accepted.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/daten/Plan B.pdf"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The drop itself carries the failing data, after a good drag was accepted.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &failing, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &drop);
    // Messages collected since the failing enter; both name the dialog as their window and report
    // running out of memory.
    ASSERT_EQ(errors.Shown.size(), 2u);
    for (const test::TShownError& shown : errors.Shown) {
        EXPECT_EQ(shown.Window, &dlg);
        EXPECT_EQ(shown.Message, test::kOutOfMemory);
    }
    EXPECT_EQ(dlg.NotesEdit()->toPlainText(), QStringLiteral("Unterlagen:"));
    // The notes keep their text and do not count as modified, so the failed drop is no change.
    EXPECT_FALSE(dlg.NotesEdit()->NotesModified());
}

// The pages are built when first needed: the notes page built in the middle of an edit shows
// the stored notes, and a message link reaches a field on a page not built before.
TEST_F(A131Commands, PagesBuiltLateShowTheStoredState)
{
    ASSERT_TRUE(dlg.EditPrepare("", 1, 1));
    dlg.NotesEdit()->insertPlainText(QStringLiteral("Rechen erneuert"));
    ASSERT_TRUE(dlg.EditFinish(true));

    TModule other{dir.Folder().string()};
    // The stored notes of the first module, handed to a module whose notes page has not been built
    // yet.
    other.session.SetNotes(session.Notes());
    ASSERT_TRUE(other.dlg.EditPrepare("", 1, 2));
    EXPECT_EQ(other.dlg.NotesEdit()->toPlainText(), QStringLiteral("Rechen erneuert"));
    // OK without a change keeps the notes as they were stored.
    ASSERT_TRUE(other.dlg.EditFinish(true));
    EXPECT_EQ(other.session.Notes(), session.Notes());

    TModule fresh{dir.Folder().string()};
    // A field's name instead of a page: the dialog is not shown, but its page becomes active and
    // the field's edit gets the focus.
    EXPECT_FALSE(fresh.dlg.EditPrepare("VBB", 1, 0));
    TVarFrame* frame = fresh.dlg.FrameByName("VBB");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(fresh.dlg.focusWidget(), frame->Edit);
    EXPECT_TRUE(fresh.dlg.Page(fresh.dlg.ActivePage())->isAncestorOf(frame));

    // The operating frames have rows of the same name; the link goes to the nitrogen page's.
    ASSERT_NE(fresh.dlg.Page(11)->findChild<TVarFrame*>("VarVDV"), nullptr);
    // The page 11 frame named VarVDV exists, yet the link must land on another frame of that name,
    // on the active page.
    EXPECT_FALSE(fresh.dlg.EditPrepare("VDV", 1, 0));
    frame = fresh.dlg.FrameByName("VDV");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(fresh.dlg.Page(11)->isAncestorOf(frame));
    EXPECT_EQ(fresh.dlg.focusWidget(), frame->Edit);
    EXPECT_TRUE(fresh.dlg.Page(fresh.dlg.ActivePage())->isAncestorOf(frame));
}

TEST(NotesDocument, RtfModelThroughTheTextDocument)
{
    TRtfDocument rtf;
    // Three paragraphs, the second empty, made of runs each with a text and two flags. One text
    // holds umlauts, one a web address and one a file URL with a space.
    rtf.Paragraphs = {
        {{{"Äußere ", false, false}, {"Grenze", true, false}, {" siehe www.beispiel.de", false, true}}},
        {},
        {{{"Ende ", true, true}, {"file:///a b", false, false}}},
    };
    QTextDocument document;
    RtfToDocument(rtf, document);
    EXPECT_EQ(document.blockCount(), 3);
    // The document built from the model converts back to an equal model. An empty text document
    // gives an empty model.
    EXPECT_EQ(DocumentToRtf(document), rtf);
    QTextDocument empty;
    EXPECT_EQ(DocumentToRtf(empty), TRtfDocument{});
}

}  // namespace

TEST_F(A131Commands, InitDataReadsTheAeratorCatalogueOfTheTemplateFolderAgain)
{
    // At creation the folder held no catalogue; a new calculation reads the one now there, and
    // the open window shows it, also when the compressor catalogue after it is damaged.
    const TDataSet& aerators = session.Aerators().Table();
    EXPECT_EQ(aerators.RecordCount(), 0u);
    const QAbstractItemModel* grid = AeratorWindow(dlg).findChild<QTableView*>("DBGrid1")->model();
    EXPECT_EQ(grid->rowCount(), 0);
    // The shipped aerator catalogue is copied in, and a damaged compressor catalogue is written
    // beside it.
    std::filesystem::copy_file(TOLVAR_TEMPLATES "/diffair.csv", File("diffair.csv"));
    ASSERT_TRUE(WriteFileAtomically(File("comp1.dat"), "kein Katalog"));
    // InitData refuses the damaged compressor catalogue. The aerators read before it must still
    // reach the session's table and the open window.
    EXPECT_THROW(dlg.Execute("InitData", std::string()), EUserError);
    TDataSet shipped{"dB", AeratorCatalogueFields()};
    // Loaded directly for comparison; the call reports false here, and the set then holds rows.
    ASSERT_FALSE(LoadAeratorCatalogue(shipped, File("diffair.csv")));
    EXPECT_GT(shipped.RecordCount(), 0u);
    EXPECT_EQ(aerators.RecordCount(), shipped.RecordCount());
    EXPECT_EQ(grid->rowCount(), static_cast<int>(shipped.RecordCount()));
    // The window's edit shows the first catalogue row's BEZ.
    EXPECT_EQ(AeratorWindow(dlg).findChild<QLineEdit*>("edBEZ")->text().toStdString(),
              shipped.FieldByName("BEZ").AsStringAt(0));
}
