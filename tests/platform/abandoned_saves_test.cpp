#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/planted_journal.h"
#include "data/temp_dir.h"
#include "platform/abandoned_saves.h"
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

// The files saved as one set with `first`: its name with each of the extensions.
std::vector<TSetName> SetNames(const std::string& first)
{
    std::vector<TSetName> names;
    for (const char* ext : Extensions) names.push_back({fs::path(first).replace_extension(ext).string(), 1024});
    return names;
}

// A folder "ordner" that holds the calculation "alt", and beside it a folder with a file of
// someone else's. Saves of the set "neu" are cut short in it.
class TSaveFolder {
public:
    explicit TSaveFolder(const std::string& root) : Root(root)
    {
        fs::create_directories(Path("ordner"));
        fs::create_directories(Path("draussen"));
        for (const char* ext : Extensions) Put(File("alt", ext), std::string("alt") + ext);
        Put(Outside, "Daten eines anderen");
    }

    std::string Path(const std::string& name) const { return Root + "/" + name; }
    std::string File(const std::string& set, const char* ext) const { return Path("ordner/" + set + ext); }
    std::string Journal(const std::string& set) const { return HiddenSibling(File(set, ".gde"), "journal"); }

    static void Put(const std::string& path, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
    }

    std::vector<TSetFile> NewFiles(const std::string& set) const
    {
        std::vector<TSetFile> files;
        for (const char* ext : Extensions) files.push_back({File(set, ext), set + " neu" + ext});
        return files;
    }

    // Each file of the set with its bytes, "-" for one that is not there.
    std::vector<std::string> Bytes(const std::string& set) const
    {
        std::vector<std::string> bytes;
        for (const char* ext : Extensions) bytes.push_back(test::ReadFileBytes(File(set, ext)).value_or("-"));
        return bytes;
    }
    std::vector<std::string> NewBytes(const std::string& set) const
    {
        std::vector<std::string> bytes;
        for (const TSetFile& file : NewFiles(set)) bytes.push_back(file.Bytes);
        return bytes;
    }

    // A save of the new bytes of `set`, killed at its `renames`-th rename.
    void StopSaveAtRename(const std::string& set, int renames) const
    {
        int seen = 0;
        const test::TProbeScope probe([&](TFileOp op, const std::string&) -> int {
            if (op == TFileOp::Rename && ++seen == renames) throw test::TKilled{};
            return 0;
        });
        EXPECT_THROW((void)SaveFileSet(NewFiles(set)), test::TKilled);
    }

    // What the open or save of the calculation "alt" settles, under the folder's lock.
    void Settle(const TSetNames& names = SetNames) const
    {
        const TFolderLock lock(File("alt", ".gde"));
        ASSERT_FALSE(lock.Refusal());
        SettleAbandonedSaves(lock, names);
    }

    // The open of the set's own first file.
    std::optional<std::string> Open(const std::string& set) const
    {
        const TFolderLock lock(File(set, ".gde"));
        return FinishInterruptedSave(lock, SetNames(File(set, ".gde")));
    }

    const std::string Root;
    const std::string Outside = Root + "/draussen/opfer.txt";
};

const std::vector<std::string> None(std::size(Extensions), "-");

}  // namespace

