// Huge files beside a calculation: an open and a save read each file of the calculation only up
// to what a file of its kind holds, and refuse a larger companion by its size, naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/a131_session_access.h"
#include "common/bytes_read.h"
#include "common/refusal.h"
#include "data/journal_result.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "session/a131_session.h"
#include "session/companion_files.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

const std::string Notes = "{\\rtf1 Notizen}";

// A calculation with its companions in a folder of its own.
std::string SaveCalculation(const TempDir& dir, const std::string& folder)
{
    fs::create_directories(dir.File(folder));
    const std::string file = dir.File(folder + "/anlage.gde");
    TA131Session writer{dir.Folder().string()};
    writer.InitData();
    test::ModuleOf(writer).Data.F.Projekt.Set("Anlage");
    writer.SetNotes(Notes);
    writer.SaveData(file);
    return file;
}

std::string Sibling(const std::string& file, const char* extension)
{
    return fs::path(file).replace_extension(extension).string();
}

std::string TooLarge(const std::string& file, const char* limit)
{
    return "Die Datei '" + file + "' wird nicht gelesen: sie ist größer als " + limit;
}

}  // namespace

// A file of 2 GB (holes only) beside a calculation, in place of one of its files: the open,
// the question whether the files changed meanwhile, and the save read a few kilobytes, not the
// file. A companion larger than any of its kind refuses the open, naming it and the limit; the
// record is read up to its size, as the JSON copy is not read at all. The save then replaces
// the file with one of its proper size.
TEST(BoundedReads, TwoGigabyteFilesBesideACalculationAreNotReadWhole)
{
    if (!test::BytesRead()) GTEST_SKIP() << "the system does not count the bytes read";
    TempDir dir;
    const struct {
        const char* extension;
        const char* limit;  // the open is refused naming the file and this; else it opens
        bool saved;         // the save writes the file anew, or removes the result of the
                            // calculation it replaces
    } cases[] = {
        {".gdj", nullptr, true},
        {".gde", nullptr, true},
        {".gdx", "16 MB", true},
        {".vda", "4 MB", true},
        {".gdd", "2 MB", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::string file = SaveCalculation(dir, c.extension + 1);
        const std::string huge = Sibling(file, c.extension);
        if (!fs::exists(huge)) std::ofstream(huge).close();
        // The record keeps its bytes at the start: only what follows it is holes.
        test::MakeSparse(huge, test::TwoGigabytes);

        const auto before = test::BytesRead();
        TA131Session s{dir.Folder().string()};
        s.InitData();
        const std::string refusal = test::Refusal([&] { s.ReadData(file); });
        if (c.limit) {
            EXPECT_NE(refusal.find(TooLarge(huge, c.limit)), std::string::npos) << refusal;
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(s.GetData("Projekt"), "Anlage");
            EXPECT_EQ(s.Notes(), Notes);
            EXPECT_FALSE(s.ChangedOnDisk(file));
        }
        s.SaveData(file);
        const auto after = test::BytesRead();
        EXPECT_LT(*after - *before, test::ReadBudget) << "bytes read";
        EXPECT_EQ(!fs::exists(huge) || fs::file_size(huge) < test::ReadBudget, c.saved);
    }
}

// Notes up to their limit are read; NUL bytes are no notes, neither alone nor after them.
TEST(BoundedReads, NotesAreReadUpToTheirLimitAndNulBytesAreNoNotes)
{
    TempDir dir;
    const std::string file = SaveCalculation(dir, "notizen");
    const std::string notes = Sibling(file, ".gdx");
    const struct {
        const char* what;
        std::string bytes;
        std::uintmax_t size;  // holes up to this size after the bytes
        std::string said;
    } cases[] = {
        {"NUL bytes", std::string(4096, '\0'), 0, "enthält keine Notizen im RTF-Format"},
        {"NUL bytes up to the limit", "", NotesLimit, "enthält keine Notizen im RTF-Format"},
        {"one byte above the limit", "", NotesLimit + 1, TooLarge(notes, "16 MB")},
        {"RTF followed by NUL bytes", Notes, NotesLimit, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileAtomically(notes, c.bytes));
        if (c.size) test::MakeSparse(notes, c.size);
        TA131Session s{dir.Folder().string()};
        s.InitData();
        const std::string refusal = test::Refusal([&] { s.ReadData(file); });
        if (c.said.empty()) {
            EXPECT_EQ(refusal, "");
            EXPECT_TRUE(s.Notes() == Notes) << s.Notes().size() << " bytes";
        } else {
            EXPECT_NE(refusal.find("'" + notes + "'"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find(c.said), std::string::npos) << refusal;
        }
    }
}
