// Two programs at one calculation: saves never interleave, an open reads a save whole, and a
// lock held longer than any save takes is refused in words rather than broken.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/a131_session_access.h"
#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/refusal.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "platform/file_steps.h"
#include "session/a131_session.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

const char* const Extensions[] = {".gde", ".gdj", ".gdx", ".vda"};

struct TState {
    const char* Project;
    const char* Notes;
};
const TState Old{"Alte Anlage", "{\\rtf1 Alte Notizen}"};
const TState New{"Neue Anlage", "{\\rtf1 Neue Notizen}"};
const TState Other{"Andere Anlage", "{\\rtf1 Notizen des anderen Fensters}"};

void Give(TA131Session& s, const TState& state)
{
    test::ModuleOf(s).Data.F.Projekt.Set(state.Project);
    test::ModuleOf(s).DataToSet();
    s.SetNotes(state.Notes);
}

bool Holds(TA131Session& s, const TState& state)
{
    return s.GetData("Projekt") == state.Project && s.Notes() == state.Notes;
}

std::vector<std::string> FilesOf(const std::string& calculation)
{
    std::vector<std::string> bytes;
    for (const char* ext : Extensions)
        bytes.push_back(test::ReadFileBytes(fs::path(calculation).replace_extension(ext).string()).value_or("-"));
    return bytes;
}

// How the locks of this program wait while it lives.
class TLockWaitScope {
public:
    explicit TLockWaitScope(TFolderLockWait wait) : Previous(SetFolderLockWait(std::move(wait))) {}
    ~TLockWaitScope() { SetFolderLockWait(std::move(Previous)); }
    TLockWaitScope(const TLockWaitScope&) = delete;
    TLockWaitScope& operator=(const TLockWaitScope&) = delete;

private:
    TFolderLockWait Previous;
};

// One end of a pipe between two processes, one byte at a time.
bool Send(int fd) { return ::write(fd, "x", 1) == 1; }
bool Receive(int fd, std::chrono::milliseconds within)
{
    pollfd ready{fd, POLLIN, 0};
    char byte;
    return ::poll(&ready, 1, static_cast<int>(within.count())) == 1 && ::read(fd, &byte, 1) == 1;
}

// A second program saving the calculation in a child process, which stops at the `renames`-th
// rename of its save until it is told to go on.
class TPausedSave {
public:
    TPausedSave(TA131Session& s, const std::string& file, int renames)
    {
        int paused[2], resume[2];
        if (::pipe(paused) != 0 || ::pipe(resume) != 0) throw std::runtime_error("pipe");
        Child = ::fork();
        if (Child == 0) {
            int seen = 0;
            const test::TProbeScope probe([&](TFileOp op, const std::string&) {
                // Without word from the other side it goes on, so that a fault cannot hang.
                if (op == TFileOp::Rename && ++seen == renames && Send(paused[1]))
                    (void)Receive(resume[0], std::chrono::seconds(3));
                return 0;
            });
            try {
                s.SaveData(file);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        Paused = paused[0];
        Resume = resume[1];
        ::close(paused[1]);
        ::close(resume[0]);
    }
    ~TPausedSave()
    {
        if (Child > 0) (void)Finished();
        ::close(Paused);
        ::close(Resume);
    }

    bool WaitUntilPaused() { return Receive(Paused, std::chrono::seconds(10)); }
    void GoOn() { (void)Send(Resume); }
    // True when the child's save succeeded.
    bool Finished()
    {
        int status = 0;
        const bool waited = ::waitpid(std::exchange(Child, -1), &status, 0) > 0;
        return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t Child = -1;
    int Paused = -1;
    int Resume = -1;
};

class CalculationLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        TA131Session writer{dir.Folder().string()};
        writer.InitData();
        Give(writer, Old);
        writer.SaveData(file);
    }

    // A session that opened the calculation.
    void Open(TA131Session& s)
    {
        s.InitData();
        s.ReadData(file);
    }

    TempDir dir;
    const std::string file = dir.File("anlage.gde");
};

}  // namespace