// A save of a new set cut short is finished when its journal is in place and its new files are
// whole, and else goes with all it left; what writes of files that are not there left goes too.
// A temporary file of a file that is there, and what is no regular file, stay for their own.
TEST(AbandonedSaves, ASaveOfANewSetIsFinishedWhenWholeAndElseGoes)
{
    const TempDir dir;
    struct Case {
        const char* name;
        int stopAtRename;  // 1: before the journal is in place; 2: after it
        // Changes what the stopped save left.
        std::function<void(const TSaveFolder&)> damage;
        bool whole;
    };
    const auto firstTemp = [](const TSaveFolder& f, const char* ext) {
        for (const std::string& name : HiddenFiles(f.Path("ordner")))
            if (IsTempOf(f.File("neu", ext), name)) return f.Path("ordner/" + name);
        return std::string();
    };
    const Case cases[] = {
        {"Journal fehlt", 1, [](const TSaveFolder&) {}, false},
        {"Journal da", 2, [](const TSaveFolder&) {}, true},
        {"neue Notizen fehlen", 2, [&](const TSaveFolder& f) { fs::remove(firstTemp(f, ".gdx")); }, false},
        {"neue Notizen unvollständig", 2, [&](const TSaveFolder& f) { fs::resize_file(firstTemp(f, ".gdx"), 3); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSaveFolder f(dir.File("fall" + std::to_string(++n)));
        f.StopSaveAtRename("neu", c.stopAtRename);
        c.damage(f);
        // A write of a single new file cut short, and one of a file that is there.
        for (const std::string& file : {f.Path("ordner/frei.txt"), f.File("alt", ".gdx")}) {
            const test::TProbeScope killed([](TFileOp op, const std::string&) -> int {
                if (op == TFileOp::Rename) throw test::TKilled{};
                return 0;
            });
            EXPECT_THROW((void)WriteFileSafely(file, "abgebrochen"), test::TKilled);
        }
        const std::vector<std::string> hidden = HiddenFiles(f.Path("ordner"));
        const auto altTemp = std::ranges::find_if(hidden, [&](const std::string& name) { return IsTempOf(f.File("alt", ".gdx"), name); });
        ASSERT_NE(altTemp, hidden.end());
        // Named as temporary files of files that are not there, but no regular files.
        ASSERT_EQ(::mkfifo(f.Path("ordner/" + TempOf(f.File("rohr", ".gde"))).c_str(), 0600), 0);
        fs::create_symlink(f.Outside, f.Path("ordner/" + TempOf(f.File("verweis", ".gde"))));
        const auto outside = test::FolderTree(f.Path("draussen"));

        f.Settle();
        EXPECT_EQ(f.Bytes("neu"), c.whole ? f.NewBytes("neu") : None);
        EXPECT_EQ(f.Bytes("alt"), std::vector<std::string>({"alt.gde", "alt.gdj", "alt.gdx", "alt.vda"}));
        EXPECT_FALSE(fs::exists(f.Path("ordner/frei.txt")));
        std::vector<std::string> left = HiddenFiles(f.Path("ordner"));
        std::ranges::sort(left);
        std::vector<std::string> kept = {*altTemp, TempOf(f.File("rohr", ".gde")), TempOf(f.File("verweis", ".gde"))};
        std::ranges::sort(kept);
        EXPECT_EQ(left, kept);
        EXPECT_EQ(test::FolderTree(f.Path("draussen")), outside);
    }
}

// A save of a set whose first file is there, stopped after its journal, before or after that
// file was put in place, is left to that file's open with everything its journal lists: even
// a file of the set that is new. So too where the first file is a link into another folder,
// which keeps the journal while the new files of the set wait here.
TEST(AbandonedSaves, ASaveWhoseFirstFileIsThereIsLeftToItsOwnOpen)
{
    const TempDir dir;
    for (const bool linked : {false, true}) {
        for (const int stop : {2, 3}) {
            const std::string name = (linked ? "verweis" : "fall") + std::to_string(stop);
            SCOPED_TRACE(name);
            const TSaveFolder f(dir.File(name));
            const std::string set = linked ? "verweis" : "alt";
            if (linked) {
                f.Put(f.Path("draussen/echt.gde"), "echt.gde");
                fs::create_symlink("../draussen/echt.gde", f.File(set, ".gde"));
                for (const char* ext : {".gdj", ".gdx"}) f.Put(f.File(set, ext), std::string("verweis") + ext);
            }
            fs::remove(f.File("alt", ".vda"));
            f.StopSaveAtRename(set, stop);
            const auto before = test::FolderTree(f.Root);
            {
                const test::TStepLog log;
                f.Settle();
                EXPECT_TRUE(log.Steps.empty()) << log.Steps.front().second;
            }
            EXPECT_EQ(test::FolderTree(f.Root), before);
            EXPECT_EQ(f.Open(set), std::nullopt);
            EXPECT_EQ(f.Bytes(set), f.NewBytes(set));
            EXPECT_TRUE(HiddenFiles(f.Path("ordner")).empty());
            EXPECT_TRUE(HiddenFiles(f.Path("draussen")).empty());
        }
    }
}

// A journal of a new set that names anything but the set's own files and their own regular
// temporary files is left as it is with all it lists, and nothing changes, in the folder or
// elsewhere; journals by path as earlier versions wrote them and by leaf name alike.
TEST(AbandonedSaves, AJournalThatNamesOtherFilesChangesNothing)
{
    const TempDir dir;
    const std::string evil = "Daten des Angreifers";
    struct Case {
        const char* name;
        // Makes what the journal needs and answers its lines after the first file's.
        std::function<std::string(const TSaveFolder&)> plant;
    };
    const auto outsideTemp = [](const TSaveFolder& f) { return f.Path("draussen/" + TempOf(f.Outside)); };
    const Case cases[] = {
        {"absoluter Pfad",
         [&](const TSaveFolder& f) {
             f.Put(outsideTemp(f), evil);
             return Line(evil, TempOf(f.Outside), f.Outside);
         }},
        {"über ..",
         [&](const TSaveFolder& f) {
             f.Put(outsideTemp(f), evil);
             return Line(evil, TempOf(f.Outside), "../draussen/opfer.txt");
         }},
        {"über eine Verknüpfung im Ordner",
         [&](const TSaveFolder& f) {
             fs::create_directory_symlink("../draussen", f.Path("ordner/verweis"));
             f.Put(outsideTemp(f), evil);
             return Line(evil, TempOf(f.Outside), "verweis/opfer.txt");
         }},
        {"Pipe als Ziel",
         [&](const TSaveFolder& f) {
             EXPECT_EQ(::mkfifo(f.File("neu", ".vda").c_str(), 0600), 0);
             f.Put(f.Path("ordner/" + TempOf(f.File("neu", ".vda"))), evil);
             return Line(evil, TempOf(f.File("neu", ".vda")), "neu.vda");
         }},
        {"Datei einer anderen Berechnung",
         [&](const TSaveFolder& f) {
             f.Put(f.Path("ordner/" + TempOf(f.File("alt", ".gdx"))), evil);
             return Line(evil, TempOf(f.File("alt", ".gdx")), "alt.gdx");
         }},
        {"neue Fassung einer anderen Berechnung",
         [&](const TSaveFolder& f) {
             f.Put(f.Path("ordner/" + TempOf(f.File("alt", ".gdx"))), evil);
             return Line(evil, TempOf(f.File("alt", ".gdx")), "neu.gdx");
         }},
        {"beliebige Datei als neue Fassung", [](const TSaveFolder&) { return Line("alt.gdx", "alt.gdx", "neu.gdx"); }},
        {"Verknüpfung als neue Fassung",
         [&](const TSaveFolder& f) {
             fs::create_symlink(f.Outside, f.Path("ordner/" + TempOf(f.File("neu", ".gdj"))));
             return Line("Daten eines anderen", TempOf(f.File("neu", ".gdj")), "neu.gdj");
         }},
        {"Datei zweimal",
         [&](const TSaveFolder& f) {
             f.Put(f.Path("ordner/" + TempOf(f.File("neu", ".gdx"))), evil);
             return Line(evil, TempOf(f.File("neu", ".gdx")), "neu.gdx") +
                    Line(evil, TempOf(f.File("neu", ".gdx")), "neu.gdx");
         }},
        {"Datei, die nicht zum Satz gehört",
         [&](const TSaveFolder& f) {
             f.Put(f.Path("ordner/" + TempOf(f.File("neu", ".txt"))), evil);
             return Line(evil, TempOf(f.File("neu", ".txt")), "neu.txt");
         }},
    };
    const auto check = [&](const TSaveFolder& f) {
        const auto before = test::FolderTree(f.Root);
        {
            const test::TStepLog log;
            f.Settle();
            EXPECT_TRUE(log.Steps.empty()) << log.Steps.front().second;
        }
        EXPECT_EQ(test::FolderTree(f.Root), before);
    };
    int n = 0;
    for (const char* header : {ByLeafName, ByPath}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (header == ByPath ? " nach Pfad" : ""));
            const TSaveFolder f(dir.File("fall" + std::to_string(++n)));
            const std::string first = f.File("neu", ".gde");
            f.Put(f.Path("ordner/" + TempOf(first)), "neu.gde");
            f.Put(f.Journal("neu"),
                  header + Line("neu.gde", TempOf(first), header == ByPath ? first : "neu.gde") + c.plant(f));
            check(f);
        }
    }
    // What is no journal of the set whose name it has lists nothing: the new set's temporary
    // files go, and it stays, with whatever it leads to.
    const std::pair<const char*, std::function<void(const TSaveFolder&)>> notJournals[] = {
        {"riesig", [](const TSaveFolder& f) { f.Put(f.Journal("neu"), ByLeafName + std::string(64 * 1024, 'x')); }},
        {"unter fremdem Namen", [](const TSaveFolder& f) { fs::rename(f.Journal("neu"), f.Journal("anders")); }},
        {"Verknüpfung",
         [](const TSaveFolder& f) {
             fs::rename(f.Journal("neu"), f.Path("draussen/journal"));
             fs::create_symlink("../draussen/journal", f.Journal("neu"));
         }},
        {"Pipe",
         [](const TSaveFolder& f) {
             fs::remove(f.Journal("neu"));
             ASSERT_EQ(::mkfifo(f.Journal("neu").c_str(), 0600), 0);
         }},
    };
    for (const auto& [name, plant] : notJournals) {
        SCOPED_TRACE(name);
        const TSaveFolder f(dir.File(name));
        f.StopSaveAtRename("neu", 2);
        plant(f);
        std::vector<std::string> planted;
        for (const std::string& hidden : HiddenFiles(f.Path("ordner")))
            if (!IsTempName(hidden)) planted.push_back(hidden);
        const auto outside = test::FolderTree(f.Path("draussen"));
        f.Settle();
        EXPECT_EQ(HiddenFiles(f.Path("ordner")), planted);
        EXPECT_EQ(f.Bytes("neu"), None);
        EXPECT_EQ(test::FolderTree(f.Path("draussen")), outside);
    }
    {
        SCOPED_TRACE("Satz nach einer anderen Regel");
        const TSaveFolder f(dir.File("andere-regel"));
        f.StopSaveAtRename("neu", 2);
        const auto before = test::FolderTree(f.Root);
        f.Settle([](const std::string& first) { return std::vector<TSetName>{{first, 1024}}; });
        EXPECT_EQ(test::FolderTree(f.Root), before);
    }
}

