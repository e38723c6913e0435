#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/planted_journal.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/file_steps.h"

using namespace tolvar;
using test::HiddenFiles;
namespace fs = std::filesystem;

namespace {

const auto& Extensions = test::SetExtensions;
using test::ByLeafName;
using test::ByPath;
using test::Line;
using test::TempOf;

// A calculation "anlage" with its four files in a folder of its own, and beside that folder
// another with a file of someone else's.
class TCalculationFolder {
public:
    explicit TCalculationFolder(const std::string& root) : Root(root)
    {
        fs::create_directories(Root + "/anlage");
        fs::create_directories(Root + "/draussen");
        for (const char* ext : Extensions) Put(File(ext), std::string("alt") + ext);
        Put(Outside, "Daten eines anderen");
    }

    std::string Path(const std::string& name) const { return Root + "/" + name; }
    std::string File(const char* ext) const { return Path(std::string("anlage/anlage") + ext); }
    std::string Journal() const { return HiddenSibling(File(".gde"), "journal"); }

    static void Put(const std::string& path, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
    }

    // The open of the calculation, as the session asks for it.
    std::optional<std::string> Open() const
    {
        const TFolderLock lock(File(".gde"));
        std::vector<TSetName> names;
        for (const char* ext : Extensions) names.push_back({File(ext), Limit});
        return FinishInterruptedSave(lock, names);
    }

    std::vector<TSetFile> NewFiles() const
    {
        std::vector<TSetFile> files;
        for (const char* ext : Extensions) files.push_back({File(ext), std::string("neu") + ext});
        return files;
    }

    // A save of new bytes into the four files, stopped at its `renames`-th rename.
    void StopSaveAtRename(int renames) const
    {
        int seen = 0;
        const test::TProbeScope probe([&](TFileOp op, const std::string&) -> int {
            if (op == TFileOp::Rename && ++seen == renames) throw test::TKilled{};
            return 0;
        });
        EXPECT_THROW((void)SaveFileSet(NewFiles()), test::TKilled);
    }

    const std::string Root;
    const std::string Outside = Root + "/draussen/opfer.txt";
    // The most bytes any file of the calculation holds.
    static constexpr std::uint64_t Limit = 1 << 20;
};

}  // namespace

