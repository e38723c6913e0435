/*
 * Checks the recent-files list kept in a settings file: MruAdd puts a name at the front, keeps at
 * most ten, drops repeats and renumbers the keys from 0, while MruEntries reads the names back in
 * file order; captions carry a number and give the name back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "shell_core/mru.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

class Mru : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps the file apart from other runs; the two sections written here must
        // survive every change to the list.
        Ini = (fs::temp_directory_path() / ("tolvar_mru_test_" + std::to_string(::getpid()) + ".ini")).string();
        ASSERT_TRUE(WriteFileAtomically(Ini, "[Templates]\r\nPath=/t/\r\n[Data]\r\nPath=/d/\r\n"));
    }
    void TearDown() override { fs::remove(Ini); }

    std::vector<std::string> List() const { return MruEntries(TIniFile(Ini)); }
    // The section as written: key and value in file order.
    std::vector<std::pair<std::string, std::string>> Section() const
    {
        return TIniFile(Ini).ReadSection(MruSection);
    }

    std::string Ini;
};

std::string Name(int i) { return "/daten/anlage" + std::to_string(i) + ".gde"; }

}  // namespace

TEST_F(Mru, ElevenOpensKeepTheTenNewestAndAClickMovesAnEntryToTheFront)
{
    for (int i = 1; i <= 11; ++i) ASSERT_TRUE(MruAdd(Name(i), Ini));
    std::vector<std::string> list = List();
    ASSERT_EQ(list.size(), 10u);
    // Newest first: entry 0 is the eleventh name, and the first name has fallen out.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(list[k], Name(11 - k));

    // A click on entry 4 opens that file again.
    ASSERT_TRUE(MruAdd(MruFileName(MruCaption(4, list[4])), Ini));
    const auto section = Section();
    ASSERT_EQ(section.size(), 10u);
    // Entry 4 was name 7; it moves to the front, the rest keep their order and the keys are
    // renumbered 0 to 9.
    const int order[] = {7, 11, 10, 9, 8, 6, 5, 4, 3, 2};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(section[k].first, std::to_string(k));
        EXPECT_EQ(section[k].second, Name(order[k]));
    }
    // The other sections stay.
    EXPECT_EQ(TIniFile(Ini).ReadString("Templates", "Path", ""), "/t/");
}

TEST_F(Mru, NamesAreComparedWithRegardToCase)
{
    ASSERT_TRUE(MruAdd("/daten/A.GDE", Ini));
    ASSERT_TRUE(MruAdd("/daten/a.gde", Ini));
    ASSERT_TRUE(MruAdd("/daten/A.GDE", Ini));
    // Adding A.GDE again moves it to the front instead of making a third entry, while a.gde stays
    // a separate entry.
    EXPECT_EQ(List(), (std::vector<std::string>{"/daten/A.GDE", "/daten/a.gde"}));
}

TEST_F(Mru, ANameWithEqualsSignsIsReadBackWhole)
{
    ASSERT_TRUE(MruAdd("/daten/a=b/x=1.gde", Ini));
    ASSERT_TRUE(MruAdd("/daten/y.gde", Ini));
    // Only the first equals sign splits key from value.
    EXPECT_EQ(List(), (std::vector<std::string>{"/daten/y.gde", "/daten/a=b/x=1.gde"}));
}

TEST_F(Mru, AHandEditedSectionIsReadInFileOrderAndItsDoublesAreDropped)
{
    ASSERT_TRUE(WriteFileAtomically(
        Ini, "[Files]\r\n3= /b.gde \r\n0=/a.gde\r\nohne Schluessel\r\n1=/c.gde\r\n2=/a.gde\r\n"));
    // Keys are not sorted, surrounding spaces are trimmed, the line without a key is skipped and
    // the duplicate is still read.
    EXPECT_EQ(List(), (std::vector<std::string>{"/b.gde", "/a.gde", "/c.gde", "/a.gde"}));
    ASSERT_TRUE(MruAdd("/n.gde", Ini));
    const auto section = Section();
    // Both copies of /a.gde go, because MruIsUnique finds each one in the other; the new name
    // takes key 0.
    ASSERT_EQ(section.size(), 3u);
    EXPECT_EQ(section[0], (std::pair<std::string, std::string>{"0", "/n.gde"}));
    EXPECT_EQ(section[1], (std::pair<std::string, std::string>{"1", "/b.gde"}));
    EXPECT_EQ(section[2], (std::pair<std::string, std::string>{"2", "/c.gde"}));
}

TEST_F(Mru, WithoutTheSectionTheListIsEmpty)
{
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(MruEntries(TIniFile((fs::temp_directory_path() / "tolvar_no_such.ini").string())).empty());
}

TEST(MruCaptions, CarryTheNumberAndGiveTheNameBack)
{
    EXPECT_EQ(MruCaption(0, "/daten/x.gde"), "&0 /daten/x.gde");
    EXPECT_EQ(MruCaption(9, "/a b.gde"), "&9 /a b.gde");
    for (const char* name : {"/daten/x.gde", "/R&D/a&&b.gde", "&", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MruFileName(MruCaption(3, name)), name);
    }
    EXPECT_EQ(MruFileName("&1 "), "");
}

TEST(MruUnique, LooksAtEveryOtherEntry)
{
    const std::vector<std::string> list = {"a", "b", "a"};
    // The entry at the given index is skipped and every other one compared: a at 0 meets a at 2,
    // so it is not unique.
    EXPECT_FALSE(MruIsUnique("a", list, 0));
    EXPECT_TRUE(MruIsUnique("b", list, 1));
    EXPECT_FALSE(MruIsUnique("b", list, 0));
    EXPECT_TRUE(MruIsUnique("c", list, 0));
}