// Killed at any step of settling a save of a new set, whole or not: the next open or save
// settles it, or the open of its first file, once that is in place.
TEST(AbandonedSaves, EveryStepOfSettlingKilledIsSettledNextTime)
{
    const TempDir dir;
    for (const bool whole : {true, false}) {
        const auto prepare = [&](const std::string& name) {
            auto f = std::make_unique<TSaveFolder>(dir.File(name));
            f->StopSaveAtRename("neu", 2);
            if (!whole) fs::remove(f->Path("ordner/" + HiddenFiles(f->Path("ordner")).front()));
            return f;
        };
        std::size_t steps = 0;
        {
            const auto f = prepare(whole ? "ganz" : "teil");
            const test::TStepLog log;
            f->Settle();
            steps = log.Steps.size();
        }
        ASSERT_GT(steps, 1u);
        for (std::size_t m = 1; m <= steps; ++m) {
            const std::string name = (whole ? "ganz" : "teil") + std::to_string(m);
            SCOPED_TRACE(name);
            const auto f = prepare(name);
            {
                std::size_t step = 0;
                const test::TProbeScope killed([&](TFileOp, const std::string&) -> int {
                    if (++step == m) throw test::TKilled{};
                    return 0;
                });
                EXPECT_THROW(f->Settle(), test::TKilled);
            }
            f->Settle();
            if (fs::exists(f->File("neu", ".gde"))) {
                EXPECT_EQ(f->Open("neu"), std::nullopt);
            }
            EXPECT_EQ(f->Bytes("neu"), whole ? f->NewBytes("neu") : None);
            EXPECT_TRUE(HiddenFiles(f->Path("ordner")).empty());
        }
    }
}