// A journal beside a calculation that names anything but the calculation's own files and
// their own regular temporary files is refused naming the calculation, and the open renames
// and removes nothing, here or elsewhere: journals by path as earlier versions wrote them and
// by leaf name alike.
TEST(JournalOpen, AJournalThatNamesOtherFilesIsRefusedAndNothingChanges)
{
    const TempDir dir;
    const std::string evil = "Daten des Angreifers";
    struct Case {
        const char* name;
        // Makes what the journal needs and answers its text.
        std::function<std::string(const TCalculationFolder&)> plant;
        const char* reason;
    };
    const auto outsideTemp = [](const TCalculationFolder& f) { return f.Path("draussen/" + TempOf(f.Outside)); };
    const Case cases[] = {
        {"absoluter Pfad",
         [&](const TCalculationFolder& f) {
             f.Put(outsideTemp(f), evil);
             return ByPath + Line(evil, TempOf(f.Outside), f.Outside);
         },
         "keine Datei dieser Berechnung"},
        {"über ..",
         [&](const TCalculationFolder& f) {
             f.Put(outsideTemp(f), evil);
             return ByPath + Line(evil, TempOf(f.Outside), f.Path("anlage/../draussen/opfer.txt"));
         },
         "keine Datei dieser Berechnung"},
        {"über .. nach Blattnamen",
         [&](const TCalculationFolder& f) {
             f.Put(outsideTemp(f), evil);
             return ByLeafName + Line(evil, TempOf(f.Outside), "../draussen/opfer.txt");
         },
         "keine Datei dieser Berechnung"},
        {"über eine Verknüpfung im Ordner",
         [&](const TCalculationFolder& f) {
             fs::create_directory_symlink("../draussen", f.Path("anlage/verweis"));
             f.Put(outsideTemp(f), evil);
             return ByPath + Line(evil, TempOf(f.Outside), f.Path("anlage/verweis/opfer.txt"));
         },
         "keine Datei dieser Berechnung"},
        {"Pipe als Ziel",
         [&](const TCalculationFolder& f) {
             fs::remove(f.File(".vda"));
             EXPECT_EQ(::mkfifo(f.File(".vda").c_str(), 0600), 0);
             f.Put(f.Path("anlage/" + TempOf(f.File(".vda"))), evil);
             return ByPath + Line(evil, TempOf(f.File(".vda")), f.File(".vda"));
         },
         "ist eine Pipe (FIFO)"},
        {"Journal einer anderen Berechnung",
         [&](const TCalculationFolder& f) {
             const std::string other = f.Path("anlage/andere.gde");
             f.Put(other, "andere alt");
             f.Put(f.Path("anlage/" + TempOf(other)), evil);
             return ByPath + Line(evil, TempOf(other), other);
         },
         "keine Datei dieser Berechnung"},
        {"neue Fassung einer anderen Berechnung",
         [&](const TCalculationFolder& f) {
             const std::string otherTemp = TempOf(f.Path("anlage/andere.gdx"));
             f.Put(f.Path("anlage/" + otherTemp), evil);
             return ByPath + Line(evil, otherTemp, f.File(".gdx"));
         },
         "keine neue Fassung von"},
        {"beliebige Datei als neue Fassung",
         [&](const TCalculationFolder& f) {
             f.Put(f.Path("anlage/notizen-sicherung.rtf"), evil);
             return ByPath + Line(evil, "notizen-sicherung.rtf", f.File(".gdx"));
         },
         "keine neue Fassung von"},
        {"Verknüpfung als neue Fassung",
         [&](const TCalculationFolder& f) {
             fs::create_symlink("../draussen/opfer.txt", f.Path("anlage/" + TempOf(f.File(".gdj"))));
             return ByPath + Line("Daten eines anderen", TempOf(f.File(".gdj")), f.File(".gdj"));
         },
         "keine gewöhnliche Datei"},
        {"Datei zweimal",
         [&](const TCalculationFolder& f) {
             f.Put(f.Path("anlage/" + TempOf(f.File(".gdx"))), evil);
             return ByLeafName + Line(evil, TempOf(f.File(".gdx")), "anlage.gdx") +
                    Line(evil, TempOf(f.File(".gdx")), "anlage.gdx");
         },
         "zweimal"},
        {"riesiges Journal", [&](const TCalculationFolder&) { return ByPath + std::string(64 * 1024, 'x'); },
         "größer als 8 KB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TCalculationFolder f(dir.File("fall" + std::to_string(++n)));
        f.Put(f.Journal(), c.plant(f));
        const auto before = test::FolderTree(f.Root);
        std::optional<std::string> report;
        std::vector<std::pair<TFileOp, std::string>> steps;
        {
            const test::TStepLog log;
            report = f.Open();
            steps = log.Steps;
        }
        const std::string said = report.value_or("<abgeschlossen>");
        for (const std::string& part : {"'" + f.File(".gde") + "'", std::string(c.reason),
                                        std::string("nichts umbenannt oder gelöscht")})
            EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_TRUE(steps.empty()) << steps.front().second;
        EXPECT_EQ(test::FolderTree(f.Root), before);
    }
}

// What a journal that cannot be finished calls a temporary file is not taken for one: the
// next save leaves it, in the folder and outside.
TEST(JournalOpen, ASaveKeepsWhatAForeignJournalCallsTemporary)
{
    const TempDir dir;
    const TCalculationFolder f(dir.File("fall"));
    f.Put(f.Path("anlage/notizen-sicherung.rtf"), "Sicherung");
    f.Put(f.Path("draussen/opfer-sicherung.txt"), "Sicherung");
    // Sizes that the files do not have: even an open that obeyed it could not finish it.
    f.Put(f.Journal(), ByPath + Line("anders", "notizen-sicherung.rtf", f.File(".gdx")) +
                           Line("anders", "opfer-sicherung.txt", f.Outside));
    EXPECT_TRUE(f.Open());
    ASSERT_EQ(SaveFileSet(f.NewFiles()).Problem, std::nullopt);
    EXPECT_EQ(test::ReadFileBytes(f.Path("anlage/notizen-sicherung.rtf")), "Sicherung");
    EXPECT_EQ(test::ReadFileBytes(f.Path("draussen/opfer-sicherung.txt")), "Sicherung");
    EXPECT_EQ(test::ReadFileBytes(f.File(".gdx")), "neu.gdx");
    EXPECT_TRUE(HiddenFiles(f.Path("anlage")).empty());
}

// The calculation's own files are finished: a journal by path of an earlier version that names
// only them, and a save of a set whose notes are a link to another folder, where what the link
// leads to is new and the link stays; every step stays with these files.
TEST(JournalOpen, AJournalOfTheCalculationsOwnFilesIsFinished)
{
    const TempDir dir;
    {
        SCOPED_TRACE("nach Pfad");
        const TCalculationFolder f(dir.File("pfad"));
        std::string text = ByPath;
        for (const TSetFile& file : f.NewFiles()) {
            f.Put(f.Path("anlage/" + TempOf(file.Name)), file.Bytes);
            text += Line(file.Bytes, TempOf(file.Name), file.Name);
        }
        f.Put(f.Journal(), text);
        EXPECT_EQ(f.Open(), std::nullopt);
        for (const TSetFile& file : f.NewFiles()) EXPECT_EQ(test::ReadFileBytes(file.Name), file.Bytes);
        EXPECT_TRUE(HiddenFiles(f.Path("anlage")).empty());
    }
    {
        SCOPED_TRACE("Notizen als Verknüpfung");
        const TCalculationFolder f(dir.File("verknuepft"));
        const std::string notes = f.Path("draussen/notizen.gdx");
        f.Put(notes, "alte Notizen");
        fs::remove(f.File(".gdx"));
        fs::create_symlink("../draussen/notizen.gdx", f.File(".gdx"));
        f.StopSaveAtRename(3);
        std::vector<std::pair<TFileOp, std::string>> steps;
        {
            const test::TStepLog log;
            EXPECT_EQ(f.Open(), std::nullopt);
            steps = log.Steps;
        }
        EXPECT_TRUE(fs::is_symlink(f.File(".gdx")));
        for (const TSetFile& file : f.NewFiles()) EXPECT_EQ(test::ReadFileBytes(file.Name), file.Bytes);
        EXPECT_TRUE(HiddenFiles(f.Path("anlage")).empty());
        EXPECT_TRUE(HiddenFiles(f.Path("draussen")).empty());
        const std::vector<std::string> own = {f.File(".gde"), f.File(".gdj"), notes, f.File(".vda")};
        const auto ownStep = [&](const std::string& step) {
            const std::string path = fs::path(step).lexically_normal().string();
            return std::ranges::find(own, path) != own.end() || path == f.Journal() ||
                   path == f.Path("anlage") || path == f.Path("draussen") ||
                   std::ranges::any_of(own, [&](const std::string& file) {
                       return ParentFolder(path) == ParentFolder(file) && IsTempOf(file, LeafName(path));
                   });
        };
        EXPECT_FALSE(steps.empty());
        for (const auto& step : steps) EXPECT_TRUE(ownStep(step.second)) << step.second;
    }
}

namespace {

// The hidden temporary file beside `target` that a stopped save left.
std::string WaitingTemp(const std::string& target)
{
    const std::string start = LeafName(HiddenSibling(target, "tmp")) + ".";
    for (const std::string& name : HiddenFiles(ParentFolder(target)))
        if (name.starts_with(start)) return JoinPath(ParentFolder(target), name);
    return {};
}

// Counts the opens of the files it watches, as the system reports them.
class TOpenWatch {
public:
    TOpenWatch() : Fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~TOpenWatch() { ::close(Fd); }
    TOpenWatch(const TOpenWatch&) = delete;
    TOpenWatch& operator=(const TOpenWatch&) = delete;

    bool Watch(const std::string& path) { return ::inotify_add_watch(Fd, path.c_str(), IN_OPEN) >= 0; }
    bool Opened() const
    {
        alignas(inotify_event) char events[4096];
        return ::read(Fd, events, sizeof events) > 0;
    }

private:
    int Fd;
};

}  // namespace

// In a folder where only the owner of a file may replace it (sticky, as /tmp), a journal and
// new version that another user left there are no save of that file: the open of its owner
// does not put them in place for them. Where that user could have done it, it does.
TEST(JournalOpen, ANewVersionItsWriterCouldNotHavePutInPlaceIsNotTaken)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const auto nobody = test::FindUser("nobody");
    if (!nobody) GTEST_SKIP() << "needs the user nobody";
    const TempDir dir;
    const struct {
        const char* name;
        mode_t folderMode;
        bool notesOfNobody;
        bool finished;
    } cases[] = {
        {"fremde Notizen im klebrigen Ordner", 01777, false, false},
        {"eigene Notizen im klebrigen Ordner", 01777, true, true},
        {"fremde Notizen im gemeinsamen Ordner", 0777, false, true},
    };
    const std::string evil = "Notizen des Angreifers";
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCalculationFolder f(dir.File("fall" + std::to_string(++n)));
        ASSERT_EQ(::chmod(f.Path("anlage").c_str(), c.folderMode), 0);
        const std::string notes = f.File(".gdx");
        if (c.notesOfNobody) {
            ASSERT_EQ(::chown(notes.c_str(), nobody->Uid, nobody->Gid), 0);
        }
        const std::string temp = f.Path("anlage/" + TempOf(notes));
        f.Put(temp, evil);
        f.Put(f.Journal(), ByLeafName + Line(evil, TempOf(notes), "anlage.gdx"));
        for (const std::string& planted : {temp, f.Journal()})
            ASSERT_EQ(::chown(planted.c_str(), nobody->Uid, nobody->Gid), 0);
        EXPECT_EQ(f.Open().has_value(), !c.finished) << f.Open().value_or("");
        EXPECT_EQ(test::ReadFileBytes(notes), c.finished ? evil : "alt.gdx");
    }
}

