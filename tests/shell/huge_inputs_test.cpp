// Files of 2 GB where the program or the evaluation program reads a small text file: each is
// refused by its size, unread, naming file and limit, and left as it is; the field-name list,
// which the program writes itself, is replaced.
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>

#include "common/bytes_read.h"
#include "common/refusal.h"
#include "data/data_module.h"
#include "data/journal_filter.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"
#include "shell_core/program_folders.h"
#include "tools/journal_statistics.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

class HugeInputs : public MainFormFixture {};

// Well below the largest limit (the journals'), well above what the work around each read
// costs: a reader that reads up to its limit before refusing fails by the bytes.
constexpr std::uint64_t FewMegabytes = std::uint64_t{4} << 20;

}  // namespace

TEST_F(HugeInputs, AreRefusedBySizeUnread)
{
    if (!test::BytesRead()) GTEST_SKIP() << "the system does not count the bytes read";
    const struct {
        const char* file;
        // What the reader said or answered.
        std::function<std::string(const std::string& path)> run;
        const char* limit;  // the refusal names the file and this; else `said` is answered
        std::string said;
        bool replaced;  // the program writes the file anew
    } cases[] = {
        {"A131.MTX",
         [&](const std::string&) {
             Start();
             return std::accumulate(errors.begin(), errors.end(), std::string());
         },
         "64 KB", "", false},
        // The desktop's own file: the default documents folder, as for one it cannot read.
        {"config/user-dirs.dirs",
         [&](const std::string&) {
             return StartProgramFolders(dir.File("opt/tolvarine"), {dir.File("home"), dir.File("config"), ""})
                 .AppDataDir;
         },
         nullptr, dir.File("home/Documents/Tolvar4"), false},
        {"data/Journal.csv",
         [](const std::string& path) {
             std::string journal = path;
             return test::Refusal([&] { ProcessJournal(journal); });
         },
         "64 MB", "", false},
        {"data/Gefiltert.jnl",
         [&](const std::string& path) {
             return test::Refusal([&] { EvaluateJournalFile(path, dir.File("data/anlage.gdd")); });
         },
         "64 MB", "", false},
        {"templates/import.map",
         [&](const std::string& path) {
             TDataModul module(dir.File("templates"));
             return test::Refusal([&] { module.InitMapping(path); });
         },
         "1 MB", "", false},
        {"list/KV_FNam.txt",
         [&](const std::string& path) {
             TDataModul module(dir.File("list"));
             return ReadFileHead(path, 64).value_or("");
         },
         nullptr, "---------- d ----------\r\ndProgram\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.File(c.file);
        fs::create_directories(fs::path(path).parent_path());
        test::MakeSparse(path, test::TwoGigabytes);
        const auto before = test::BytesRead();
        const std::string outcome = c.run(path);
        EXPECT_LT(*test::BytesRead() - *before, FewMegabytes) << "bytes read";
        const std::string expected =
            c.limit ? "Die Datei '" + path + "' wird nicht gelesen: sie ist größer als " + c.limit : c.said;
        EXPECT_NE(outcome.find(expected), std::string::npos) << outcome;
        EXPECT_EQ(fs::file_size(path) < FewMegabytes, c.replaced);
        fs::remove(path);
    }
    EXPECT_FALSE(fs::exists(dir.File("data/Journal.jnl"))) << "no filtered copy of a refused journal";
    EXPECT_FALSE(fs::exists(dir.File("data/anlage.gdd"))) << "no result of a refused journal";
}
