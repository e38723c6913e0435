#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/ini_file.h"

using namespace tolvar;
using test::AsUser;
using test::HiddenFiles;
namespace fs = std::filesystem;

namespace {

mode_t TypeOf(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

std::string Contains(const std::optional<std::string>& message, const std::string& part)
{
    if (!message) return "written";
    return message->find(part) == std::string::npos ? "'" + part + "' missing in: " + *message : "";
}

}  // namespace

// A name that leads to a folder, device, pipe or a loop of links is refused with the reason,
// and whatever stands there stays; the settings file written at the end of a run too.
TEST(FileWrite, OnlyRegularFilesAreWritten)
{
    const TempDir dir;
    fs::create_directory(dir.File("ordner"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir.File("link-auf-pipe"));
    // A device node of our own where the system lets us make one; elsewhere a link to the null
    // device, which no one but root could replace anyway.
    if (::mknod(dir.File("geraet").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        fs::create_symlink("/dev/null", dir.File("geraet"));
    fs::create_symlink("kreis-b", dir.File("kreis-a"));
    fs::create_symlink("kreis-a", dir.File("kreis-b"));
    fs::create_symlink("ordner/", dir.File("link-auf-ordner"));
    struct Case {
        const char* name;
        const char* why;
    };
    for (const Case& c : {Case{"ordner", "ist ein Ordner"}, Case{"pipe", "ist eine Pipe"},
                          Case{"link-auf-pipe", "ist eine Pipe"}, Case{"geraet", "ist ein Gerät"},
                          Case{"kreis-a", "führt im Kreis"}, Case{"link-auf-ordner", "ist ein Ordner"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        const mode_t type = TypeOf(path);
        EXPECT_EQ(Contains(WriteFileSafely(path, "x"), path), "");
        EXPECT_EQ(Contains(WriteFileSafely(path, "x"), c.why), "");
        EXPECT_EQ(Contains(SaveFileSet({{dir.File("gut.gde"), "a"}, {path, "b"}}).Problem, c.why), "");
        TIniFile settings(path);
        settings.WriteString("Fenster", "MainFormRect", "1,2,3,4");
        EXPECT_FALSE(settings.UpdateFile());
        EXPECT_EQ(TypeOf(path), type);
        EXPECT_FALSE(fs::exists(dir.File("gut.gde"))) << "a set with one refused name writes nothing";
        EXPECT_TRUE(HiddenFiles(dir.Folder()).empty());
    }
}

// Through a chain of links, also one that leads to nothing yet, the file at its end is written
// and every link stays.
TEST(FileWrite, ThroughLinksTheFileAtTheirEndIsWritten)
{
    const TempDir dir;
    fs::create_directory(dir.File("projekte"));
    fs::create_symlink("zwischen.gde", dir.File("anlage.gde"));
    fs::create_symlink("projekte/echt.gde", dir.File("zwischen.gde"));
    fs::create_symlink(dir.File("projekte/absolut.gde"), dir.File("projekte/verweis.gde"));
    for (const auto& [link, real] : {std::pair{"anlage.gde", "projekte/echt.gde"},
                                     std::pair{"projekte/verweis.gde", "projekte/absolut.gde"}}) {
        SCOPED_TRACE(link);
        for (const char* bytes : {"erst", "dann"}) {
            ASSERT_EQ(WriteFileSafely(dir.File(link), bytes), std::nullopt);
            EXPECT_TRUE(fs::is_symlink(dir.File(link)));
            EXPECT_EQ(test::ReadFileBytes(dir.File(real)), bytes);
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir.File("zwischen.gde")));
    // Two names of one set that lead to one file: neither is written.
    fs::create_symlink("projekte/echt.gde", dir.File("anlage.gdx"));
    EXPECT_EQ(Contains(SaveFileSet({{dir.File("anlage.gde"), "satz"}, {dir.File("anlage.gdx"), "notizen"}}).Problem,
                       "zur selben Datei"),
              "");
    EXPECT_EQ(test::ReadFileBytes(dir.File("projekte/echt.gde")), "dann");
    EXPECT_TRUE(HiddenFiles(dir.Folder()).empty());
    EXPECT_TRUE(HiddenFiles(dir.File("projekte")).empty());
}

// The temporary file of any valid name is hidden, fits the file system, and has the target's
// permissions before it holds a byte, whatever the umask took from them.
TEST(FileWrite, TemporaryFilesAreHiddenShortAndCarryTheTargetsPermissions)
{
    const TempDir dir;
    const mode_t umaskBefore = ::umask(022);
    const std::string longest = std::string(251 - 11, 'n') + "Kläranlage" + ".gde";  // 255 bytes
    ASSERT_EQ(longest.size(), 255u);
    for (const std::string& name : {std::string("anlage.gde"), longest}) {
        for (const mode_t mode : {mode_t{0600}, mode_t{0664}}) {
            SCOPED_TRACE(name.substr(0, 20) + " " + std::to_string(mode));
            const std::string target = dir.File(name);
            ASSERT_EQ(WriteFileSafely(target, "alt"), std::nullopt);
            fs::permissions(target, static_cast<fs::perms>(mode));
            std::vector<std::string> created;
            std::vector<std::pair<mode_t, off_t>> atFirstWrite;
            {
                const test::TProbeScope probe([&](TFileOp op, const std::string& path) {
                    if (op == TFileOp::Create) created.push_back(path);
                    struct stat status {};
                    if (op == TFileOp::Write && ::stat(path.c_str(), &status) == 0)
                        atFirstWrite.emplace_back(status.st_mode & 0777, status.st_size);
                    return 0;
                });
                ASSERT_EQ(WriteFileSafely(target, "neu"), std::nullopt);
            }
            ASSERT_EQ(created.size(), 1u);
            const fs::path temp = created[0];
            EXPECT_EQ(temp.parent_path(), dir.Folder());
            EXPECT_TRUE(temp.filename().string().starts_with('.')) << temp;
            EXPECT_LE(temp.filename().string().size(), 64u) << temp;
            ASSERT_EQ(atFirstWrite.size(), 1u);
            EXPECT_EQ(atFirstWrite[0], std::pair(mode, off_t{0}));
            EXPECT_EQ(test::ReadFileBytes(target), "neu");
            EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(mode));
            EXPECT_TRUE(HiddenFiles(dir.Folder()).empty());
        }
    }
    // A set of such names, whose journal needs a name of its own beside them.
    const std::string companion = longest.substr(0, 251) + ".gdx";
    EXPECT_EQ(SaveFileSet({{dir.File(longest), "satz"}, {dir.File(companion), "notizen"}}).Problem, std::nullopt);
    EXPECT_EQ(test::ReadFileBytes(dir.File(companion)), "notizen");
    EXPECT_TRUE(HiddenFiles(dir.Folder()).empty());
    ::umask(umaskBefore);
}

// A write failed or stopped at any of its steps leaves the old file or the new one; a failure
// takes its temporary file away, and what a stopped write left is removed by the next write of
// that file, not of another.
TEST(FileWrite, EveryStepFailedOrStoppedLeavesTheOldOrTheNewFile)
{
    const TempDir dir;
    const std::string file = dir.File("anlage.gde");
    const std::string other = dir.File("andere.gde");
    ASSERT_EQ(WriteFileSafely(file, "alt"), std::nullopt);
    std::size_t steps = 0;
    {
        const test::TStepLog log;
        ASSERT_EQ(WriteFileSafely(file, "alt"), std::nullopt);
        steps = log.Steps.size();
    }
    ASSERT_GE(steps, 6u) << "create, chmod, write, sync, close, rename";
    for (std::size_t n = 1; n <= steps; ++n) {
        for (const bool kill : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (kill ? " stopped" : " failed"));
            ASSERT_EQ(WriteFileSafely(other, "fremd"), std::nullopt);
            {
                // What a stopped write of the other file leaves must outlive this file's writes.
                const test::TProbeScope probe([](TFileOp op, const std::string&) -> int {
                    if (op == TFileOp::Write) throw test::TKilled{};
                    return 0;
                });
                EXPECT_THROW((void)WriteFileSafely(other, "verloren"), test::TKilled);
            }
            ASSERT_EQ(HiddenFiles(dir.Folder()).size(), 1u);
            std::size_t step = 0;
            std::optional<std::string> problem;
            bool killed = false;
            {
                const test::TProbeScope probe([&](TFileOp, const std::string&) -> int {
                    if (++step != n) return 0;
                    if (kill) throw test::TKilled{};
                    return EIO;
                });
                try {
                    problem = WriteFileSafely(file, "neu");
                } catch (const test::TKilled&) {
                    killed = true;
                }
            }
            EXPECT_EQ(killed, kill);
            const std::string now = test::ReadFileBytes(file).value_or("<fehlt>");
            EXPECT_TRUE(now == "alt" || now == "neu") << now;
            if (!kill && problem) {
                EXPECT_EQ(now, "alt");
                EXPECT_EQ(Contains(problem, "Ein-/Ausgabefehler"), "");
                EXPECT_EQ(HiddenFiles(dir.Folder()).size(), 1u) << "only the other file's";
            }
            if (!kill && !problem) {
                EXPECT_EQ(now, "neu");
            }
            ASSERT_EQ(WriteFileSafely(file, "alt"), std::nullopt);
            EXPECT_EQ(HiddenFiles(dir.Folder()).size(), 1u) << "the other file's stays";
            ASSERT_EQ(WriteFileSafely(other, "fremd"), std::nullopt);
            EXPECT_TRUE(HiddenFiles(dir.Folder()).empty());
        }
    }
}

// A save keeps owner and group of the files it replaces as far as the system lets the saving
// user: in a shared folder a member of the group keeps the group (only root may give a file
// to another owner), so the owner and the group can still save; root saving a user's files
// leaves them that user's.
TEST(FileWrite, ASaveKeepsOwnerAndGroup)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const auto daemon = test::FindUser("daemon"), nobody = test::FindUser("nobody");
    const auto staff = test::FindGroup("staff");
    if (!daemon || !nobody || !staff) GTEST_SKIP() << "needs the users daemon and nobody and the group staff";
    const uid_t owner = daemon->Uid, other = nobody->Uid;
    const gid_t ownerGroup = daemon->Gid, otherGroup = nobody->Gid, shared = *staff;

    const TempDir dir;
    const std::string folder = dir.File("geteilt");
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), owner, shared), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    const std::string file = folder + "/anlage.gde", notes = folder + "/anlage.gdx";
    for (const std::string& path : {file, notes}) {
        ASSERT_EQ(WriteFileSafely(path, "alt"), std::nullopt);
        ASSERT_EQ(::chown(path.c_str(), owner, shared), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    }
    const auto ownerOf = [](const std::string& path) {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return std::tuple(status.st_uid, status.st_gid, status.st_mode & 0777);
    };
    const auto save = [&](const char* bytes) {
        return [&, bytes] { return !SaveFileSet({{file, bytes}, {notes, bytes}}).Problem; };
    };

    ASSERT_TRUE(AsUser(other, otherGroup, {shared}, save("vom Kollegen")));
    for (const std::string& path : {file, notes}) {
        EXPECT_EQ(test::ReadFileBytes(path), "vom Kollegen");
        EXPECT_EQ(ownerOf(path), std::tuple(other, shared, mode_t{0664})) << path;
    }
    EXPECT_TRUE(AsUser(owner, ownerGroup, {shared}, save("vom Besitzer"))) << "the group may still save";
    EXPECT_EQ(test::ReadFileBytes(file), "vom Besitzer");

    ASSERT_EQ(::chown(file.c_str(), other, otherGroup), 0);
    ASSERT_EQ(WriteFileSafely(file, "von root"), std::nullopt);
    EXPECT_EQ(ownerOf(file), std::tuple(other, otherGroup, mode_t{0664}));
}

// Companions that a save makes anew belong to whom the set's first file belongs, with its
// permissions, as far as the system lets the saving user give them: root saving a user's
// calculation leaves all of it that user's, a colleague in the shared group leaves it to the
// group. Either way the owner's next save works.
TEST(FileWrite, NewFilesOfASetBelongToTheOwnerOfItsFirstFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const auto daemon = test::FindUser("daemon"), nobody = test::FindUser("nobody");
    const auto staff = test::FindGroup("staff");
    if (!daemon || !nobody || !staff) GTEST_SKIP() << "needs the users daemon and nobody and the group staff";
    const uid_t owner = daemon->Uid;
    const gid_t ownerGroup = daemon->Gid, shared = *staff;
    const struct {
        const char* name;
        bool byRoot;  // else by nobody, a member of the group
        uid_t newOwner;
    } savers[] = {{"root", true, owner}, {"kollege", false, nobody->Uid}};

    const TempDir dir;
    for (const auto& saver : savers) {
        SCOPED_TRACE(saver.name);
        const std::string folder = dir.File(saver.name);
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), owner, shared), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
        const std::string file = folder + "/anlage.gde";
        ASSERT_EQ(WriteFileSafely(file, "alt"), std::nullopt);
        ASSERT_EQ(::chown(file.c_str(), owner, shared), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
        std::vector<TSetFile> set;
        for (const char* ext : {".gde", ".gdj", ".gdx", ".vda"})
            set.push_back({folder + "/anlage" + ext, std::string("neu") + ext});
        const auto save = [&set] { return !SaveFileSet(set).Problem; };

        ASSERT_TRUE(saver.byRoot ? save() : AsUser(nobody->Uid, nobody->Gid, {shared}, save));
        for (const TSetFile& companion : std::vector(set.begin() + 1, set.end())) {
            struct stat status {};
            ASSERT_EQ(::lstat(companion.Name.c_str(), &status), 0);
            EXPECT_EQ(std::tuple(status.st_uid, status.st_gid, status.st_mode & 0777),
                      std::tuple(saver.newOwner, shared, mode_t{0664}))
                << companion.Name;
        }
        EXPECT_TRUE(AsUser(owner, ownerGroup, {shared}, save)) << "the owner saves again";
    }
}

// A set whose first name is a link into another folder keeps its other files beside that name:
// when either folder is moved while the set is saved, and another folder put under its old
// name, the save says where the folder now stands, never that it saved under the names given.
TEST(FileWrite, ASaveWhoseFolderMovesSaysWhereItNowIs)
{
    const TempDir dir;
    const struct {
        const char* name;
        const char* moves;
        const char* leaf;  // of the first file there
    } cases[] = {{"Ordner des Namens", "a", "anlage.gde"}, {"Ordner der Datei", "b", "echt.gde"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = dir.File("fall" + std::to_string(++n));
        fs::create_directories(root + "/a");
        fs::create_directories(root + "/b");
        ASSERT_EQ(WriteFileSafely(root + "/b/echt.gde", "alt"), std::nullopt);
        fs::create_symlink("../b/echt.gde", root + "/a/anlage.gde");
        const std::vector<TSetFile> set = {{root + "/a/anlage.gde", "neu.gde"}, {root + "/a/anlage.gdx", "neu.gdx"}};
        const std::string moved = root + "/" + c.moves + "-verschoben";
        TSetSaveResult result;
        {
            bool done = false;
            const test::TProbeScope probe([&](TFileOp, const std::string&) {
                if (!std::exchange(done, true)) {
                    fs::rename(root + "/" + c.moves, moved);
                    fs::create_directory(root + "/" + c.moves);
                }
                return 0;
            });
            result = SaveFileSet(set);
        }
        EXPECT_EQ(result.Problem, std::nullopt);
        EXPECT_EQ(result.MovedTo, (fs::canonical(moved) / c.leaf).string());
    }
}
