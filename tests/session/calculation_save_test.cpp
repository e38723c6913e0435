#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/a131_session_access.h"
#include "common/bytes_read.h"
#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/refusal.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "session/a131_session.h"
#include "session/companion_files.h"

using namespace tolvar;
namespace fs = std::filesystem;
using test::HiddenFiles;

namespace {

const char* const Extensions[] = {".gde", ".gdj", ".gdx", ".vda"};

// What a calculation holds in each of its files.
struct TState {
    const char* Project;
    const char* Notes;
    int Compressors;
};
const TState Old{"Alte Anlage", "{\\rtf1 Alte Notizen}", 1};
const TState New{"Neue Anlage", "{\\rtf1 Neue Notizen}", 2};

void Give(TA131Session& s, const TState& state)
{
    test::ModuleOf(s).Data.F.Projekt.Set(state.Project);
    test::ModuleOf(s).DataToSet();
    s.SetNotes(state.Notes);
    TDataSet& selected = test::SelectedOf(s);
    selected.Open();
    selected.EmptyDataSet();
    for (int id = 1; id <= state.Compressors; ++id) {
        selected.Append();
        selected.FieldByName("ID").SetAsInteger(id);
        selected.FieldByName("QLV").SetAsFloat(100.0 * id);
        selected.Post();
    }
}

bool Holds(TA131Session& s, const TState& state)
{
    return s.GetData("Projekt") == state.Project && s.Notes() == state.Notes &&
           s.SelectedCompressors().RecordCount() == static_cast<std::size_t>(state.Compressors);
}

std::vector<std::string> FilesOf(const std::string& calculation)
{
    std::vector<std::string> bytes;
    for (const char* ext : Extensions)
        bytes.push_back(test::ReadFileBytes(fs::path(calculation).replace_extension(ext).string()).value_or("-"));
    return bytes;
}

bool HasJournal(const fs::path& folder)
{
    for (const std::string& name : HiddenFiles(folder))
        if (name.ends_with("~journal")) return true;
    return false;
}

// The current folder of the program while it lives.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const fs::path& folder) : Before(fs::current_path()) { fs::current_path(folder); }
    ~TCurrentFolder() { fs::current_path(Before); }
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    fs::path Before;
};

// A probe that stops a write at its `stop`-th rename.
test::TProbeScope StopAtRename(int stop)
{
    return test::TProbeScope([stop, renames = 0](TFileOp op, const std::string&) mutable -> int {
        if (op == TFileOp::Rename && ++renames == stop) throw test::TKilled{};
        return 0;
    });
}

class CalculationSave : public ::testing::Test {
protected:
    // A session that opened the calculation in `folder`, which holds the old state, and now
    // holds the new one.
    std::string Prepare(const std::string& folder, TA131Session& s)
    {
        const std::string saved = dir.File("saved/anlage.gde");
        if (!fs::exists(saved)) {
            fs::create_directories(dir.File("saved"));
            TA131Session writer{dir.Folder().string()};
            writer.InitData();
            Give(writer, Old);
            writer.SaveData(saved);
        }
        fs::create_directories(dir.File(folder));
        const std::string file = dir.File(folder + "/anlage.gde");
        for (const char* ext : Extensions)
            fs::copy_file(fs::path(saved).replace_extension(ext), fs::path(file).replace_extension(ext));
        s.InitData();
        s.ReadData(file);
        Give(s, New);
        return file;
    }

    TempDir dir;
};

}  // namespace

