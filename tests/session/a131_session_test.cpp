/*
 * Tests a calculation session end to end: saving and reading a record together with its companion
 * files (.gdx notes, .vda selected compressors, .gdd journal result, .gdj), and refusing faulty or
 * non-file companions while leaving the session exactly as it was. They also cover the edit cycle
 * of BeginEdit, working copy and CommitEdit with its recalculation, what counts as an unsaved
 * change, lookups by field name, and reading the template folder, imports, push/pop and snapshots.
 * The helpers Select, Rows, Bytes, StateOf and ExpectRefused reach the data sets through the test
 * accessors. Each fixture session starts from a temporary folder with no defaults file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "common/no_file.h"
#include "common/refusal.h"
#include "common/write_failures.h"
#include "data/calculation.h"
#include "data/checked_math.h"
#include "data/checks.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "common/a131_session_access.h"
#include "session/a131_session.h"
#include "data/compressor_tables.h"
#include "data/journal_result.h"
#include "data/rtf.h"
#include "session/aerator_catalogue.h"

using namespace tolvar;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Braces, a backslash escape, a Windows-1252 byte and CR LF: nothing of it may be touched.
const std::string SomeNotes = "{\\rtf1\\ansi Kl\\'e4ranlage \xE4 Nord\\par}\r\n";
// Differs from SomeNotes, so notes changed or kept show in the compared state.
const std::string OtherNotes = "{\\rtf1 S\\'fcd}";
// Two JSON records on the first line, then a second line after CR LF; the reads in these tests
// take only the first line, so two daily rows result.
const char* const Journal = "[{\"Id\":1,\"Temp\":12.5},{\"Id\":2,\"Temp\":14}]\r\nnot read";

// Appends one row to the selected-compressor data set, opening it first, and posts it. Calling it
// again adds another row rather than replacing one.
void Select(TDataSet& dG, int id, const char* maker, double qlv)
{
    dG.Open();
    dG.Append();
    dG.FieldByName("ID").SetAsInteger(id);
    dG.FieldByName("Hersteller").SetAsString(maker);
    dG.FieldByName("QLV").SetAsFloat(qlv);
    dG.Post();
}

// Opens the set and renders each row as its fields' strings, each followed by "|". Comparing two
// results therefore compares every field of every row, in order.
std::vector<std::string> Rows(TDataSet& set)
{
    set.Open();
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < set.RecordCount(); ++r) {
        std::string row;
        for (std::size_t f = 0; f < set.FieldCount(); ++f) row += set.Fields(f).AsStringAt(r) + "|";
        rows.push_back(row);
    }
    return rows;
}

// A missing file reads as "<missing>", so it compares different from an empty file.
std::string Bytes(const std::string& path) { return test::ReadFileBytes(path).value_or("<missing>"); }

// A template folder without a defaults file: the sessions start from the built-in defaults.
class A131Session : public ::testing::Test {
protected:
    void SetUp() override { session.InitData(); }

    // A calculation "name.gde" with notes, one selected compressor and a journal result.
    std::string SaveWithCompanions(TA131Session& s, const std::string& name)
    {
        // Set through the accessor, not SetNotes, so no change notification or notes comparison is
        // involved.
        test::NotesOf(s) = SomeNotes;
        // Chosen in the input dialog, which counts the compressors when it ends.
        s.BeginEdit();
        // Selected inside an edit because the commit sets the record's compressor count from the
        // selected rows.
        Select(test::SelectedOf(s), 7, "Nordwind", 123.4);
        s.CommitEdit();
        test::ModuleOf(s).Data.F.Projekt.Set("Kläranlage Nord");
        // Captions as a record read back has them.
        test::ModuleOf(s).DataToSet();
        const std::string file = dir.File(name + ".gde");
        s.SaveData(file);
        // Written after the save, so the .gdd read back beside the record is exactly Journal.
        EXPECT_TRUE(WriteFileAtomically(dir.File(name + ".gdd"), Journal));
        return file;
    }

    TempDir dir;
    TA131Session session{dir.Folder().string()};
};

TEST_F(A131Session, CompanionsRoundTripByteForByte)
{
    const std::string file = SaveWithCompanions(session, "anlage");
    EXPECT_EQ(session.FileName(), file);
    // A save must leave the selected set open, because GetData and the result pages read it.
    EXPECT_TRUE(session.SelectedCompressors().Active()) << "the selected compressors stay usable after a save";
    EXPECT_EQ(Bytes(dir.File("anlage.gdx")), SomeNotes);
    EXPECT_TRUE(FileExists(dir.File("anlage.gdj")));
    // Kept before the second session reads, to show that neither the read nor the save under a new
    // name alters the compressor file.
    const std::string vda = Bytes(dir.File("anlage.vda"));
    const std::vector<std::string> rows = Rows(test::SelectedOf(session));

    // A second session on the same folder, so nothing of the first session's memory can carry
    // over.
    TA131Session other{dir.Folder().string()};
    other.InitData();
    other.ReadData(file);
    EXPECT_EQ(other.FileName(), file);
    EXPECT_TRUE(SameRecord(other.Record(), session.Record()));
    // After a read the working copy equals the record, so a following BeginEdit starts from the
    // file.
    EXPECT_TRUE(SameRecord(other.DlgData(), other.Record()));
    EXPECT_EQ(other.Notes(), SomeNotes);
    EXPECT_EQ(Rows(test::SelectedOf(other)), rows);
    EXPECT_EQ(other.DataModul().dD.RecordCount(), 2u) << "only the first line of the journal result";
    EXPECT_EQ(other.GetData("Projekt"), "Kläranlage Nord");

    const std::string again = dir.File("again.gde");
    other.SaveData(again);
    // The calculation read back and saved under a new name reproduces the record, notes and
    // compressor files byte for byte.
    for (const char* ext : {".gde", ".gdx", ".vda"})
        EXPECT_EQ(Bytes(fs::path(again).replace_extension(ext).string()),
                  Bytes(fs::path(file).replace_extension(ext).string()))
            << ext;
    EXPECT_EQ(Bytes(dir.File("again.vda")), vda);
}

// Notes, compressors and daily values belong to the calculation they were read with.
TEST_F(A131Session, MissingCompanionsLeaveTheirContentEmpty)
{
    // The session reads its own saved calculation, so it holds one compressor and two daily rows
    // before the bare file is read.
    session.ReadData(SaveWithCompanions(session, "first"));
    ASSERT_EQ(session.SelectedCompressors().RecordCount(), 1u);
    ASSERT_EQ(session.DataModul().dD.RecordCount(), 2u);

    TA131Session bare{dir.Folder().string()};
    bare.InitData();
    test::ModuleOf(bare).Data.F.Projekt.Set("Zweite Anlage");
    // Closed so the bare calculation is saved without compressor rows. The .gdx and .vda removed
    // next make both companions missing, and no .gdd was written.
    test::SelectedOf(bare).Close();
    const std::string second = dir.File("second.gde");
    bare.SaveData(second);
    for (const char* ext : {".gdx", ".vda"}) fs::remove(fs::path(second).replace_extension(ext));

    // An unsaved edit first, so the check at 297 shows that reading clears it.
    session.BeginEdit();
    session.EditDlgData().L[0].QD = 2000;
    session.CommitEdit();
    ASSERT_TRUE(session.DataChanges());

    session.ReadData(second);
    EXPECT_FALSE(session.DataChanges()) << "the record is the file's";
    EXPECT_EQ(session.GetData("Projekt"), "Zweite Anlage");
    EXPECT_EQ(session.Notes(), "");
    EXPECT_EQ(session.SelectedCompressors().RecordCount(), 0u);
    // The selected set stays open though empty, so data-set lookups still work.
    EXPECT_TRUE(session.SelectedCompressors().Active());
    EXPECT_EQ(session.DataModul().dD.RecordCount(), 0u);
    EXPECT_EQ(session.FileName(), second);
}

// What the session holds, to see that a refused file changed none of it.
struct TOpenState {
    std::string FileName;
    std::string Record;
    std::string WorkingCopy;
    std::string Notes;
    std::vector<std::string> Selected;
    std::vector<std::string> Daily;
    std::string Shown;  // the general data set, as the result pages see it
    bool operator==(const TOpenState&) const = default;
};

// The record and the working copy are compared as raw record bytes. The selected and daily sets
// are compared row by row, and of the general set only its first row; `front()` needs that set to
// have a row.
TOpenState StateOf(TA131Session& s)
{
    return {s.FileName(),        std::string(RecordBytes(s.Record())),
            std::string(RecordBytes(s.EditDlgData())), s.Notes(),
            Rows(test::SelectedOf(s)),          Rows(test::ModuleOf(s).dD),
            Rows(test::ModuleOf(s).d).front()};
}

// Reading `file` is refused, and the message says each of `said` and that nothing was opened.
void ExpectRefused(TA131Session& s, const std::string& file, std::initializer_list<std::string> said)
{
    // Only EUserError is caught: any other exception leaves the test and fails it, and no
    // exception at all is reported by ADD_FAILURE.
    try {
        s.ReadData(file);
        ADD_FAILURE() << "no error";
    } catch (const EUserError& e) {
        const std::string message = e.what();
        for (const std::string& part : said) EXPECT_NE(message.find(part), std::string::npos) << message;
        EXPECT_NE(message.find("nicht geöffnet"), std::string::npos) << message;
    }
}

// A file is read and checked whole before the calculation open changes: a companion that
// cannot be used refuses the file, naming the companion and why.
TEST_F(A131Session, FaultyCompanionRefusesTheFileAndChangesNothing)
{
    struct Case {
        const char* ext;
        std::string content;
        const char* message;  // what the report says beside the file's name
    };
    const Case cases[] = {
        {".vda", "no header, no table", "keine Verdichtertabelle"},
        {".vda", std::string("\x01\x00binary", 8), "keine Verdichtertabelle"},
        {".gdx", "Notizen ohne Format", "keine Notizen im RTF-Format"},
        {".gdx", SomeNotes.substr(0, 20), "unvollständig"},
        {".gdd", "{not json", "Betriebstagebuch"},
        {".gdd", "[{\"Id\":1,\"Qd\":1e300}]", "Datensatz 1: 1E300 ist kein gültiger Wert für Feld 'Qd'"},
        {".gdd", std::string(JournalResultLimit + 1, ' '), "ist größer als 2 MB"},
    };
    // A separate writer session saves the sound "plant" files, so the session under test can hold
    // a different calculation, "open", with its own notes, compressor, project and journal.
    TA131Session writer{dir.Folder().string()};
    writer.InitData();
    const std::string file = SaveWithCompanions(writer, "plant");
    test::NotesOf(session) = OtherNotes;
    Select(test::SelectedOf(session), 1, "Südwind", 50);
    test::ModuleOf(session).Data.F.Projekt.Set("Bisherige Anlage");
    session.SaveData(dir.File("open.gde"));
    ASSERT_TRUE(WriteFileAtomically(dir.File("open.gdd"), "[{\"Id\":9}]"));
    session.ReadData(dir.File("open.gde"));
    // Left uncommitted, so the working copy differs from the record, and the compared state shows
    // that a refused read touches neither.
    session.BeginEdit();
    session.EditDlgData().L[0].QD = 777;
    const TOpenState before = StateOf(session);
    // Each case spoils one companion of "plant", then writes its original bytes back, so every
    // case has exactly one faulty file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        const std::string bad = fs::path(file).replace_extension(c.ext).string();
        const std::string good = Bytes(bad);
        ASSERT_TRUE(WriteFileAtomically(bad, c.content));
        // The message must name the spoiled companion's path, not only the record file.
        ExpectRefused(session, file, {bad, c.message});
        EXPECT_EQ(StateOf(session), before);
        ASSERT_TRUE(WriteFileAtomically(bad, good));
    }
    // With every companion restored, the same read succeeds and replaces the calculation.
    session.ReadData(file);
    EXPECT_EQ(session.GetData("Projekt"), "Kläranlage Nord") << "sound again, the file opens";
}

// A folder, pipe or device in place of the record, the notes or the journal result refuses the
// file, naming it, and is never opened: opening a pipe wakes the program writing into it,
// opening a device may act on it.
TEST_F(A131Session, WhatIsNoFileInPlaceOfAFileOfTheCalculationIsRefusedUnopened)
{
    TA131Session writer{dir.Folder().string()};
    writer.InitData();
    const std::string file = SaveWithCompanions(writer, "plant");
    session.SaveData(dir.File("open.gde"));
    session.ReadData(dir.File("open.gde"));
    const TOpenState before = StateOf(session);
    // For each of the record, the notes and the journal result, each kind of non-file is put in
    // its place. Kinds the system cannot make are skipped, and a system that cannot watch opens
    // skips the whole test.
    for (const char* ext : {".gde", ".gdx", ".gdd"}) {
        const std::string node = fs::path(file).replace_extension(ext).string();
        const std::string good = Bytes(node);
        for (const test::TNoFile what : test::NoFiles) {
            SCOPED_TRACE(std::string(ext) + " " + std::string(test::NoFileKind(what)));
            if (!test::MakeNoFile(node, what)) continue;
            const test::TOpenWatch watch(node);
            if (!watch.Watching()) GTEST_SKIP() << "the system watches no files";
            // The message quotes the node's path and its kind; for any other wording the refusal
            // does not count.
            ExpectRefused(session, file, {"'" + node + "' ist " + std::string(test::NoFileKind(what)) +
                                          " und keine Datei; es wird nicht gelesen."});
            EXPECT_FALSE(watch.Opened());
            EXPECT_EQ(StateOf(session), before);
        }
        // Removes the last non-file made and writes the original bytes back before the next
        // extension is tried.
        fs::remove(node);
        ASSERT_TRUE(WriteFileAtomically(node, good));
    }
    session.ReadData(file);
    EXPECT_EQ(session.GetData("Projekt"), "Kläranlage Nord");
}

// Short, missing and unsound records: nothing changes, and the message names the file and why.
TEST_F(A131Session, UnreadableOrUnsoundCalculationChangesNothing)
{
    const std::string first = SaveWithCompanions(session, "first");
    session.ReadData(first);
    const TOpenState before = StateOf(session);
    // A copy of the sound record with one value no plant reaches. The message counts load cases
    // from 1, so index 2 is reported as "Lastfall 3".
    TData unsound = session.Record();
    unsound.L[2].QD = 1e100;
    struct Case {
        std::string name;
        std::optional<std::string> bytes;  // none: the file is missing
        const char* why;
    };
    // The short case writes 100 bytes, and the message gives that size beside the one a record
    // has. The missing case writes nothing, because its `bytes` is empty.
    const Case cases[] = {
        {"short.gde", std::string(100, '\1'), "enthält 100 statt 13168 Bytes"},
        {"missing.gde", std::nullopt, "konnte nicht gelesen werden"},
        {"unsound.gde", std::string(RecordBytes(unsound)), "'QD' (Lastfall 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(c.name);
        if (c.bytes) {
            ASSERT_TRUE(WriteFileAtomically(file, *c.bytes));
        }
        // A sound notes file beside each record, so only the record itself causes the refusal.
        ASSERT_TRUE(WriteFileAtomically(fs::path(file).replace_extension(".gdx").string(), OtherNotes));
        ExpectRefused(session, file, {file, c.why});
        EXPECT_EQ(StateOf(session), before);
    }
}

// A calculation saved under a companion's name keeps its record.
TEST_F(A131Session, CompanionNeverOverwritesTheCalculation)
{
    // Each name equals the companion the save would write beside it. The record is kept, and that
    // companion's content is lost on reading back: the notes for ".gdx", the compressors for
    // ".vda".
    for (const char* ext : {".gdx", ".vda"}) {
        SCOPED_TRACE(ext);
        test::NotesOf(session) = SomeNotes;
        Select(test::SelectedOf(session), 7, "Nordwind", 123.4);
        const std::string file = dir.File(std::string("plant") + ext);
        session.SaveData(file);
        EXPECT_EQ(Bytes(file), std::string(RecordBytes(session.Record())));
        session.ReadData(file);
        EXPECT_EQ(session.Notes(), std::string(ext) == ".gdx" ? "" : SomeNotes);
        EXPECT_EQ(session.SelectedCompressors().RecordCount(), std::string(ext) == ".vda" ? 0u : 1u);
    }
}

// The calculation is saved as a whole: a file that cannot be written leaves every file as it
// was, and the message names that file.
TEST_F(A131Session, FailedSaveRaisesAndKeepsEveryFile)
{
    const std::string file = SaveWithCompanions(session, "plant");
    // The bytes of all four files of the calculation, compared before and after each failed save.
    const auto saved = [&] {
        std::vector<std::string> bytes;
        for (const char* ext : {".gde", ".gdj", ".gdx", ".vda"})
            bytes.push_back(Bytes(fs::path(file).replace_extension(ext).string()));
        return bytes;
    };
    const std::vector<std::string> before = saved();

    struct Case {
        const char* blocked;
        bool readOnly;  // else a folder takes the file's place
    };
    // The record is read-only, or a folder replaces one companion, or the .gdj is read-only. Each
    // case blocks exactly one file.
    for (const Case& c : {Case{".gde", true}, Case{".gdj", false}, Case{".gdx", false}, Case{".vda", false},
                          Case{".gdj", true}}) {
        SCOPED_TRACE(c.blocked);
        // Project and notes changed, so a successful save would rewrite the record and the notes.
        session.BeginEdit();
        session.EditDlgData().F.Projekt.Set(std::string("Umbau ") + c.blocked);
        session.CommitEdit();
        test::NotesOf(session) = OtherNotes;
        ASSERT_TRUE(session.DataChanges());

        const std::string blocked = fs::path(file).replace_extension(c.blocked).string();
        const std::string kept = Bytes(blocked);
        if (c.readOnly) {
            fs::permissions(blocked, fs::perms::owner_read);
        } else {
            fs::remove(blocked);
            fs::create_directory(blocked);
        }
        // Blocking and restoring the files here is no other program's save to ask about.
        test::AcceptFilesAsTheyAre(session, file);
        try {
            session.SaveData(file);
            ADD_FAILURE() << "no error";
        } catch (const EUserError& e) {
            // The message names the blocked file and that the calculation was not saved under its
            // name.
            EXPECT_NE(std::string(e.what()).find("'" + blocked + "'"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("nicht in '" + file + "' gespeichert"), std::string::npos)
                << e.what();
        }
        // The failed save leaves the changes unsaved.
        EXPECT_TRUE(session.DataChanges());
        if (c.readOnly) {
            fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_write);
        } else {
            fs::remove_all(blocked);
            ASSERT_TRUE(WriteFileAtomically(blocked, kept));
        }
        // Every file keeps its earlier bytes, so no file was written before the blocked one
        // failed.
        EXPECT_EQ(saved(), before);
    }
    // With every block removed, the save succeeds, clears the unsaved state and changes the files.
    test::AcceptFilesAsTheyAre(session, file);
    session.SaveData(file);
    EXPECT_FALSE(session.DataChanges());
    EXPECT_NE(saved(), before);
}

TEST_F(A131Session, CommitRecalculatesOnlyAChangedWorkingCopy)
{
    TData& data = test::ModuleOf(session).Data;
    data.L[0].QD = 1000;
    // A result the calculation would overwrite shows whether it ran.
    data.L[0].TSBB = -1;

    session.BeginEdit();
    // BeginEdit copies the record into the working copy.
    EXPECT_TRUE(SameRecord(session.DlgData(), data));
    // An unchanged commit neither calculates, since TSBB keeps -1, nor marks a change.
    session.CommitEdit();
    EXPECT_FALSE(session.DataChanges());
    EXPECT_EQ(data.L[0].TSBB, -1);

    session.BeginEdit();
    session.EditDlgData().L[0].QD = 2000;
    session.CommitEdit();
    EXPECT_TRUE(session.DataChanges());
    EXPECT_EQ(data.L[0].QD, 2000);
    EXPECT_NE(data.L[0].TSBB, -1);
    // Puts the cursor of the load-case set on its first row, so "QD" reads load case 0.
    test::ModuleOf(session).dL.First();
    EXPECT_EQ(session.GetData("QD"), "2000") << "the data sets show the new record";

    // An unchanged edit after an unsaved one keeps the change to be saved.
    session.BeginEdit();
    session.CommitEdit();
    EXPECT_TRUE(session.DataChanges());
}

// Stored aeration results always belong to the stored loads.
TEST_F(A131Session, CommitRecalculatesTheAerationOfTheScope)
{
    // One compressor whose QLV of -1 the aeration would replace, and aerators to balance it
    // against.
    Select(test::SelectedOf(session), 1, "Nordwind", -1);
    TData& data = test::ModuleOf(session).Data;
    data.A.nBel = 100;
    data.F.Modus |= modus::Aeration;
    session.BeginEdit();
    // Calculate in the working copy first, so the stored record holds aeration results before the
    // loads change.
    session.Calculate();
    session.CommitEdit();
    const double before = data.L[loadcase::MaxOxygenDemand].cs;

    session.BeginEdit();
    session.EditDlgData().L[0].QD *= 2;
    session.CommitEdit();
    // The record after the commit, recalculated in the working copy, must come out the same. That
    // holds only if the commit has already recalculated the aeration for the doubled load.
    TData expected = data;
    session.EditDlgData() = data;
    session.Calculate();
    EXPECT_TRUE(SameRecord(session.DlgData(), expected)) << "recalculating changes nothing more";
    EXPECT_GT(before, 0);
}

// An aeration that cannot be computed is reported; the edited inputs are kept.
TEST_F(A131Session, CommitKeepsTheInputsWhenTheAerationFails)
{
    // The failing aeration is set up in the stored record, and only the project is edited, so the
    // failure comes from the commit's recalculation.
    TData& data = test::ModuleOf(session).Data;
    data.F.Modus |= modus::Aeration;
    data.L[loadcase::MaxOxygenDemand].Flags |= lcflags::Active;
    data.L[loadcase::MaxOxygenDemand].Alpha = 0.6;
    data.L[loadcase::MaxOxygenDemand].T = 10;
    data.P.fTheta = 0;  // 0 to a negative power
    session.BeginEdit();
    session.EditDlgData().F.Projekt.Set("Neu");
    try {
        session.CommitEdit();
        ADD_FAILURE() << "the fault is reported";
    } catch (const EArithmetic& fault) {
        // The step that failed, in German.
        const std::string expected = FormatText(texts::session::CalculationStepFailed,
                                                {texts::session::StepAeration, ""});
        // The fault's text begins with the step template for the aeration step, filled with an
        // empty second part.
        EXPECT_TRUE(std::string(fault.what()).starts_with(expected)) << fault.what();
    }
    // Despite the fault, the edited input is in the record and in the data sets, and unsaved.
    EXPECT_EQ(data.F.Projekt.Get(), "Neu");
    EXPECT_EQ(session.GetData("Projekt"), "Neu");
    EXPECT_TRUE(session.DataChanges());
}

// Which records say that their results belong partly to earlier inputs: the one a calculation
// failed on, also when put back; not a new one, nor one calculated afterwards.
TEST_F(A131Session, AFailedCalculationIsHeldUntilOneSucceeds)
{
    // With this parameter at 0, the load-case step divides by zero on commit; ResultFault holds
    // the formatted step text.
    test::ModuleOf(session).Data.P.fCSB_oTS = 0;  // no inflow can be prepared
    session.BeginEdit();
    session.EditDlgData().L[0].CCSBzb += 100;
    EXPECT_THROW(session.CommitEdit(), EArithmetic);
    const std::string fault = FormatText(texts::session::CalculationStepFailed,
                                         {texts::session::StepLoadCases, texts::arithmetic::ZeroDivide});
    EXPECT_EQ(session.ResultFault(), fault);

    // A snapshot keeps the fault, InitData clears it, and PutBack brings it back with the record.
    const auto kept = session.TakeSnapshot();
    session.InitData();
    EXPECT_EQ(session.ResultFault(), std::nullopt);
    session.PutBack(*kept);
    EXPECT_EQ(session.ResultFault(), fault);

    TParam corrected = session.Record().P;
    corrected.fCSB_oTS = 1.6;
    // Corrected parameters alone keep the fault. An unchanged commit after them clears it, because
    // the calculation now succeeds.
    session.SetParams(corrected, false);
    EXPECT_EQ(session.ResultFault(), fault) << "parameters alone calculate nothing";
    session.BeginEdit();
    session.CommitEdit();  // OK without a change
    EXPECT_EQ(session.ResultFault(), std::nullopt);
}

TEST_F(A131Session, NotesChangedAreUnsavedChanges)
{

    // A new calculation has empty notes, so setting empty notes is no change.
    session.SetNotes("");
    EXPECT_FALSE(session.DataChanges());
    session.SetNotes(SomeNotes);
    EXPECT_TRUE(session.DataChanges());
    session.SaveData(dir.File("plant.gde"));
    // After the save the same notes are no change.
    session.SetNotes(SomeNotes);
    EXPECT_FALSE(session.DataChanges());
    session.SetNotes("");
    session.SaveData(dir.File("empty.gde"));
    // Empty notes are still saved as an RTF document, which reads back as an empty one.
    EXPECT_TRUE(Bytes(dir.File("empty.gdx")).starts_with("{\\rtf1")) << "empty notes are RTF too";
    session.ReadData(dir.File("empty.gde"));
    EXPECT_EQ(ReadRtf(session.Notes()).Document, TRtfDocument{});
}

TEST_F(A131Session, CheckTopicsUseTheStoredRecordAndTheCurrentLoadCase)
{
    // The stored record has load case 2 out of range, plus a stabilisation and a primary clarifier
    // for the VE topic.
    TData& data = test::ModuleOf(session).Data;
    data.L[2].T = 30;  // outside the temperature range
    data.F.RZ |= rz::Stabilisation;
    data.F.VE |= ve::PrimaryClarifier;
    session.BeginEdit();
    // The working copy holds a sound temperature, and shown load case 2 is what the topics must
    // use.
    session.EditDlgData().L[2].T = 12;  // the working copy does not count
    session.SetShownLoadCase(2);

    // The expected lines are built by CheckTopic from the stored record and load case 2, one code
    // after another.
    const auto linesOf = [&](const Lines& codes) {
        Lines expected;
        for (const std::string& code : codes) CheckTopic(code, data, 2, expected);
        return expected;
    };
    // The T code must give a finding, or the cases below could pass with no output at all.
    ASSERT_FALSE(linesOf({"T"}).empty());

    struct Case {
        Lines in;
        Lines codes;
    };
    const Case cases[] = {
        {{"SF"}, {}},
        {{"*"}, {"*"}},
        {{"T;VE", " \r\n", ""}, {"T", "VE"}},
        {{"T;;VE "}, {"T", "VE"}},
        {{"T", "VE"}, {}},  // a line break inside is part of the code
        {{}, {}},
    };
    // CheckTopics replaces the given lines with the findings of the codes it finds in them. It
    // returns true exactly when it leaves lines.
    for (const Case& c : cases) {
        Lines lines = c.in;
        const bool any = session.CheckTopics(lines);
        EXPECT_EQ(lines, linesOf(c.codes)) << ::testing::PrintToString(c.in);
        EXPECT_EQ(any, !lines.empty());
    }
}

TEST_F(A131Session, GetDataWalksTheRowsFromWhereTheCursorStands)
{
    TData& data = test::ModuleOf(session).Data;
    // Load cases 0 to 2 get QD 100, 200 and 300, copied into the data sets with the cursor on the
    // first row.
    for (int i = 0; i < 3; ++i) data.L[i].QD = 100.0 * (i + 1);
    test::ModuleOf(session).DataToSet();
    test::ModuleOf(session).dL.First();

    // "#1" moves the cursor one row on from where it stands, and the cursor stays there. Row 0
    // gives 200 and leaves the cursor on row 1; the next "#1" gives 300, and plain "QD" then reads
    // row 2. Names match in any case.
    EXPECT_EQ(session.GetData("QD#1"), "200");
    EXPECT_EQ(session.GetData("qd#1"), "300");
    EXPECT_EQ(session.GetData("QD"), "300");
    EXPECT_EQ(session.GetData("QD#9"), "300") << "an offset past the rows stays";
    EXPECT_EQ(session.GetData("Keins"), "");
    EXPECT_EQ(session.GetData("Temp"), "") << "no daily values";
    // A missing, non-numeric or negative offset gives an empty result, not a row.
    for (const char* noRow : {"QD#x", "QD#", "#", "QD#-1"}) EXPECT_EQ(session.GetData(noRow), "") << noRow;

    Select(test::SelectedOf(session), 7, "Nordwind", 123.4);
    // Fields of the selected compressors are found by name too.
    EXPECT_EQ(session.GetData("Hersteller"), "Nordwind");
    session.SaveData(dir.File("plant.gde"));
    EXPECT_EQ(session.GetData("Hersteller"), "Nordwind") << "still there after the save";
}

TEST_F(A131Session, DataSetsAndFieldNamesInSearchOrder)
{
    // The sets in the order names are searched. The name list holds every field of every set, in
    // that order, from d's first field to "EtaFU".
    const std::vector<TDataSet*>& sets = session.DataSets();
    const std::vector<std::string> names = {"d", "dL", "dP", "dX", "dD", "dF", "dG"};
    ASSERT_EQ(sets.size(), names.size());
    std::size_t fields = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i]->Name(), names[i]);
        fields += sets[i]->FieldCount();
    }
    ASSERT_EQ(session.VarNames().size(), fields);
    EXPECT_EQ(session.VarNames().front(), session.DataModul().d.Fields(0).FieldName());
    EXPECT_EQ(session.VarNames().back(), "EtaFU");
}

TEST_F(A131Session, CalculateAddsTheAerationWhenTheScopeHasIt)
{
    Select(test::SelectedOf(session), 1, "Nordwind", -1);
    test::ModuleOf(session).Data.A.nBel = 100;  // aerators to balance the compressor against
    session.BeginEdit();
    const TData start = session.DlgData();

    // CalcAll alone on the same start; without aeration mode, Calculate must give exactly this and
    // leave the compressor's QLV at -1.
    TData plain = start;
    CalcAll(plain);
    session.Calculate();
    EXPECT_TRUE(SameRecord(session.DlgData(), plain));
    EXPECT_EQ(session.SelectedCompressors().FieldByName("QLV").AsFloatAt(0), -1);

    session.EditDlgData() = start;
    // With aeration mode the result differs, the oxygen load case gets cs, and the compressor's
    // QLV is set. The stored record stays as it was.
    session.EditDlgData().F.Modus |= modus::Aeration;
    session.Calculate();
    EXPECT_FALSE(SameRecord(session.DlgData(), plain));
    EXPECT_GT(session.DlgData().L[loadcase::MaxOxygenDemand].cs, 0);
    EXPECT_NE(session.SelectedCompressors().FieldByName("QLV").AsFloatAt(0), -1);
    EXPECT_TRUE(SameRecord(session.Record(), start)) << "only the working copy";
}

TEST_F(A131Session, InitDataReadsTheTemplateFolder)
{
    // No catalogue in the folder yet, so the catalogue set has no fields.
    EXPECT_EQ(session.DataModul().g.FieldCount(), 0u);
    fs::copy_file(fs::path(TOLVAR_TEMPLATES) / "comp1.dat", dir.File("comp1.dat"));
    session.InitData();
    const std::size_t catalogue = test::ModuleOf(session).g.RecordCount();
    EXPECT_GT(catalogue, 1u);
    EXPECT_NE(session.DataModul().g.FindField("Q0"), nullptr);

    TData defaults = test::ModuleOf(session).DataTpl;
    defaults.P.Yh = 0.5;
    // A defaults file whose only difference is Yh 0.5.
    ASSERT_TRUE(WriteFileAtomically(dir.File("Tolvar4.gdv"), RecordBytes(defaults)));
    // The catalogue file is removed, and compressors, notes, daily values and a working-copy edit
    // are added, to see what the next InitData resets.
    fs::remove(dir.File("comp1.dat"));
    Select(test::SelectedOf(session), 1, "Nordwind", 0);
    test::NotesOf(session) = SomeNotes;
    ASSERT_TRUE(test::ModuleOf(session).ParseDD("[{\"Id\":1}]"));
    session.BeginEdit();
    session.EditDlgData().P.Yh = 0.9;

    session.InitData();
    EXPECT_EQ(session.Record().P.Yh, 0.5);
    EXPECT_EQ(session.DataModul().g.RecordCount(), catalogue) << "no catalogue file: the old one stays";
    // InitData leaves the working copy alone.
    EXPECT_EQ(session.DlgData().P.Yh, 0.9);
    EXPECT_EQ(session.Notes(), "") << "a new calculation";
    EXPECT_EQ(session.SelectedCompressors().RecordCount(), 0u);
    EXPECT_EQ(session.DataModul().dD.RecordCount(), 0u);

    // A catalogue file that cannot be read makes InitData raise, after it has read the defaults.
    ASSERT_TRUE(WriteFileAtomically(dir.File("comp1.dat"), "kein Katalog"));
    EXPECT_THROW(session.InitData(), EUserError);
    EXPECT_EQ(session.Record().P.Yh, 0.5) << "the defaults are read all the same";
}

// The field-name list is written when the session is made; a list that cannot be written is
// told by the first InitData, naming the file and why. What is no file in its place is neither
// opened nor written through.
TEST_F(A131Session, AFieldNameListThatCannotBeWrittenIsToldOnce)
{
    const std::string list = dir.File("KV_FNam.txt");
    for (const test::TWriteFailure failure : test::WriteFailures) {
        if (!test::MakeWriteFailure(list, failure)) continue;
        const std::string reason = test::WriteFailureReason(list, failure);
        SCOPED_TRACE(reason);
        const test::TOpenWatch watch(list);
        if (!watch.Watching()) GTEST_SKIP() << "the system watches no files";
        // Built only inside the failure scope, so the write failure applies to the construction's
        // writing of the list and not to InitData.
        std::optional<TA131Session> s;
        {
            const test::TFailureScope scope(failure);
            s.emplace(dir.Folder().string());
        }
        // The first InitData reports the failure's reason, and a second reports nothing.
        EXPECT_EQ(test::Refusal([&] { s->InitData(); }), reason);
        EXPECT_EQ(test::Refusal([&] { s->InitData(); }), "") << "told once";
        // For a non-file in the list's place, the watch shows it was never opened; in every case
        // the failure is left as made.
        if (test::NoFileOf(failure)) {
            EXPECT_FALSE(watch.Opened());
        }
        EXPECT_TRUE(test::FailureKept(list, failure));
    }
}

TEST_F(A131Session, InitDataReadsTheAeratorCatalogueAndKeepsItsProblemForTheWindow)
{
    // With no aerator file in the folder, the table is empty and a message naming the file waits
    // to be taken.
    TAeratorCatalogue& aerators = session.EditAerators();
    EXPECT_TRUE(aerators.Table().IsEmpty());
    EXPECT_EQ(aerators.FileName(), dir.File("diffair.csv"));
    const auto missing = aerators.TakeReadMessage();
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("diffair.csv"), std::string::npos) << *missing;

    // Read before the compressor catalogue, which cannot stop it.
    fs::copy_file(fs::path(TOLVAR_TEMPLATES) / "diffair.csv", dir.File("diffair.csv"));
    ASSERT_TRUE(WriteFileAtomically(dir.File("comp1.dat"), "kein Katalog"));
    // InitData raises for the bad compressor catalogue, yet the aerator table equals the file
    // loaded directly, and no message is left.
    EXPECT_THROW(session.InitData(), EUserError);
    TDataSet shipped("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(shipped, dir.File("diffair.csv")));
    EXPECT_EQ(Rows(aerators.Table()), Rows(shipped));
    EXPECT_FALSE(aerators.TakeReadMessage());
}

TEST_F(A131Session, JournalResultReplacesTheDailyValues)
{
    TDataSet& dD = test::ModuleOf(session).dD;
    // One row before, to show that reading replaces the rows rather than appending to them.
    ASSERT_TRUE(test::ModuleOf(session).ParseDD("[{\"Id\":99}]"));
    const std::string result = dir.File("Anlage.gdd");
    ASSERT_TRUE(WriteFileAtomically(result, Journal));
    ASSERT_TRUE(session.ReadJournalResult(result));
    ASSERT_EQ(dD.RecordCount(), 2u) << "the rows before are gone";
    EXPECT_EQ(dD.FieldByName("Id").AsIntegerAt(0), 1);
    EXPECT_EQ(dD.FieldByName("Temp").AsFloatAt(1), 14);

    const std::vector<std::string> kept = Rows(dD);
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
    } failures[] = {
        {"no result", std::nullopt},
        {"cut short", "[{\"Id\":5},{\"Id\""},
        {"no JSON", "Fehler\r\n[{\"Id\":5}]"},
    };
    // A missing, truncated or non-JSON result returns false and leaves the daily rows as they
    // were.
    for (const auto& failure : failures) {
        const std::string file = dir.File(std::string(failure.what) + ".gdd");
        if (failure.bytes) {
            ASSERT_TRUE(WriteFileAtomically(file, *failure.bytes));
        }
        EXPECT_FALSE(session.ReadJournalResult(file)) << failure.what;
        EXPECT_EQ(Rows(dD), kept) << failure.what;
    }

    // 100 MB of rows took 3 GB; a number no plant reaches went into the load case's inputs.
    const struct {
        std::string bytes;
        std::string said;
    } refused[] = {
        {std::string(JournalResultLimit, ' ') + "[{\"Id\":5}]", "' wird nicht gelesen: sie ist größer als 2 MB"},
        {"[{\"Id\":5},{\"Id\":6,\"Qd\":1.2e18}]\r\n",
         "' wurde nicht übernommen (Zeile 1, Datensatz 2: 1,2E18 ist kein gültiger Wert für Feld 'Qd'"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.said);
        ASSERT_TRUE(WriteFileAtomically(result, r.bytes));
        try {
            (void)session.ReadJournalResult(result);
            ADD_FAILURE() << "read";
        } catch (const EUserError& e) {
            // The message holds the result's path directly followed by the reason.
            EXPECT_NE(std::string(e.what()).find(result + r.said), std::string::npos) << e.what();
        }
        EXPECT_EQ(Rows(dD), kept);
    }
    // A result of the largest size is still read.
    ASSERT_TRUE(WriteFileAtomically(result, R"([{"Id":5}])" + std::string(JournalResultLimit - 10, ' ')));
    ASSERT_TRUE(session.ReadJournalResult(result));
    EXPECT_EQ(dD.RecordCount(), 1u);
}

TEST_F(A131Session, ParametersAsDefaultsRewriteTheDefaultsFile)
{
    TParam params = session.Record().P;
    // The record's own parameters set again are no change.
    session.SetParams(params, false);
    EXPECT_FALSE(session.DataChanges()) << "the same parameters";
    params.Yh = 0.6;
    // Without `true` only the record takes them; the defaults template and the defaults file stay
    // untouched.
    session.SetParams(params, false);
    EXPECT_EQ(session.Record().P.Yh, 0.6);
    EXPECT_NE(session.DataModul().DataTpl.P.Yh, 0.6);
    EXPECT_FALSE(FileExists(dir.File("Tolvar4.gdv")));

    params.Yh = 0.55;
    // With `true` the template takes them too, and the defaults file holds exactly the template's
    // record bytes.
    session.SetParams(params, true);
    EXPECT_EQ(session.DataModul().DataTpl.P.Yh, 0.55);
    EXPECT_EQ(Bytes(dir.File("Tolvar4.gdv")), std::string(RecordBytes(session.DataModul().DataTpl)));
    EXPECT_TRUE(session.DataChanges());

    fs::remove(dir.File("Tolvar4.gdv"));
    // A folder in place of the defaults file makes the write fail, and SetParams raises.
    fs::create_directory(dir.File("Tolvar4.gdv"));
    EXPECT_THROW(session.SetParams(params, true), EUserError);
}

TEST_F(A131Session, PushAndPopCarryTheRecord)
{
    // PushData writes the record to the stream, and PopData replaces the record with what it reads
    // back.
    test::ModuleOf(session).Data.L[0].QD = 4321;
    TMemoryStream stream;
    session.PushData(stream);
    test::ModuleOf(session).Data.L[0].QD = 1;
    session.PopData(stream);
    EXPECT_EQ(session.Record().L[0].QD, 4321);
}

TEST_F(A131Session, ImportFindsTheFieldsWithoutAMapOfItsOwn)
{
    const std::string file = dir.File("werte.txt");
    // "QD#1" addresses the load-case row one on from the first. The unknown name "XYZ" does not
    // make Import fail.
    ASSERT_TRUE(WriteFileAtomically(file, "QD#1;1200\r\nXYZ;1\r\n"));
    test::ModuleOf(session).DataToSet();  // as after opening a calculation
    // The data sets already hold the record, so copying them back is no change.
    session.SetToData();
    EXPECT_FALSE(session.DataChanges()) << "the data sets held the record";
    // Import writes into the data sets, and the record takes the value only with the following
    // SetToData; QD#1 lands in L[1].
    EXPECT_TRUE(session.Import(file));
    session.SetToData();
    EXPECT_EQ(session.Record().L[1].QD, 1200);
    EXPECT_TRUE(session.DataChanges());

    ASSERT_TRUE(WriteFileAtomically(file, "QD#x;1\r\n"));
    // An unreadable number raises; a missing file returns false instead.
    EXPECT_THROW((void)session.Import(file), EUserError);
    EXPECT_FALSE(session.Import(dir.File("fehlt.txt")));
}

// Taken, such a number stayed in the record, and the save refused the work of the session.
TEST_F(A131Session, AnImportedNumberThatNoPlantReachesIsRefusedAtItsLine)
{
    const std::string file = dir.File("werte.txt");
    test::ModuleOf(session).DataToSet();
    const TData before = session.Record();
    for (const char* line : {"QD;1e300", "QD;1,2e18"}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(WriteFileAtomically(file, std::string("T;11\r\n") + line + "\r\n"));
        try {
            (void)session.Import(file);
            ADD_FAILURE() << "imported";
        } catch (const EUserError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Zeile 2 der Importdatei '" + file + "' wurde nicht übernommen (Feld 'QD')", 0), 0u)
                << e.what();
        }
        EXPECT_TRUE(SameRecord(session.Record(), before));
        EXPECT_FALSE(session.DataChanges());
    }
    // Nothing of the refused import reached the record, so saving succeeds.
    EXPECT_NO_THROW(session.SaveData(dir.File("anlage.gde")));
}

// The selected compressors are no part of the working copy: a change of a compressor's
// settings is unsaved at once, one that changes nothing is not.
TEST_F(A131Session, CompressorSettingsChangedAreUnsavedChanges)
{
    session.AddCompressor();
    session.SaveData(dir.File("plant.gde"));
    // The settings as saved; setting them again is no change, and a changed speed is unsaved
    // without any edit or commit.
    const TCompressorSettings stored = CompressorSettings(test::SelectedOf(session));
    session.SetCompressor(stored);
    EXPECT_FALSE(session.DataChanges());
    session.SetCompressor({stored.n + 100, stored.EtaMot, stored.EtaFU});
    EXPECT_TRUE(session.DataChanges());
    EXPECT_EQ(CompressorSettings(session.SelectedCompressors()).n, stored.n + 100);
}

// Result pages show as many compressor rows as the record's count says, so the count follows
// the selected rows wherever either changes. Each case starts from the large example (three
// compressors, aerated) or from a new calculation, with the shipped compressor catalogue.
TEST_F(A131Session, TheRecordCountsTheSelectedCompressors)
{
    fs::copy_file(fs::path(TOLVAR_TEMPLATES) / "comp1.dat", dir.File("comp1.dat"));
    const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
    const std::string file = dir.File("anlage.gde");
    // Copies the example's record and compressor file over "anlage" before reading, so every case
    // starts from the example's three compressors, whatever earlier cases wrote.
    const auto open = [&](TA131Session& s) {
        for (const char* ext : {".gde", ".vda"})
            fs::copy_file(fs::path(example).replace_extension(ext),
                          fs::path(file).replace_extension(ext), fs::copy_options::overwrite_existing);
        s.ReadData(file);
    };
    const auto companion = [&](const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomically(fs::path(file).replace_extension(".vda").string(), bytes));
    };
    // Opens an edit with aeration and no aerators, and leaves it open for the case to go on.
    const auto withoutAerators = [](TA131Session& s) {
        s.BeginEdit();
        s.EditDlgData().F.Modus |= modus::Aeration;
        s.EditDlgData().A.nBel = 0;
    };
    struct Case {
        const char* what;
        std::function<void(TA131Session&)> act;
        std::size_t rows;
        bool unsaved;
    };
    // Each case runs in a fresh session started with InitData, so a case without `open` starts
    // from a new calculation.
    const Case cases[] = {
        {"opened with its compressors", open, 3, false},
        {"opened without its compressor file",
         [&](TA131Session& s) {
             open(s);
             fs::remove(fs::path(file).replace_extension(".vda"));
             s.ReadData(file);
         },
         0, false},
        {"refused to open with a damaged compressor file",
         [&](TA131Session& s) {
             open(s);
             companion("\"ID\";\"Hersteller\"\r\n\"4");
             // The damaged compressor file refuses the read, so the three compressors of the
             // earlier open stay.
             EXPECT_THROW(s.ReadData(file), EUserError);
         },
         3, false},
        {"opened with the compressor file of another calculation",
         [&](TA131Session& s) {
             open(s);
             const auto other = test::ReadFileBytes(
                 fs::path(TOLVAR_EXAMPLES).append("Beispiel_Schlammstabilisierung.vda").string());
             companion(other.value_or(""));
             s.ReadData(file);
         },
         2, false},
        {"compressor added within an edit",
         [&](TA131Session& s) {
             open(s);
             s.BeginEdit();
             s.AddCompressor();
         },
         4, true},
        {"compressor deleted within an edit",
         [&](TA131Session& s) {
             open(s);
             s.BeginEdit();
             s.DeleteCompressor();
         },
         2, true},
        {"compressors added and deleted, edit cancelled",
         [&](TA131Session& s) {
             open(s);
             s.BeginEdit();
             s.AddCompressor();
             s.AddCompressor();
             s.DeleteCompressor();
             // Cancelling the edit takes back the compressors added and deleted within it.
             s.CancelEdit();
         },
         3, false},
        {"compressor added, OK; a cancel after it takes nothing back",
         [&](TA131Session& s) {
             open(s);
             s.BeginEdit();
             s.AddCompressor();
             s.CommitEdit();
             // After OK the edit is over, so the cancel has nothing to take back.
             s.CancelEdit();
         },
         4, true},
        {"compressor added without aerators, OK",
         [&](TA131Session& s) {
             open(s);
             withoutAerators(s);
             s.AddCompressor();
             s.Calculate();  // as the aeration pages do
             s.CommitEdit();
         },
         4, true},
        {"new calculation, compressor added without aerators, OK",
         [&](TA131Session& s) {
             withoutAerators(s);
             s.AddCompressor();
             s.Calculate();
             s.CommitEdit();
         },
         1, true},
        {"new calculation after one with compressors, from defaults that count some",
         [&](TA131Session& s) {
             open(s);
             // Defaults that count three compressors. The new calculation still counts 0, because
             // it has no selected rows; the file is removed so later cases start without it.
             ASSERT_TRUE(WriteFileAtomically(dir.File("Tolvar4.gdv"), RecordBytes(s.Record())));
             s.InitData();
             fs::remove(dir.File("Tolvar4.gdv"));
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TA131Session s{dir.Folder().string()};
        s.InitData();
        c.act(s);
        // The selected rows, the record, the working copy and the value the templates read must
        // all give the same count.
        EXPECT_EQ(s.SelectedCompressors().RecordCount(), c.rows);
        EXPECT_EQ(s.Record().A.VCount, static_cast<double>(c.rows));
        EXPECT_EQ(s.DlgData().A.VCount, static_cast<double>(c.rows));
        EXPECT_EQ(s.GetData("VCount"), std::to_string(c.rows)) << "what the templates read";
        EXPECT_EQ(s.DataChanges(), c.unsaved);
    }
}

// A calculation read with other compressors than those its record was balanced with (its
// compressor file missing or replaced) shows the air of those read, never of those gone.
TEST_F(A131Session, TheAirBalanceIsThatOfTheCompressorsRead)
{
    fs::copy_file(fs::path(TOLVAR_TEMPLATES) / "comp1.dat", dir.File("comp1.dat"));
    const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
    const std::string file = dir.File("anlage.gde");
    // Copies only the record, removes any compressor file, then places the named one if there is
    // one.
    const auto place = [&](const char* vda) {
        fs::copy_file(example, file, fs::copy_options::overwrite_existing);
        fs::remove(fs::path(file).replace_extension(".vda"));
        if (vda)
            fs::copy_file(fs::path(TOLVAR_EXAMPLES) / vda,
                          fs::path(file).replace_extension(".vda"));
    };
    const std::string stored = Bytes(example.string());
    struct Case {
        const char* vda;  // beside the record, none for a missing one
        std::size_t rows;
    };
    const Case cases[] = {
        {"Beispiel_20000_Denitrifikation.vda", 3},
        {nullptr, 0},
        {"Beispiel_Schlammstabilisierung.vda", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vda ? c.vda : "no compressor file");
        TA131Session s{dir.Folder().string()};
        s.InitData();
        // The calculation before has compressors of its own.
        s.ReadData(example.string());
        ASSERT_GT(s.Record().A.QLmax, 0);
        place(c.vda);
        s.ReadData(file);

        TDataSet& selected = test::SelectedOf(s);
        ASSERT_EQ(selected.RecordCount(), c.rows);
        double air = 0;
        for (selected.First(); !selected.Eof(); selected.Next())
            air += selected.FieldByName("QLV").AsFloat();
        // QLmax must be the sum of the read compressors' QLV, within a tolerance of 1e-6 × (1 +
        // air); it is 0 with no compressors.
        EXPECT_NEAR(s.Record().A.QLmax, air, 1e-6 * (1 + air));
        EXPECT_EQ(s.DataModul().dX.FieldByName("QLmax").AsFloat(), s.Record().A.QLmax)
            << "the data sets show it";
        EXPECT_EQ(s.Record().A.SOTRmax > 0, c.rows > 0);
        EXPECT_TRUE(SameRecord(s.DlgData(), s.Record()));
        EXPECT_FALSE(s.DataChanges()) << "reading is no edit";
        if (c.rows == 3) {
            // Read with its own compressors, the balanced record is unchanged from the file's
            // bytes.
            EXPECT_EQ(std::string(RecordBytes(s.Record())), stored) << "its own compressors";
        }
    }
}

// A new calculation begun and abandoned leaves the one held before whole, whatever was changed
// meanwhile: saving it then writes its notes and compressors as they were read.
TEST_F(A131Session, PutBackRestoresTheCalculationKept)
{
    const std::string file = SaveWithCompanions(session, "anlage");
    session.ReadData(file);
    session.SetShownLoadCase(2);
    session.BeginEdit();
    session.EditDlgData().L[0].QD = 3456;
    session.CommitEdit();
    session.BeginEdit();
    // The working copy differs from the record when the snapshot is taken, so the compared state
    // shows that PutBack restores it too.
    session.EditDlgData().L[1].QD = 789;  // typed, not yet ended with OK
    const TOpenState before = StateOf(session);
    ASSERT_TRUE(session.DataChanges());
    ASSERT_EQ(before.Daily.size(), 2u);
    const auto kept = session.TakeSnapshot();

    // A new calculation with its own edit, compressor, notes, shown load case and save, so every
    // part differs from the kept state.
    session.InitData();
    session.BeginEdit();
    session.EditDlgData().F.Projekt.Set("Neue Anlage");
    session.AddCompressor();
    session.SetNotes(OtherNotes);
    session.SetShownLoadCase(5);
    session.CommitEdit();
    session.SaveData(dir.File("neu.gde"));
    ASSERT_NE(StateOf(session), before);

    // PutBack restores the record, the working copy, the notes, the compressor and daily rows, the
    // data sets, the shown load case and the unsaved state.
    session.PutBack(*kept);
    EXPECT_EQ(StateOf(session), before);
    EXPECT_TRUE(session.DataChanges());
    EXPECT_EQ(session.ShownLoadCase(), 2);
    EXPECT_EQ(session.GetData("Projekt"), "Kläranlage Nord") << "the data sets show the record";
    EXPECT_EQ(session.Record().A.VCount, 1.0);

    // What is saved now is the calculation kept.
    session.SaveData(dir.File("again.gde"));
    for (const char* ext : {".gdx", ".vda"})
        EXPECT_EQ(Bytes(dir.File(std::string("again") + ext)),
                  Bytes(dir.File(std::string("anlage") + ext)))
            << ext;
}

}  // namespace

// A value no plant reaches, typed in or computed, is not written: the file would not open.
TEST_F(A131Session, UnsoundRecordIsNotSaved)
{
    const std::string file = SaveWithCompanions(session, "plant");
    const std::string saved = Bytes(file);
    session.BeginEdit();
    session.EditDlgData().L[0].QD = 1e16;
    // Written straight into the record through the accessor, so no commit checks the value before
    // the save.
    test::ModuleOf(session).Data = session.DlgData();
    try {
        session.SaveData(file);
        ADD_FAILURE() << "saved";
    } catch (const EUserError& e) {
        // Named by its caption and page, as OK names it: the user cannot search for 'QD'.
        const std::string message = e.what();
        // The message names the file and the input by its caption and page, but never by the field
        // name 'QD'.
        EXPECT_NE(message.find(file), std::string::npos) << message;
        EXPECT_NE(message.find("Die Eingabe '...bei Trockenwetter"), std::string::npos) << message;
        EXPECT_NE(message.find("auf Seite "), std::string::npos) << message;
        EXPECT_EQ(message.find("'QD'"), std::string::npos) << message;
    }
    // The refused save leaves the file as it was.
    EXPECT_EQ(Bytes(file), saved);
}
