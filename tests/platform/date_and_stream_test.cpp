#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <sys/stat.h>

#include "common/file_bytes.h"
#include "data/temp_dir.h"
#include "platform/byte_stream.h"
#include "platform/date_time.h"
#include "platform/error.h"
#include "platform/file_io.h"

using namespace tolvar;
namespace fs = std::filesystem;

TEST(DateTime, SerialDates)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 3, 5), 45356);
    const TDateParts p = DecodeDate(45356.75);
    EXPECT_EQ(p.Year, 2024);
    EXPECT_EQ(p.Month, 3);
    EXPECT_EQ(p.Day, 5);
    EXPECT_EQ(DecodeDate(-1).Day, 29);
    EXPECT_THROW(EncodeDate(2023, 2, 29), std::invalid_argument);
}

// A day or month beyond its field must not wrap into another date, nor a year beyond 9999.
TEST(DateTime, TypedDatesThatDoNotExist)
{
    for (const char* text : {"257.1.2024", "1.257.2024", "0.1.2024", "1.0.2024", "1.1.99999",
                             "1.1.0000", "31.4.2024"}) {
        EXPECT_EQ(TryStrToDate(text), std::nullopt) << text;
    }
    EXPECT_EQ(TryStrToDate("1.1.0100"), EncodeDate(100, 1, 1));
    EXPECT_THROW(EncodeDate(2024, 1, 257), std::invalid_argument);
    EXPECT_THROW(EncodeDate(2024, 257, 1), std::invalid_argument);
    EXPECT_THROW(EncodeDate(67560, 1, 1), std::invalid_argument);
}

// The whole days count from day 0 in both directions; the fraction is the time of that day,
// also before 30 December 1899 (-1,5 is noon of 29 December).
TEST(DateTime, DatesBeforeDayZeroWithATime)
{
    struct Case { double date; const char* text; };
    const Case cases[] = {
        {-1.5, "29.12.1899"}, {-0.5, "30.12.1899"}, {-1, "29.12.1899"}, {0.75, "30.12.1899"},
        {EncodeDate(100, 1, 1), "01.01.0100"}, {EncodeDate(1, 1, 1), "01.01.0001"},
        {EncodeDate(9999, 12, 31) + 0.5, "31.12.9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateToStr(c.date), c.text) << c.date;
    for (const double date : {EncodeDate(1, 1, 1) - 1, EncodeDate(9999, 12, 31) + 1, 1e300,
                              std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(DecodeDate(date), std::invalid_argument) << date;
    }
}

TEST(DateTime, FormattingAndInjectedToday)
{
    EXPECT_EQ(DateToStr(45356), "05.03.2024");
    TFormatSettings csv;
    csv.ShortDateFormat = "dd/MM/yyyy";
    EXPECT_EQ(DateToStr(45356, csv), "05/03/2024");
    csv.ShortDateFormat = "d.M.yy";
    EXPECT_EQ(DateToStr(45356, csv), "5.3.24");

    SetClock([] { return std::chrono::system_clock::from_time_t(1709640000); });  // 2024-03-05 12:00 UTC
    EXPECT_EQ(Today(), 45356);
    SetClock({});
    EXPECT_GT(Today(), 45356);
}

TEST(ByteStream, ReadWriteSeek)
{
    TMemoryStream s;
    s.Write("abcdef");
    EXPECT_EQ(s.Size(), 6u);
    s.Seek(2);
    char buf[8] = {};
    EXPECT_EQ(s.Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "cde");
    EXPECT_EQ(s.Read(buf, 8), 1u);
    EXPECT_EQ(s.Read(buf, 8), 0u);
    s.Seek(8);
    s.Write("x");
    EXPECT_EQ(s.Data(), std::string("abcdef\0\0x", 9));
    s.Clear();
    EXPECT_EQ(s.Size(), 0u);
    // A position no write can reach: reading finds nothing, writing refuses and changes nothing.
    s.Write("ab");
    s.Seek(std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(s.Read(buf, 8), 0u);
    EXPECT_THROW(s.Write("x"), std::length_error);
    EXPECT_EQ(s.Data(), "ab");
}

TEST(FileIo, ReadsLargeFilesWholeAndRefusesPipes)
{
    const TempDir temp;
    const std::string file = (temp.Folder() / "large.bin").string();
    std::string large(300000, 'x');
    large.back() = 'y';
    ASSERT_TRUE(WriteFileAtomically(file, large));
    EXPECT_EQ(test::ReadFileBytes(file), large);
    EXPECT_EQ(ReadFileHead(file, 70000), large.substr(0, 70000));
    // A pipe in a file's place is refused at once instead of waiting for a writer.
    const std::string pipe = (temp.Folder() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(test::ReadFileBytes(pipe).has_value());
    EXPECT_FALSE(ReadFileHead(pipe, 10).has_value());
}

TEST(FileIo, AtomicWriteKeepsTheOldFileOnFailure)
{
    const TempDir temp;
    const fs::path& dir = temp.Folder();
    const std::string file = (dir / "a.bin").string();
    ASSERT_TRUE(WriteFileAtomically(file, std::string("\0\1\2", 3)));
    EXPECT_EQ(test::ReadFileBytes(file), std::string("\0\1\2", 3));
    EXPECT_FALSE(WriteFileAtomically((dir / "missing" / "b.bin").string(), "x"));
    EXPECT_FALSE(test::ReadFileBytes((dir / "missing.bin").string()).has_value());
    EXPECT_FALSE(test::ReadFileBytes(dir.string()).has_value());
    // Only the head of a file: as much as asked for, or the whole of a shorter file.
    EXPECT_EQ(ReadFileHead(file, 2), std::string("\0\1", 2));
    EXPECT_EQ(ReadFileHead(file, 100), std::string("\0\1\2", 3));
    EXPECT_FALSE(ReadFileHead((dir / "missing.bin").string(), 2).has_value());
    EXPECT_FALSE(ReadFileHead(dir.string(), 2).has_value());

    TMemoryStream s;
    ASSERT_TRUE(s.LoadFromFile(file, 3));
    EXPECT_EQ(s.Size(), 3u);
    EXPECT_THROW(s.LoadFromFile(file, 2), EUserError) << "larger than asked for";
    EXPECT_EQ(s.Size(), 3u);
    EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "a.bin");  // no temporary left
}

// A file reached through a link is written where the link points; the link stays a link.
TEST(FileIo, AtomicWriteThroughALink)
{
    const TempDir temp;
    const fs::path& dir = temp.Folder();
    fs::create_directories(dir / "real");
    const fs::path target = dir / "real" / "a.gde";
    const fs::path link = dir / "a.gde";
    ASSERT_TRUE(WriteFileAtomically(target.string(), "old"));
    fs::create_symlink(fs::path("real") / "a.gde", link);
    ASSERT_TRUE(WriteFileAtomically(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadFileBytes(target.string()), "new");
    EXPECT_FALSE(WriteFileAtomically((dir / "real").string(), "x"));  // a folder stays a folder
    EXPECT_TRUE(fs::is_directory(dir / "real"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}
