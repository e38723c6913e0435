/*
 * Tests the defaults record DataTpl that TDataModul::InitData builds. Its built-in values are
 * checked byte by byte against a fixture that lists an offset, hex bytes and a field name per
 * line. A defaults file is laid over those values up to one record's size, SOTRmax_ and hE come
 * back as 325 and 4.9, and Data becomes the defaults dated today. InitData returns no message for
 * a missing or empty file. For a file that cannot be used it returns a message naming the file and
 * keeps the built-in values. ReadDataTpl does the overlay alone, and InitLoadCaseNames resets the
 * captions.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "common/file_bytes.h"
#include "data/data_module.h"
#include "platform/date_time.h"
#include "platform/file_io.h"
#include "temp_dir.h"

using namespace tolvar;

namespace {

// One fixture line: the bytes expected at an offset of the record, and the field name used in
// failure messages.
struct TExpectedBytes {
    std::size_t Offset;
    std::string Bytes;
    std::string Field;
};

// Each line reads "offset hexbytes field"; empty lines and lines starting with # are skipped. For
// "16 0A0B H1" the entry gets Offset 16, the bytes 0x0A and 0x0B, and Field "H1". A missing file
// fails the test and yields no entries.
std::vector<TExpectedBytes> ReadFixture(const std::string& name)
{
    // TOLVAR_FIXTURES is the folder of the fixture files, joined to the name with a slash.
    const auto text = test::ReadFileBytes(std::string(TOLVAR_FIXTURES) + "/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    std::vector<TExpectedBytes> result;
    std::size_t pos = 0;
    while (text && pos < text->size()) {
        std::size_t end = text->find('\n', pos);
        // The last line may lack a newline, in which case it runs to the end of the text.
        if (end == std::string::npos) end = text->size();
        const std::string line = text->substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t blank1 = line.find(' ');
        const std::size_t blank2 = line.find(' ', blank1 + 1);
        TExpectedBytes entry;
        std::from_chars(line.data(), line.data() + blank1, entry.Offset);
        // Two hex digits make one byte, read up to the second blank; a single digit left over is
        // ignored.
        for (std::size_t i = blank1 + 1; i + 1 < blank2; i += 2) {
            unsigned byte = 0;
            std::from_chars(line.data() + i, line.data() + i + 2, byte, 16);
            entry.Bytes += char(byte);
        }
        // Everything after the second blank, spaces included, is the field name.
        entry.Field = line.substr(blank2 + 1);
        result.push_back(entry);
    }
    return result;
}

// An empty path makes InitData read no file, so DataTpl holds only the built-in values.
TData BuiltInDefaults()
{
    TDataModul m;
    m.InitData("");
    return m.DataTpl;
}

}  // namespace

TEST(Defaults, BuiltInRecordHoldsExactlyTheDefaultValues)
{
    const TData tpl = BuiltInDefaults();
    // RecordBytes views the record as its sizeof(TData) raw bytes.
    const std::string_view bytes = RecordBytes(tpl);
    // expected starts as all zero bytes and takes each fixture entry in turn.
    std::string expected(sizeof(TData), '\0');
    for (const auto& entry : ReadFixture("default_record.txt")) {
        // An entry reaching past the record stops the test before replace could make the string
        // longer.
        ASSERT_LE(entry.Offset + entry.Bytes.size(), expected.size()) << entry.Field;
        expected.replace(entry.Offset, entry.Bytes.size(), entry.Bytes);
        // Each entry is also checked on its own, so a failure names its field.
        EXPECT_EQ(bytes.substr(entry.Offset, entry.Bytes.size()), entry.Bytes) << entry.Field;
    }
    // Everything else, reserved bytes and the bytes after every text included, is zero.
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(bytes[i], expected[i]) << "offset " << i;
}

// Texts stored in the record come back as UTF-8 strings, umlauts included. Of the seven cases,
// only the first four carry the Active flag.
TEST(Defaults, ActiveCasesAndTextsReadBackAsUtf8)
{
    const TData tpl = BuiltInDefaults();
    EXPECT_EQ(tpl.L[6].Bezeichn.Get(), "Sonderlastfall Belüft.");
    EXPECT_EQ(tpl.L[3].Text.Get(), "Sonderlastfall für Prozess");
    for (int i = 0; i < LoadCaseCount; ++i)
        EXPECT_EQ((tpl.L[i].Flags & lcflags::Active) != 0, i <= 3) << i;
}

// InitData dates the current record with Today() and clears DataChanges. The defaults record stays
// undated with Datum 0, and the rest of Data equals it.
TEST(Defaults, CurrentRecordIsTheDefaultsDatedToday)
{
    // SetClock replaces the clock, so Today() gives the same day on every run.
    SetClock([] { return std::chrono::system_clock::from_time_t(1709640000); });  // 5 March 2024
    const double today = Today();
    TDataModul m;
    m.DataChanges = true;
    m.InitData("");
    // An empty function restores the normal clock before the checks.
    SetClock({});
    EXPECT_EQ(m.Data.F.Datum, today);
    // Up to one day is allowed between Today() and the encoded date.
    EXPECT_NEAR(today, EncodeDate(2024, 3, 5), 1);
    EXPECT_EQ(m.DataTpl.F.Datum, 0);
    EXPECT_FALSE(m.DataChanges);
    TData undated = m.Data;
    // With Datum copied over from the defaults, Data must equal DataTpl in everything SameRecord
    // compares.
    undated.F.Datum = m.DataTpl.F.Datum;
    EXPECT_TRUE(SameRecord(undated, m.DataTpl));
}

// A defaults file replaces the built-in record, Magic, reserved bytes and load case names
// included. The exceptions are SOTRmax_ and hE, which come back as 325 and 4.9.
TEST(Defaults, FileReplacesTheRecordExceptTheTwoAerationValues)
{
    TempDir dir;
    TData stored = BuiltInDefaults();
    stored.Magic = 2;
    stored.P.aTh = 1.08;
    stored.L[4].Flags = lcflags::Active;
    stored.L[4].Bezeichn.Set("Eigener Lastfall");
    // A reserved byte shows that bytes without a field are taken from the file as well.
    stored.L[2].Reserved1448[0] = 0x7F;
    stored.A.SOTRmax_ = 100;
    stored.A.hE = 3;
    // Bytes past one record are not read.
    const std::string file = dir.File("Tolvar4.gdv");
    // One record followed by extra text: InitData reads one record's worth of bytes and ignores
    // the rest.
    ASSERT_TRUE(WriteFileAtomically(file, std::string(RecordBytes(stored)) + "überzählig"));

    TDataModul m;
    m.InitData(file);
    EXPECT_EQ(m.DataTplFile, file);
    EXPECT_EQ(m.DataTpl.A.SOTRmax_, 325);
    EXPECT_EQ(m.DataTpl.A.hE, 4.9);
    // stored is brought to the two values InitData puts back, so SameRecord checks that every
    // other byte came from the file.
    stored.A.SOTRmax_ = 325;
    stored.A.hE = 4.9;
    EXPECT_TRUE(SameRecord(m.DataTpl, stored));
    // Data is built from the file's record and keeps its own load case name instead of the
    // caption.
    EXPECT_EQ(m.Data.L[4].Bezeichn.Get(), "Eigener Lastfall");
}

// A file shorter than the record replaces only the bytes it holds, here the first 100, and the
// built-in values remain after them.
TEST(Defaults, ShortFileReplacesOnlyTheBytesItHolds)
{
    TempDir dir;
    const std::string file = dir.File("Tolvar4.gdv");
    ASSERT_TRUE(WriteFileAtomically(file, std::string(100, '\xEE')));

    TDataModul m;
    m.InitData(file);
    const TData builtIn = BuiltInDefaults();
    const std::string_view read = RecordBytes(m.DataTpl);
    EXPECT_EQ(read.substr(0, 100), std::string(100, '\xEE'));
    EXPECT_EQ(read.substr(100), RecordBytes(builtIn).substr(100));
}

// A missing file, an empty file and an empty path all give no message and the built-in defaults.
// DataTplFile keeps whatever path was given, even a missing one.
TEST(Defaults, MissingOrEmptyFileLeavesTheBuiltInDefaultsWithoutAWord)
{
    TempDir dir;
    const std::string empty = dir.File("empty.gdv");
    ASSERT_TRUE(WriteFileAtomically(empty, ""));
    const TData builtIn = BuiltInDefaults();
    for (const std::string& file : {dir.File("missing.gdv"), empty, std::string()}) {
        TDataModul m;
        EXPECT_EQ(m.InitData(file), std::nullopt) << file;
        EXPECT_TRUE(SameRecord(m.DataTpl, builtIn)) << file;
        EXPECT_EQ(m.DataTplFile, file);
    }
}

// A damaged defaults file would start every new calculation with numbers no plant has, and
// such a calculation could not be saved. A pipe or a device in the file's place was passed
// over without a word; the read must not wait for a writer either.
TEST(Defaults, AFileThatCannotBeDefaultsLeavesTheBuiltInDefaultsAndIsNamed)
{
    // Four files that cannot be used: a record with values out of range, a FIFO, a symlink to
    // /dev/zero and a directory. For each one InitData returns a message that quotes the path and
    // adds the note about the built-in values.
    TempDir dir;
    TData damaged = BuiltInDefaults();
    damaged.P.aTh = 1.09;
    damaged.N.H3 = 1e300;
    const std::string unsound = dir.File("unsound.gdv");
    ASSERT_TRUE(WriteFileAtomically(unsound, RecordBytes(damaged)));
    const std::string pipe = dir.File("pipe.gdv");
    // A FIFO with no writer: opening it for reading would block, so InitData has to turn it down
    // by its file type.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = dir.File("device.gdv");
    // The symlink leads to a character device that never ends, so it is not a regular file either.
    std::filesystem::create_symlink("/dev/zero", device);
    const std::string folder = dir.File("folder.gdv");
    std::filesystem::create_directory(folder);

    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {unsound, "sind beschädigt: das Feld 'H3' (Nachklärung) enthält einen Wert"},
        {pipe, "sind keine gewöhnliche Datei"},
        {device, "sind keine gewöhnliche Datei"},
        {folder, "sind keine gewöhnliche Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TDataModul m;
        const std::optional<std::string> problem = m.InitData(c.file);
        ASSERT_TRUE(problem);
        // The message must hold the path in single quotes directly followed by the expected text.
        EXPECT_NE(problem->find("'" + c.file + "' " + c.said), std::string::npos) << *problem;
        EXPECT_NE(problem->find("Es gelten die eingebauten Standardwerte."), std::string::npos);
        EXPECT_TRUE(SameRecord(m.DataTpl, BuiltInDefaults()));
        // Data is not taken from the refused file either, so its aTh stays the built-in one.
        EXPECT_EQ(m.Data.P.aTh, BuiltInDefaults().P.aTh);
    }
}

// ReadDataTpl lays the file over DataTpl alone, puts SOTRmax_ back to 325, and leaves Data as it
// was.
TEST(Defaults, ReadDataTplAloneOverlaysOnlyTheDefaultsRecord)
{
    TempDir dir;
    const std::string file = dir.File("Tolvar4.gdv");
    // Eight bytes of 0x05 cover the start of the record, and the read-back Magic of 5 shows Magic
    // lies there.
    ASSERT_TRUE(WriteFileAtomically(file, std::string(8, '\x05')));
    TDataModul m;
    m.InitData("");
    const TData before = m.Data;
    m.ReadDataTpl(file);
    EXPECT_EQ(m.DataTpl.Magic, 5);
    EXPECT_EQ(m.DataTpl.A.SOTRmax_, 325);
    EXPECT_TRUE(SameRecord(m.Data, before));
}

// InitLoadCaseNames writes the fixed caption and text into each load case whatever they held
// before, and leaves load figures such as QD alone.
TEST(Defaults, LoadCaseNamesAreAlwaysTheCaptions)
{
    TDataModul m;
    m.InitData("");
    for (TLoadCase& lc : m.Data.L) {
        lc.Bezeichn.Set("umbenannt");
        lc.Text.Set("beschrieben");
        lc.QD = 1234;
    }
    m.InitLoadCaseNames();
    // Captions and texts for cases 0 to 6 in order; the last three cases have no text.
    const std::pair<std::string_view, std::string_view> captions[] = {
        {"Bemessung", "Bemessung"},
        {"Tiefste Temperatur", "Nachweis der Nitrifikation bei tiefster Temperatur"},
        {"Max. Sauerstoffbedarf", "Maximaler Sauerstoffbedarf"},
        {"Sonderlastfall Prozess", "Sonderlastfall für Prozess"},
        {"Mittl.Sauerstoffbedarf", ""},
        {"Min. Sauerstoffbedarf", ""},
        {"Sonderlastfall Belüft.", ""},
    };
    for (int i = 0; i < LoadCaseCount; ++i) {
        EXPECT_EQ(m.Data.L[i].Bezeichn.Get(), captions[i].first) << i;
        EXPECT_EQ(m.Data.L[i].Text.Get(), captions[i].second) << i;
        EXPECT_EQ(m.Data.L[i].QD, 1234);
    }
}