// Settling works in the folder locked, wherever it stands meanwhile: a folder put under its old
// name, where a save of a new set was cut short too, is not touched.
TEST(AbandonedSaves, SettlingWorksInTheFolderLocked)
{
    const TempDir dir;
    const TSaveFolder f(dir.File("fall"));
    const TSaveFolder other(dir.File("andere"));
    for (const TSaveFolder* folder : {&f, &other}) folder->StopSaveAtRename("neu", 2);
    {
        const test::TProbeScope killed([](TFileOp op, const std::string&) -> int {
            if (op == TFileOp::Rename) throw test::TKilled{};
            return 0;
        });
        EXPECT_THROW((void)WriteFileSafely(f.Path("ordner/frei.txt"), "abgebrochen"), test::TKilled);
    }
    const TFolderLock lock(f.File("alt", ".gde"));
    fs::rename(f.Path("ordner"), f.Path("verschoben"));
    fs::rename(other.Path("ordner"), f.Path("ordner"));
    const auto before = test::FolderTree(f.Path("ordner"));
    SettleAbandonedSaves(lock, SetNames);
    EXPECT_EQ(test::FolderTree(f.Path("ordner")), before);
    for (const std::string& name : HiddenFiles(f.Path("verschoben"))) EXPECT_FALSE(name.starts_with(".frei.txt")) << name;
}

// A folder that cannot be listed (write-only) is left as it is: an open or save in it goes on.
TEST(AbandonedSaves, AFolderThatCannotBeListedIsLeftAsItIs)
{
    const TempDir dir;
    const TSaveFolder f(dir.File("fall"));
    f.StopSaveAtRename("neu", 1);
    const auto before = test::FolderTree(f.Root);
    ASSERT_EQ(::chmod(f.Path("ordner").c_str(), 0333), 0);
    const auto settle = [&] {
        f.Settle();
        return !::testing::Test::HasFailure();
    };
    const bool root = ::geteuid() == 0;
    const auto nobody = test::FindUser("nobody");
    if (root && !nobody) GTEST_SKIP() << "needs the user nobody";
    EXPECT_TRUE(root ? test::AsUser(nobody->Uid, nobody->Gid, {}, settle) : settle());
    ASSERT_EQ(::chmod(f.Path("ordner").c_str(), 0755), 0);
    EXPECT_EQ(test::FolderTree(f.Root), before);
}