// A pending save whose waiting temporaries are swapped, while the open finishes it, for links to
// files outside the folder with the same bytes (as another process watching the folder could):
// at the open's first rename, or at the rename of each such file itself. The open puts no link in
// place, says so, and the next save writes nothing outside.
TEST(JournalOpen, ATemporarySwappedForALinkWhileTheOpenFinishesIsNotPutInPlace)
{
    const TempDir dir;
    for (const bool atOwnRename : {false, true}) {
        SCOPED_TRACE(atOwnRename ? "bei der eigenen Umbenennung" : "bei der ersten Umbenennung");
        const TCalculationFolder f(dir.File(atOwnRename ? "eigene" : "erste"));
        f.StopSaveAtRename(2);
        std::map<std::string, std::string> temps;  // waiting temporary -> outside file
        for (const TSetFile& file : f.NewFiles()) {
            if (file.Name == f.File(".gde")) continue;
            const std::string outside = f.Path("draussen/" + LeafName(file.Name));
            f.Put(outside, file.Bytes);
            temps[WaitingTemp(file.Name)] = outside;
        }
        const auto swap = [](const std::string& temp, const std::string& outside) {
            fs::remove(temp);
            fs::create_symlink(outside, temp);
        };
        std::optional<std::string> report;
        {
            int renames = 0;
            const test::TProbeScope probe([&](TFileOp op, const std::string& path) {
                if (op != TFileOp::Rename) return 0;
                ++renames;
                for (const auto& [temp, outside] : temps)
                    if (atOwnRename ? IsTempOf(path, LeafName(temp)) : renames == 1)
                        swap(temp, outside);
                return 0;
            });
            report = f.Open();
        }
        const auto outsideBefore = test::FolderTree(f.Path("draussen"));
        ASSERT_TRUE(report);
        EXPECT_NE(report->find("ausgetauscht"), std::string::npos) << *report;
        EXPECT_NE(report->find("'" + f.File(".gde") + "'"), std::string::npos) << *report;
        for (const char* ext : Extensions) EXPECT_FALSE(fs::is_symlink(f.File(ext))) << ext;
        std::vector<TSetFile> again = f.NewFiles();
        for (TSetFile& file : again) file.Bytes = "nochmal";
        EXPECT_EQ(SaveFileSet(again).Problem, std::nullopt);
        EXPECT_EQ(test::FolderTree(f.Path("draussen")), outsideBefore) << "nothing written outside";
        for (const TSetFile& file : again) EXPECT_EQ(test::ReadFileBytes(file.Name), "nochmal");
    }
}