// A save failed at any of its steps, or stopped there as by a crash: the files are the old
// set or the new set, never a mix, and the next open reads one of them whole. A failure is
// told, naming the calculation, and the changes stay unsaved. What a stopped save left beside
// the files goes with the next save.
TEST_F(CalculationSave, EveryStepFailedOrStoppedLeavesAWholeSet)
{
    std::vector<std::string> oldFiles, newFiles;
    std::size_t steps = 0;
    std::string staleTemp;
    {
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare("count", s);
        oldFiles = FilesOf(file);
        std::set<TFileOp> kinds;
        {
            const test::TStepLog log;
            s.SaveData(file);
            steps = log.Steps.size();
            for (const auto& [op, path] : log.Steps) {
                kinds.insert(op);
                if (op == TFileOp::Create && staleTemp.empty()) staleTemp = fs::path(path).filename();
            }
        }
        newFiles = FilesOf(file);
        EXPECT_EQ(kinds.size(), 8u) << "every kind of step";
        for (std::size_t i = 0; i < oldFiles.size(); ++i) EXPECT_NE(oldFiles[i], newFiles[i]) << Extensions[i];
    }
    // A temporary file of the calculation left by an earlier crash, so that its removal is a
    // step of each save too.
    staleTemp.replace(staleTemp.size() - 8, 8, "0badf00d");

    bool sawOld = false, sawNew = false;
    for (std::size_t n = 1; n <= steps + 1; ++n) {
        for (const bool kill : {false, true}) {
            const std::string folder = "run" + std::to_string(n) + (kill ? "k" : "e");
            SCOPED_TRACE(folder);
            TA131Session s{dir.Folder().string()};
            const std::string file = Prepare(folder, s);
            ASSERT_EQ(FilesOf(file), oldFiles);
            ASSERT_TRUE(WriteFileAtomically(dir.File(folder + "/" + staleTemp), "abgestürzt"));

            std::size_t step = 0;
            bool killed = false;
            std::string failure;
            {
                const test::TProbeScope probe([&](TFileOp, const std::string&) -> int {
                    if (++step != n) return 0;
                    if (kill) throw test::TKilled{};
                    return EIO;
                });
                try {
                    s.SaveData(file);
                } catch (const test::TKilled&) {
                    killed = true;
                } catch (const EUserError& e) {
                    failure = e.what();
                }
            }
            EXPECT_EQ(killed, kill && n <= step);
            const bool committed = HasJournal(dir.File(folder));
            if (!killed && !failure.empty()) {
                EXPECT_NE(failure.find("'" + file + "'"), std::string::npos) << failure;
                EXPECT_TRUE(s.DataChanges());
                if (!committed) {
                    EXPECT_EQ(FilesOf(file), oldFiles) << failure;
                }
            }
            if (!killed && failure.empty()) {
                EXPECT_EQ(FilesOf(file), newFiles);
                EXPECT_FALSE(s.DataChanges());
            }

            // The next start opens one whole set, then saves it again.
            TA131Session next{dir.Folder().string()};
            next.InitData();
            ASSERT_NO_THROW(next.ReadData(file));
            EXPECT_TRUE(HiddenFiles(dir.File(folder)).empty()) << "what the save left goes with the open";
            const bool isOld = Holds(next, Old);
            EXPECT_TRUE(isOld || Holds(next, New));
            EXPECT_EQ(FilesOf(file), isOld ? oldFiles : newFiles);
            // The new files count from one step on: later failures and crashes leave them.
            if (committed || (!killed && failure.empty())) {
                EXPECT_FALSE(isOld);
            }
            if (kill) {
                EXPECT_FALSE(isOld && sawNew) << "old again after a crash at an earlier step gave new";
                sawOld = sawOld || isOld;
                sawNew = sawNew || !isOld;
            }
            EXPECT_FALSE(HasJournal(dir.File(folder)));
            next.SaveData(file);
            EXPECT_TRUE(HiddenFiles(dir.File(folder)).empty());
        }
    }
    EXPECT_TRUE(sawOld && sawNew);
}

