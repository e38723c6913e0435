#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/a131_session_access.h"
#include "common/file_op_probe.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "session/a131_session.h"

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
        bytes.push_back(ReadFileBytes(fs::path(calculation).replace_extension(ext).string()).value_or("-"));
    return bytes;
}

bool HasJournal(const fs::path& folder)
{
    for (const std::string& name : HiddenFiles(folder))
        if (name.ends_with("~journal")) return true;
    return false;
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