// A folder locked by another program longer than a save takes (as by one that hangs in its
// save): a save is refused and told, writing nothing and keeping the changes unsaved; an open
// is refused and keeps what was open. Neither goes ahead unlocked.
TEST_F(CalculationLock, AHeldLockRefusesSaveAndOpenInWords)
{
    TA131Session saving{dir.Folder().string()};
    Open(saving);
    Give(saving, New);
    const TFileDescriptor held(::open(dir.Folder().c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);
    int tries = 0;
    const TLockWaitScope giveUp([&](auto) { return ++tries < 3; });
    const std::vector<std::string> before = FilesOf(file);
    const std::string busy = "Im Ordner '" + dir.Folder().string() + "' speichert gerade ein anderes Programm.";
    const struct {
        const char* what;
        std::function<void()> run;
        const char* said;
    } cases[] = {
        {"save", [&] { saving.SaveData(file); }, "wurde nicht in '"},
        {"save as", [&] { saving.SaveData(dir.File("neu.gde")); }, "wurde nicht in '"},
        {"open", [&] { saving.ReadData(file); }, "nicht geöffnet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tries = 0;
        const std::string message = test::Refusal(c.run);
        EXPECT_NE(message.find(busy), std::string::npos) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        EXPECT_EQ(tries, 3) << "asked to wait until it gave up";
        EXPECT_TRUE(saving.DataChanges());
        EXPECT_TRUE(Holds(saving, New)) << "what was open stays";
    }
    EXPECT_EQ(FilesOf(file), before);
    EXPECT_FALSE(fs::exists(dir.File("neu.gde")));
    EXPECT_TRUE(test::HiddenFiles(dir.Folder()).empty()) << "nothing written";

    ASSERT_EQ(::flock(held.Get(), LOCK_UN), 0);
    saving.SaveData(file);
    EXPECT_FALSE(saving.DataChanges());
}

// A second program saves while this one opens or saves: the open waits for that save and reads
// the whole new set, never the old record with the new notes; the save waits for it too, never
// overtakes it, and then refuses to write over files the user has not seen.
TEST_F(CalculationLock, OpenAndSaveWaitForAnotherProgramsSave)
{
    const struct {
        const char* where;
        int renames;
    } pauses[] = {
        {"before its journal", 1},
        {"while its files replace the old ones", 3},
    };
    for (const auto& pause : pauses) {
        for (const bool opening : {true, false}) {
            SCOPED_TRACE(std::string(pause.where) + (opening ? ", opening" : ", saving"));
            TA131Session other{dir.Folder().string()};
            Open(other);
            Give(other, New);
            TA131Session s{dir.Folder().string()};
            Open(s);
            Give(s, Other);

            TPausedSave save(other, file, pause.renames);
            ASSERT_TRUE(save.WaitUntilPaused());
            int waits = 0;
            const TLockWaitScope wait([&](std::chrono::steady_clock::duration waited) {
                if (++waits == 1) save.GoOn();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return waited < std::chrono::seconds(20);
            });
            if (opening) {
                EXPECT_EQ(test::Refusal([&] { s.ReadData(file); }), "");
                EXPECT_TRUE(Holds(s, New)) << "read after the other save, whole";
            } else {
                EXPECT_NE(test::Refusal([&] { s.SaveData(file); }).find("ein anderes Programm"),
                          std::string::npos);
            }
            EXPECT_GE(waits, 1) << "waited for the other save";
            EXPECT_TRUE(save.Finished()) << "the other save was not overtaken";
            EXPECT_TRUE(test::HiddenFiles(dir.Folder()).empty());

            TA131Session next{dir.Folder().string()};
            Open(next);
            EXPECT_TRUE(Holds(next, New)) << "the other save's files, whole";
            EXPECT_EQ(s.ChangedOnDisk(file).has_value(), !opening) << "the files seen are those read";
        }
    }
}

// Another program's save that comes after the question whether to overwrite (asked without the
// lock) and before this save, or while the question is open: the save refuses rather than
// overwrite files nobody was asked about, and writes them once the user accepts them.
TEST_F(CalculationLock, ASaveOvertakenAfterTheQuestionIsRefused)
{
    TA131Session mine{dir.Folder().string()}, other{dir.Folder().string()};
    Open(mine);
    Open(other);
    Give(mine, New);
    ASSERT_FALSE(mine.ChangedOnDisk(file)) << "nothing to ask yet";
    Give(other, Other);
    other.SaveData(file);
    const std::vector<std::string> others = FilesOf(file);
    const std::string refusal = "Die Berechnung wurde nicht in '" + file +
                                "' gespeichert: ein anderes Programm hat sie eben gespeichert. "
                                "Speichern Sie erneut, um zu entscheiden, ob sie überschrieben "
                                "werden soll.";

    EXPECT_EQ(test::Refusal([&] { mine.SaveData(file); }), refusal);
    EXPECT_EQ(FilesOf(file), others);
    EXPECT_TRUE(mine.DataChanges());

    // Yes to the question about that save; the other program saved again before the answer.
    const auto asked = mine.ChangedOnDisk(file);
    ASSERT_TRUE(asked);
    Give(other, Old);
    other.SaveData(file);
    const std::vector<std::string> othersAgain = FilesOf(file);
    mine.AcceptChangesOnDisk(*asked);
    EXPECT_EQ(test::Refusal([&] { mine.SaveData(file); }), refusal);
    EXPECT_EQ(FilesOf(file), othersAgain);
    EXPECT_TRUE(mine.DataChanges());

    const auto askedAgain = mine.ChangedOnDisk(file);
    ASSERT_TRUE(askedAgain) << "the newer save is asked about";
    mine.AcceptChangesOnDisk(*askedAgain);
    mine.SaveData(file);
    TA131Session reader{dir.Folder().string()};
    Open(reader);
    EXPECT_TRUE(Holds(reader, New));
    EXPECT_FALSE(mine.DataChanges());
}

// Another program saved, then holds the folder while this one tries to save: the refused save
// has seen none of those files, so the next one still asks before it writes over them.
TEST_F(CalculationLock, ARefusedSaveStillAsksAboutAnotherProgramsSave)
{
    TA131Session mine{dir.Folder().string()}, other{dir.Folder().string()};
    Open(mine);
    Open(other);
    Give(mine, New);
    Give(other, Other);
    other.SaveData(file);
    {
        const TFileDescriptor held(::open(dir.Folder().c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);
        const TLockWaitScope giveUp([](auto) { return false; });
        EXPECT_NE(test::Refusal([&] { mine.SaveData(file); }), "");
    }
    EXPECT_TRUE(mine.ChangedOnDisk(file));
}