// A save stopped while the new files replaced the old ones, whose remaining new files were then
// lost: the open tells which files are new and which old, and opens nothing, until the user
// removes the journal it names. An unreadable journal is told too.
TEST_F(CalculationSave, AnInterruptedSaveThatCannotBeFinishedIsToldBeforeAnythingIsRead)
{
    struct Case {
        const char* name;
        bool damageJournal;  // else the new notes waiting beside the old ones are lost
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"verloren", false, {"unterbrochen", "Schon neu gespeichert: '", "anlage.gdj'", "Noch im alten Stand: '",
                             "anlage.gdx', '", "anlage.vda'", "nicht geöffnet"}},
        {"protokoll", true, {"unterbrochen", "unlesbar", "nicht geöffnet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare(c.name, s);
        // Stopped after the record and its JSON copy replaced the old ones.
        int renames = 0;
        {
            const test::TProbeScope probe([&](TFileOp op, const std::string&) -> int {
                if (op == TFileOp::Rename && ++renames == 4) throw test::TKilled{};
                return 0;
            });
            EXPECT_THROW(s.SaveData(file), test::TKilled);
        }
        std::string journal;
        for (const std::string& name : HiddenFiles(dir.File(c.name))) {
            if (name.ends_with("~journal")) journal = dir.File(std::string(c.name) + "/" + name);
            else if (!c.damageJournal && name.starts_with(".anlage.gdx")) fs::remove(dir.File(std::string(c.name) + "/" + name));
        }
        ASSERT_FALSE(journal.empty());
        if (c.damageJournal) {
            ASSERT_TRUE(WriteFileAtomically(journal, "kaputt"));
        }
        const std::vector<std::string> mixed = FilesOf(file);

        TA131Session next{dir.Folder().string()};
        next.InitData();
        Give(next, Old);
        try {
            next.ReadData(file);
            ADD_FAILURE() << "opened";
        } catch (const EUserError& e) {
            const std::string message = e.what();
            for (const char* part : c.said) EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
            EXPECT_NE(message.find(journal), std::string::npos) << message;
        }
        EXPECT_TRUE(Holds(next, Old)) << "nothing of the calculation open changed";
        EXPECT_EQ(FilesOf(file), mixed);

        fs::remove(journal);
        next.ReadData(file);
        EXPECT_EQ(next.GetData("Projekt"), New.Project) << "as the files are";
    }
}

// A save stopped at any of its renames, whose folder is then copied (a backup), moved, or opened
// by another name from another current folder: the open finishes the save of the files it
// opens, there, touches nothing elsewhere, and leaves the folder it was copied from as it was.
TEST_F(CalculationSave, ACopiedOrMovedFolderFinishesItsOwnSave)
{
    for (int stop = 1; stop <= 5; ++stop) {
        for (const std::string how : {"kopiert", "verschoben", "relativ"}) {
            const std::string folder = how + std::to_string(stop);
            SCOPED_TRACE(folder);
            TA131Session s{dir.Folder().string()};
            const std::string file = Prepare(folder, s);
            {
                const auto stopped = StopAtRename(stop);
                // Saved by the name relative to its folder, opened below from the parent.
                const TCurrentFolder here(how == "relativ" ? fs::path(dir.File(folder)) : fs::current_path());
                EXPECT_THROW(s.SaveData(how == "relativ" ? "anlage.gde" : file), test::TKilled);
            }
            const std::string original = dir.File(folder);
            const auto before = test::FolderTree(original);
            std::string opened = folder + "/anlage.gde";
            if (how == "kopiert") {
                fs::copy(original, dir.File(folder + "-kopie"), fs::copy_options::recursive);
                opened = dir.File(folder + "-kopie/anlage.gde");
            }
            if (how == "verschoben") {
                fs::rename(original, dir.File(folder + "-neu"));
                opened = dir.File(folder + "-neu/anlage.gde");
            }

            const TCurrentFolder parent(dir.Folder());
            TA131Session next{dir.Folder().string()};
            next.InitData();
            std::vector<std::pair<TFileOp, std::string>> steps;
            {
                const test::TStepLog log;
                ASSERT_NO_THROW(next.ReadData(opened));
                steps = log.Steps;
            }
            EXPECT_TRUE(Holds(next, stop == 1 ? Old : New)) << "the journal counts from the second rename on";
            const fs::path openedFolder = fs::absolute(opened).parent_path();
            EXPECT_TRUE(HiddenFiles(openedFolder).empty());
            for (const auto& [op, path] : steps) {
                const fs::path touched = fs::absolute(path).lexically_normal();
                EXPECT_TRUE(touched == openedFolder || touched.parent_path() == openedFolder) << path;
            }
            if (how == "kopiert") {
                EXPECT_EQ(test::FolderTree(original), before);
            }
        }
    }
}

// A save under a new name stopped at any of its steps, as by a crash: the next open or save of
// another calculation in the folder, or the open of that name, finishes it or removes what it
// left, so that the folder holds the whole new calculation or none of its files, and no hidden
// file. Once its first file is in place, the save is that file's: its own open finishes it.
TEST_F(CalculationSave, ASaveUnderANewNameCutShortIsFinishedOrGone)
{
    enum class TNext { OpenOther, SaveOther, OpenName };
    std::size_t steps = 0;
    std::vector<std::string> newFiles;
    {
        TA131Session s{dir.Folder().string()};
        (void)Prepare("ganz", s);
        const test::TStepLog log;
        s.SaveData(dir.File("ganz/neu.gde"));
        steps = log.Steps.size();
        newFiles = FilesOf(dir.File("ganz/neu.gde"));
    }
    const std::vector<std::string> none(newFiles.size(), "-");
    bool sawNone = false, sawWhole = false;
    for (std::size_t n = 1; n <= steps; ++n) {
        for (const TNext next : {TNext::OpenOther, TNext::SaveOther, TNext::OpenName}) {
            const std::string folder = "schritt" + std::to_string(n) + "-" + std::to_string(static_cast<int>(next));
            SCOPED_TRACE(folder);
            TA131Session s{dir.Folder().string()};
            const std::string other = Prepare(folder, s);
            const std::vector<std::string> otherFiles = FilesOf(other);
            const std::string fresh = dir.File(folder + "/neu.gde");
            {
                std::size_t step = 0;
                const test::TProbeScope probe([&](TFileOp, const std::string&) -> int {
                    if (++step == n) throw test::TKilled{};
                    return 0;
                });
                EXPECT_THROW(s.SaveData(fresh), test::TKilled);
            }
            const bool firstInPlace = fs::exists(fresh) && HasJournal(dir.File(folder));

            TA131Session later{dir.Folder().string()};
            later.InitData();
            switch (next) {
            case TNext::OpenOther:
                ASSERT_NO_THROW(later.ReadData(other));
                EXPECT_TRUE(Holds(later, Old));
                EXPECT_EQ(FilesOf(other), otherFiles);
                break;
            case TNext::SaveOther:
                Give(later, Old);
                ASSERT_NO_THROW(later.SaveData(dir.File(folder + "/dritte.gde")));
                break;
            case TNext::OpenName:
                try {
                    later.ReadData(fresh);
                    EXPECT_TRUE(Holds(later, New));
                } catch (const EUserError&) {
                    EXPECT_FALSE(fs::exists(fresh));
                }
                break;
            }
            if (firstInPlace && next != TNext::OpenName) {
                EXPECT_TRUE(HasJournal(dir.File(folder))) << "left to the open of its first file";
                TA131Session own{dir.Folder().string()};
                own.InitData();
                own.ReadData(fresh);
            }
            const std::vector<std::string> freshFiles = FilesOf(fresh);
            EXPECT_TRUE(freshFiles == newFiles || freshFiles == none);
            EXPECT_TRUE(HiddenFiles(dir.File(folder)).empty());
            sawNone = sawNone || freshFiles == none;
            sawWhole = sawWhole || freshFiles == newFiles;
        }
    }
    EXPECT_TRUE(sawNone && sawWhole);
}

// What a failed save or open says is what happened: a save under a new name that failed once
// its files were complete did not save, and the next open or save in its folder does not make
// it appear, unless its new files could not be taken back, which it says; an open that could
// not finish a save for now tries again at the next; new bytes that vanished are missing, not a
// folder.
TEST_F(CalculationSave, FailuresSayWhatHappened)
{
    const struct {
        const char* name;
        // The removals that fail after the rename of the new first file failed.
        bool journalStays, tempsStay;
    } newNames[] = {
        {"neu", false, false},
        {"neu-journal-bleibt", true, false},
        {"neu-alles-bleibt", true, true},
    };
    for (const auto& c : newNames) {
        SCOPED_TRACE(c.name);
        TA131Session s{dir.Folder().string()};
        (void)Prepare(std::string(c.name) + "-quelle", s);
        fs::create_directories(dir.File(c.name));
        const std::string fresh = dir.File(std::string(c.name) + "/anlage.gde");
        int renames = 0;
        std::string said;
        {
            const test::TProbeScope probe([&](TFileOp op, const std::string& path) -> int {
                if (op == TFileOp::Rename && ++renames == 2) return EIO;
                if (op != TFileOp::Remove) return 0;
                return (path.ends_with("~journal") ? c.journalStays : c.tempsStay) ? EIO : 0;
            });
            said = test::Refusal([&] { s.SaveData(fresh); });
        }
        EXPECT_NE(said.find("nicht in '" + fresh + "' gespeichert"), std::string::npos) << said;
        EXPECT_NE(said.find("Ein-/Ausgabefehler"), std::string::npos) << said;
        EXPECT_EQ(said.find("nächsten Öffnen") != std::string::npos, c.tempsStay) << said;
        EXPECT_EQ(HiddenFiles(dir.File(c.name)).empty(), !c.journalStays);
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_TRUE(s.DataChanges());

        TA131Session next{dir.Folder().string()};
        next.InitData();
        next.ReadData(dir.File(std::string(c.name) + "-quelle/anlage.gde"));
        Give(next, Old);
        next.SaveData(dir.File(std::string(c.name) + "/andere.gde"));
        EXPECT_EQ(fs::exists(fresh), c.tempsStay) << "what the message said";
        EXPECT_TRUE(HiddenFiles(dir.File(c.name)).empty());
    }
    // Each step of the open that finishes a save failed in turn: the open either opens or says
    // it tries again, and the next open does.
    for (std::size_t n = 1;; ++n) {
        const std::string folder = "abschluss" + std::to_string(n);
        SCOPED_TRACE(folder);
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare(folder, s);
        {
            const auto stopped = StopAtRename(3);
            EXPECT_THROW(s.SaveData(file), test::TKilled);
        }
        TA131Session next{dir.Folder().string()};
        next.InitData();
        std::size_t step = 0;
        std::string said;
        {
            const test::TProbeScope probe([&](TFileOp, const std::string& path) {
                const std::string touched = fs::path(path).lexically_normal().string();
                EXPECT_TRUE(touched == dir.File(folder) || touched.starts_with(dir.File(folder + "/"))) << path;
                return ++step == n ? EIO : 0;
            });
            said = test::Refusal([&] { next.ReadData(file); });
        }
        if (!said.empty()) {
            for (const char* part : {"konnte jetzt nicht abgeschlossen werden", "Ein-/Ausgabefehler", "erneut versucht"})
                EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
            EXPECT_EQ(said.find("löschen Sie"), std::string::npos) << said;
        }
        next.ReadData(file);
        EXPECT_TRUE(Holds(next, New));
        EXPECT_TRUE(HiddenFiles(dir.File(folder)).empty());
        if (step < n) break;
    }
    {
        SCOPED_TRACE("neue Fassung verschwunden");
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare("verschwunden", s);
        const std::vector<std::string> oldFiles = FilesOf(file);
        std::string created;
        std::string said;
        {
            const test::TProbeScope probe([&](TFileOp op, const std::string& path) {
                if (op == TFileOp::Create) created = path;
                if (op == TFileOp::Rename) fs::remove(created);
                return 0;
            });
            said = test::Refusal([&] { s.SaveData(file); });
        }
        EXPECT_NE(said.find("die neue Fassung '" + created + "' fehlt"), std::string::npos) << said;
        EXPECT_EQ(said.find("Ordner"), std::string::npos) << said;
        EXPECT_EQ(FilesOf(file), oldFiles);
    }
}

// A save whose folder is renamed while it saves (before its first temporary file, or after its
// journal), and another calculation put under the old name: the save finishes in the folder it
// locked, wherever that now stands, says where the calculation now is and that it is not at
// the name given, and writes nothing under the old name. The changes stay unsaved for that name,
// and what stands there now counts as changed on disk, so that a next save there asks first.
// A save that then fails after its journal says where its new files wait for the next open.
TEST_F(CalculationSave, AFolderRenamedWhileItIsSavedKeepsTheSaveAndNoOtherFolderIsWritten)
{
    const struct {
        const char* name;
        TFileOp pauseAt;
        int pauseCount;
        bool otherUnderOldName;
        bool failsAfter;  // the next rename fails
    } cases[] = {
        {"vor-temp-andere", TFileOp::Create, 1, true, false},
        {"vor-temp", TFileOp::Create, 1, false, false},
        {"nach-journal-andere", TFileOp::Rename, 2, true, false},
        {"nach-journal", TFileOp::Rename, 2, false, false},
        {"nach-journal-fehler", TFileOp::Rename, 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare(c.name, s);
        const std::string moved = dir.File(std::string(c.name) + "-verschoben");
        std::map<std::string, std::string> other;
        std::string said;
        {
            int seen = 0;
            const test::TProbeScope probe([&](TFileOp op, const std::string&) {
                if (op != c.pauseAt || ++seen < c.pauseCount) return 0;
                if (seen > c.pauseCount) return c.failsAfter && seen == c.pauseCount + 1 ? EIO : 0;
                fs::rename(dir.File(c.name), moved);
                if (c.otherUnderOldName) {
                    fs::create_directory(dir.File(c.name));
                    for (const char* ext : Extensions)
                        std::ofstream(fs::path(file).replace_extension(ext), std::ios::binary) << "andere" << ext;
                    other = test::FolderTree(dir.File(c.name));
                }
                return 0;
            });
            said = test::Refusal([&] { s.SaveData(file); });
        }
        const std::string now = (fs::canonical(moved) / "anlage.gde").string();
        const std::vector<std::string> parts =
            c.failsAfter ? std::vector<std::string>{"Das Speichern der Berechnung in '" + now + "' wurde nicht abgeschlossen"}
                         : std::vector<std::string>{"nicht in '" + file + "' gespeichert", "verschoben",
                                                    "vollständig in '" + now + "' gespeichert"};
        for (const std::string& part : parts) EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_TRUE(s.DataChanges());
        EXPECT_EQ(s.FileName(), file) << "the window stays on the name it was given";
        if (c.otherUnderOldName) {
            EXPECT_TRUE(test::FolderTree(dir.File(c.name)) == other) << "nothing written under the old name";
            EXPECT_TRUE(s.ChangedOnDisk(file));
        }
        EXPECT_EQ(HiddenFiles(moved).empty(), !c.failsAfter) << "the save finished where the folder is";
        TA131Session next{dir.Folder().string()};
        next.InitData();
        ASSERT_NO_THROW(next.ReadData(now));
        EXPECT_TRUE(Holds(next, New));
        EXPECT_TRUE(HiddenFiles(moved).empty());
    }
}

// A journal of a few bytes that promises new notes of 2 GB, beside a temporary file or notes of
// that size (holes only): the open refuses it by the size, naming the notes and their limit,
// and reads a few kilobytes, not the file.
TEST_F(CalculationSave, AJournalThatPromisesMoreThanAFileOfItsKindHoldsIsRefusedUnread)
{
    if (!test::BytesRead()) GTEST_SKIP() << "the system does not count the bytes read";
    for (const bool hugeTemp : {true, false}) {
        const std::string folder = hugeTemp ? "riesige-fassung" : "riesige-notizen";
        SCOPED_TRACE(folder);
        TA131Session s{dir.Folder().string()};
        const std::string file = Prepare(folder, s);
        const std::string notes = fs::path(file).replace_extension(".gdx").string();
        std::string journal, temp;
        {
            const auto stopped = StopAtRename(2);
            EXPECT_THROW(s.SaveData(file), test::TKilled);
        }
        for (const std::string& name : HiddenFiles(dir.File(folder))) {
            if (name.ends_with("~journal")) journal = dir.File(folder + "/" + name);
            else if (name.starts_with(".anlage.gdx")) temp = name;
        }
        ASSERT_FALSE(journal.empty() || temp.empty());
        test::MakeSparse(hugeTemp ? dir.File(folder + "/" + temp) : notes, test::TwoGigabytes);
        if (!hugeTemp) fs::remove(dir.File(folder + "/" + temp));
        const std::string line = std::to_string(test::TwoGigabytes) + " 1 " + temp + " 10 anlage.gdx\n";
        std::ofstream(journal, std::ios::binary | std::ios::trunc) << "Tolvarin-Speichervorgang 2\n" << line;

        TA131Session next{dir.Folder().string()};
        next.InitData();
        const auto before = test::BytesRead();
        const std::string said = test::Refusal([&] { next.ReadData(file); });
        EXPECT_LT(*test::BytesRead() - *before, test::ReadBudget);
        for (const std::string& part : {"'" + file + "'", "'" + notes + "' soll " + std::to_string(test::TwoGigabytes) + " Bytes",
                                        std::to_string(NotesLimit) + " Bytes"})
            EXPECT_NE(said.find(part), std::string::npos) << said;
    }
}