// What stands in the journal's place and is no regular file is refused, naming what it is,
// without being opened: a pipe, and a link, even one to a journal that would finish the save.
TEST(JournalOpen, AJournalThatIsNoRegularFileIsRefusedUnopened)
{
    const TempDir dir;
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"pipe", "ist eine Pipe (FIFO) und keine Datei"}, {"verknuepfung", "ist eine Verknüpfung und keine Datei"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCalculationFolder f(dir.File(c.name));
        std::string watched = f.Journal();
        if (c.name == std::string("pipe")) {
            if (::mkfifo(f.Journal().c_str(), 0600) != 0) GTEST_SKIP() << "no pipe can be made here";
        } else {
            // A journal of the calculation's own files, as a save stopped at its first rename
            // leaves it, moved out of the folder and linked back.
            f.StopSaveAtRename(2);
            watched = f.Path("draussen/journal");
            fs::rename(f.Journal(), watched);
            fs::create_symlink(watched, f.Journal());
        }
        const auto before = test::FolderTree(f.Root);
        TOpenWatch opens;
        ASSERT_TRUE(opens.Watch(watched));
        const std::string said = f.Open().value_or("<abgeschlossen>");
        EXPECT_FALSE(opens.Opened());
        for (const std::string& part : {"'" + f.Journal() + "' " + c.kind, "'" + f.File(".gde") + "'",
                                        std::string("nichts umbenannt oder gelöscht")})
            EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_TRUE(test::FolderTree(f.Root) == before);
    }
}

// In a folder that may be written but not listed (permissions 0333), a save of new files and of
// files that are there says it saved, and the set opens; a save stopped after its journal is
// finished by the next open. Only what such a folder does not allow (its lock, its sync, the
// listing for stale temporaries) is done without.
TEST(JournalOpen, AFolderThatMayBeWrittenButNotListedSavesAndOpens)
{
    const auto nobody = test::FindUser("nobody");
    const bool root = ::geteuid() == 0;
    if (root && !nobody) GTEST_SKIP() << "needs the user nobody: root may list any folder";
    const TempDir dir;
    const TCalculationFolder f(dir.File("verdeckt"));
    for (const char* ext : Extensions) fs::remove(f.File(ext));
    if (root) {
        ASSERT_EQ(::chown(f.Path("anlage").c_str(), nobody->Uid, nobody->Gid), 0);
    }
    ASSERT_EQ(::chmod(f.Path("anlage").c_str(), 0333), 0);
    const auto work = [&] {
        bool sound = true;
        const auto check = [&sound](bool ok, const std::string& what) {
            if (!ok) std::fprintf(stderr, "%s\n", what.c_str());
            sound = sound && ok;
        };
        for (const char* round : {"neu", "ersetzt"}) {
            const TSetSaveResult saved = SaveFileSet(f.NewFiles());
            check(!saved.Problem, std::string(round) + ": " + saved.Problem.value_or(""));
            const auto opened = f.Open();
            check(!opened, std::string(round) + ": " + opened.value_or(""));
        }
        f.StopSaveAtRename(3);
        const auto finished = f.Open();
        check(!finished, "abgeschlossen: " + finished.value_or(""));
        for (const TSetFile& file : f.NewFiles()) check(test::ReadFileBytes(file.Name) == file.Bytes, file.Name);
        return sound;
    };
    EXPECT_TRUE(root ? test::AsUser(nobody->Uid, nobody->Gid, {}, work) : work());
    ::chmod(f.Path("anlage").c_str(), 0755);
}

// The open that finishes a save, paused at its first rename while its folder is renamed and
// another calculation put under the old name: it finishes the save in the folder it locked and
// leaves the other calculation alone.
TEST(JournalOpen, AnOpenFinishesInTheFolderItLockedWhereverThatNowStands)
{
    const TempDir dir;
    const TCalculationFolder f(dir.File("fall"));
    f.StopSaveAtRename(2);
    const std::string moved = f.Path("verschoben");
    std::map<std::string, std::string> other;
    std::optional<std::string> report;
    {
        int renames = 0;
        const test::TProbeScope probe([&](TFileOp op, const std::string&) {
            if (op == TFileOp::Rename && ++renames == 1) {
                fs::rename(f.Path("anlage"), moved);
                fs::create_directory(f.Path("anlage"));
                for (const char* ext : Extensions) f.Put(f.File(ext), std::string("andere") + ext);
                other = test::FolderTree(f.Path("anlage"));
            }
            return 0;
        });
        report = f.Open();
    }
    EXPECT_EQ(report, std::nullopt);
    EXPECT_TRUE(test::FolderTree(f.Path("anlage")) == other);
    for (const TSetFile& file : f.NewFiles())
        EXPECT_EQ(test::ReadFileBytes(moved + "/" + LeafName(file.Name)), file.Bytes) << file.Name;
    EXPECT_TRUE(HiddenFiles(moved).empty());
}
