/*
 * Tests how TDataModul stores a calculation: saving the record together with a JSON copy beside
 * it, and reading it back. It also covers the defaults file, pushing and popping the record
 * through a memory stream, and the JSON text built from the data sets d, dL, dP and dX. The
 * journal tests parse JSON text into rows of dD, and the last test writes the field-name list into
 * the template folder. Most tests build a module with NewCalculation, save into a TempDir, and
 * compare with SameRecord or with the raw bytes from RecordBytes. Many cases check that a failed
 * step leaves Data, DataChanges and the files on disk as they were.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/file_bytes.h"
#include "common/file_op_probe.h"
#include "common/no_file.h"
#include "data/data_module.h"
#include "data/json_copy.h"
#include "platform/date_time.h"
#include "platform/file_io.h"
#include "temp_dir.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// A new calculation, as the module starts one, with a few values of its own.
void NewCalculation(TDataModul& m)
{
    // InitData starts from a blank record, so the values below are the only ones set by hand.
    m.InitData("");
    m.Data.F.Projekt.Set("Kläranlage Nord");
    m.Data.F.Datum = EncodeDate(2024, 3, 5);
    m.Data.L[0].QD = 1234.5;
    // DataToSet makes the data sets show the record. Without it, field reads and the JSON copy
    // would still show InitData's values; the test at 249, for one, expects QD 1234.5 in dL.
    m.DataToSet();
}

// Makes a folder the current one for as long as it lives, also when a test ends early.
class TCurrentFolder {
public:
    // Previous is taken in the initializer list, before the body changes folders, so the
    // destructor can go back to the folder that was current.
    explicit TCurrentFolder(const fs::path& folder) : Previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~TCurrentFolder() { fs::current_path(Previous); }
    // Copying is refused because two copies would each restore the folder when they are destroyed.
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    fs::path Previous;
};

}  // namespace

TEST(DataFiles, SaveAndReadBackGiveTheSameRecord)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    m.Data.L[0].Flags |= lcflags::DailyLoads;  // every case follows case 0's load mode
    // The other cases get the flag as well. Reading lets every case follow case 0's load mode, so
    // without this the read-back record would differ from saved.
    for (int i = 1; i < LoadCaseCount; ++i) m.Data.L[i].Flags |= lcflags::DailyLoads;
    // A byte of the reserved area is set away from its initial value, so the round trip is also
    // checked there.
    m.Data.L[3].Reserved516[2] = 0x77;
    m.DataChanges = true;
    const TData saved = m.Data;

    // A good save clears DataChanges, writes exactly RecordSize bytes, and puts the .gdj copy
    // beside the file.
    ASSERT_TRUE(m.SaveData(dir.File("anlage.gde")));
    EXPECT_FALSE(m.DataChanges);
    EXPECT_EQ(fs::file_size(dir.File("anlage.gde")), RecordSize);
    EXPECT_TRUE(fs::exists(dir.File("anlage.gdj")));

    TDataModul other;
    other.InitData("");
    // The flag is set before reading so the check at 82 shows that ReadData clears it.
    other.DataChanges = true;
    ASSERT_TRUE(other.ReadData(dir.File("anlage.gde")));
    EXPECT_TRUE(SameRecord(other.Data, saved));
    EXPECT_FALSE(other.DataChanges);
    // Reading fills the data sets too, not only Data.
    EXPECT_EQ(other.d.FieldByName("Projekt").AsString(), "Kläranlage Nord");
}

TEST(DataFiles, TheJsonCopyTakesTheCalculationsNameWithItsOwnExtension)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    fs::create_directory(dir.File("Projekte.2024"));
    // Only the last extension is replaced by .gdj, and its case is not copied ("ANLAGE.GDE" gives
    // "ANLAGE.gdj"). A bare trailing dot counts as an empty extension, and a dot in a folder name
    // is not taken as one.
    const std::pair<const char*, const char*> names[] = {
        {"anlage.gde", "anlage.gdj"},
        {"ANLAGE.GDE", "ANLAGE.gdj"},
        {"anlage", "anlage.gdj"},
        {"anlage.", "anlage.gdj"},
        {"anlage.gde.bak", "anlage.gde.gdj"},
        {"Projekte.2024/anlage", "Projekte.2024/anlage.gdj"},
        {"Projekte.2024/anlage.nord.gde", "Projekte.2024/anlage.nord.gdj"},
    };
    for (const auto& [calculation, copy] : names) {
        SCOPED_TRACE(calculation);
        ASSERT_TRUE(m.SaveData(dir.File(calculation)));
        EXPECT_TRUE(fs::exists(dir.File(copy)));
        // "anlage", "anlage." and "anlage.gde" all give "anlage.gdj", so the copy is removed to
        // make each check see only its own save.
        fs::remove(dir.File(copy));
    }
}

TEST(DataFiles, SavingUnderTheJsonCopysNameKeepsTheCalculation)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    const TData saved = m.Data;
    // The file named like a copy holds the record's bytes, not JSON text, and it reads back as a
    // calculation.
    ASSERT_TRUE(m.SaveData(dir.File("anlage.gdj")));
    EXPECT_EQ(*test::ReadFileBytes(dir.File("anlage.gdj")), RecordBytes(saved));
    m.InitData("");
    ASSERT_TRUE(m.ReadData(dir.File("anlage.gdj")));
    EXPECT_TRUE(SameRecord(m.Data, saved));
}

TEST(DataFiles, ReadingLetsTheLoadCasesFollowTheDesignCasesLoadMode)
{
    TempDir dir;
    TDataModul m;
    m.InitData("");
    // 0x0381 has bits 0, 7, 8 and 9 set; reading keeps only bit 0. 0x0100 (bit 8) becomes 0. Case
    // 0 is not in daily-load mode here, so no case gains the flag.
    m.Data.L[2].Flags = 0x0381;
    m.Data.L[4].Flags = 0x0100;
    ASSERT_TRUE(m.SaveData(dir.File("a.gde")));
    ASSERT_TRUE(m.ReadData(dir.File("a.gde")));
    EXPECT_EQ(m.Data.L[2].Flags, 0x01);  // bits 7 to 15 cleared
    EXPECT_EQ(m.Data.L[4].Flags, 0x00);

    // Only case 0 is switched to daily loads; the read must give every other case the flag.
    m.Data.L[0].Flags |= lcflags::DailyLoads;
    ASSERT_TRUE(m.SaveData(dir.File("a.gde")));
    ASSERT_TRUE(m.ReadData(dir.File("a.gde")));
    for (int i = 1; i < LoadCaseCount; ++i) EXPECT_TRUE(m.Data.L[i].Flags & lcflags::DailyLoads) << i;
}

TEST(DataFiles, AFailedSaveIsReportedAndChangesNothing)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    m.DataChanges = true;
    // A folder that does not exist, and a folder where the file should be.
    fs::create_directory(dir.File("folder.gde"));
    // One name is under a folder that does not exist, the other is a folder itself. Both saves
    // fail and leave DataChanges set.
    for (const std::string& name : {dir.File("missing/anlage.gde"), dir.File("folder.gde")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m.SaveData(name));
        EXPECT_TRUE(m.DataChanges);
    }
    // A failed save writes no JSON copy either.
    EXPECT_FALSE(fs::exists(dir.File("folder.gdj")));
    EXPECT_TRUE(fs::is_directory(dir.File("folder.gde")));

    // The JSON copy belongs to the save: when it cannot be written (its place is taken by a
    // folder), the calculation keeps its bytes too and the save is not done.
    const std::string existing = dir.File("anlage.gde");
    // Old contents are seeded so the check at 162 shows the failed save left the calculation's
    // bytes alone.
    ASSERT_TRUE(WriteFileAtomically(existing, "old contents"));
    fs::create_directory(dir.File("anlage.gdj"));
    EXPECT_FALSE(m.SaveData(existing));
    EXPECT_TRUE(*test::ReadFileBytes(existing) == "old contents");
    EXPECT_TRUE(fs::is_directory(dir.File("anlage.gdj")));
    EXPECT_TRUE(m.DataChanges);
    // Three entries remain: the folder folder.gde, the calculation anlage.gde and the folder
    // anlage.gdj. "missing" was never created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Folder()), fs::directory_iterator()), 3)
        << "no temporary file left beside the folders and the calculation";

    // The defaults file fails with an empty name and in a missing folder.
    EXPECT_FALSE(m.SaveDataTpl(""));
    EXPECT_FALSE(m.SaveDataTpl(dir.File("missing/Tolvar4.gdv")));
}

TEST(DataFiles, SavingOverAnExistingFileKeepsItsProtectionAndLinks)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);

    // A calculation its owner made read-only is not replaced.
    const std::string locked = dir.File("locked.gde");
    ASSERT_TRUE(WriteFileAtomically(locked, "old contents"));
    // No write permission for anyone; the save must fail rather than replace the file.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    m.DataChanges = true;
    EXPECT_FALSE(m.SaveData(locked));
    EXPECT_TRUE(*test::ReadFileBytes(locked) == "old contents");
    EXPECT_TRUE(m.DataChanges);
    EXPECT_FALSE(fs::exists(dir.File("locked.gdj")));

    // A writable one gets the new bytes and keeps its permissions.
    const std::string shared = dir.File("shared.gde");
    ASSERT_TRUE(WriteFileAtomically(shared, "old contents"));
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write;
    // With group write set, the check at 196 shows the saved file keeps exactly this mode after
    // the new bytes are in.
    fs::permissions(shared, mode);
    ASSERT_TRUE(m.SaveData(shared));
    EXPECT_TRUE(*test::ReadFileBytes(shared) == RecordBytes(m.Data));
    EXPECT_EQ(fs::status(shared).permissions(), mode);

    // Saved through a link, the linked file gets the bytes and the link stays a link.
    fs::create_directory(dir.File("projekte"));
    const std::string real = dir.File("projekte/anlage.gde");
    ASSERT_TRUE(WriteFileAtomically(real, "old contents"));
    // The link points to the real file in another folder; after the save the link is still a link
    // and the target holds the record.
    fs::create_symlink(real, dir.File("link.gde"));
    ASSERT_TRUE(m.SaveData(dir.File("link.gde")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link.gde")));
    EXPECT_TRUE(*test::ReadFileBytes(real) == RecordBytes(m.Data));
}

// What a save under a new name left when it was cut short, before its journal was in place or
// after, goes or is finished by the next open or save of another calculation in the folder.
TEST(DataFiles, TheOpenAndSaveSettleASaveUnderANewNameCutShort)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    const std::string other = dir.File("anlage.gde");
    ASSERT_TRUE(m.SaveData(other));
    // stop selects at which rename the save is cut off: the first, or the second. open chooses
    // whether the other calculation is then read or saved to settle what was left.
    for (const int stop : {1, 2}) {
        for (const bool open : {true, false}) {
            const std::string fresh = dir.File("neu" + std::to_string(stop) + (open ? "o" : "s") + ".gde");
            SCOPED_TRACE(fresh);
            {
                // The probe counts Rename operations in its own mutable copy of renames and throws
                // TKilled at the stop-th. The save is cut off there as if the process had died.
                const test::TProbeScope killed([stop, renames = 0](TFileOp op, const std::string&) mutable -> int {
                    if (op == TFileOp::Rename && ++renames == stop) throw test::TKilled{};
                    return 0;
                });
                EXPECT_THROW(m.SaveData(fresh), test::TKilled);
            }
            // The probe scope has ended, so this open or save runs unhindered and settles the
            // cut-off save.
            ASSERT_TRUE(open ? m.ReadData(other) : m.SaveData(other));
            // Cut off at the second rename, the new calculation and its copy are kept; cut off at
            // the first, both are gone. In neither case is a hidden file left.
            EXPECT_EQ(fs::exists(fresh), stop == 2);
            EXPECT_EQ(fs::exists(fs::path(fresh).replace_extension(".gdj")), stop == 2);
            EXPECT_TRUE(test::HiddenFiles(dir.Folder()).empty());
        }
    }
}

TEST(DataFiles, AShortOrMissingFileLeavesEverythingAsItWas)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    m.DataChanges = true;
    const TData before = m.Data;
    // One byte short of a full record.
    ASSERT_TRUE(WriteFileAtomically(dir.File("short.gde"), std::string(RecordSize - 1, '\x02')));
    // The third name is the temp folder itself, which cannot be read as a file.
    for (const std::string& name : {dir.File("short.gde"), dir.File("missing.gde"), dir.Folder().string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m.ReadData(name));
        EXPECT_TRUE(SameRecord(m.Data, before));
        EXPECT_TRUE(m.DataChanges);
        // The data sets keep their values too, not only the record.
        EXPECT_EQ(m.dL.FieldByName("QD").AsFloatAt(0), 1234.5);
    }
}

TEST(DataFiles, AFullRecordIsReadWhateverItsFirstByteAndWhateverFollows)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    TData saved = m.Data;
    saved.Magic = 2;  // the shell, not the data module, judges the first byte
    const std::string record(RecordBytes(saved));
    // Extra bytes after the record are ignored; only the first RecordSize bytes are taken.
    for (const std::string& bytes : {record, record + "tail"}) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(WriteFileAtomically(dir.File("anlage.gde"), bytes));
        m.InitData("");
        ASSERT_TRUE(m.ReadData(dir.File("anlage.gde")));
        EXPECT_TRUE(SameRecord(m.Data, saved));
    }
}

TEST(DataFiles, DefaultsFileRoundTrip)
{
    TempDir dir;
    TDataModul m;
    m.InitData("");
    m.DataTpl.P.aTh = 1.08;
    // SaveDataTpl writes DataTpl's raw bytes under the given name.
    ASSERT_TRUE(m.SaveDataTpl(dir.File("Tolvar4.gdv")));
    EXPECT_EQ(*test::ReadFileBytes(dir.File("Tolvar4.gdv")), RecordBytes(m.DataTpl));
    // SaveDataTemplate takes its name from DataTplFile.
    m.DataTplFile = dir.File("other.gdv");
    ASSERT_TRUE(m.SaveDataTemplate());
    EXPECT_TRUE(fs::exists(dir.File("other.gdv")));
}

TEST(DataFiles, PushAndPopTheRecordStream)
{
    TDataModul m;
    NewCalculation(m);
    const TData pushed = m.Data;
    TMemoryStream stream;
    stream.Write("previous");
    // The stream ends up equal to the record, so the push writes from the start, not after
    // "previous". The longer record covers those 8 bytes.
    m.PushData(stream);
    EXPECT_EQ(stream.Data(), RecordBytes(pushed));

    m.InitData("");
    m.DataChanges = true;
    // The position is at the end, yet the whole record is popped, so the pop also reads from the
    // start. DataChanges stays true after a pop.
    stream.Seek(stream.Size());
    m.PopData(stream);
    EXPECT_TRUE(SameRecord(m.Data, pushed));
    EXPECT_TRUE(m.DataChanges);

    // A longer stream keeps what follows the record, and only the record is read back.
    TMemoryStream longStream(std::string(RecordSize + 4, '\x05'));
    // Pushing into a longer stream keeps its size and leaves the position just after the record.
    m.PushData(longStream);
    EXPECT_EQ(longStream.Size(), RecordSize + 4);
    EXPECT_EQ(longStream.Position(), RecordSize);
    EXPECT_TRUE(longStream.Data().substr(0, RecordSize) == RecordBytes(pushed));
    EXPECT_EQ(longStream.Data().substr(RecordSize), "\x05\x05\x05\x05");
    m.InitData("");
    m.PopData(longStream);
    EXPECT_TRUE(SameRecord(m.Data, pushed));
    EXPECT_EQ(longStream.Position(), RecordSize);

    // A short stream replaces only the bytes it holds.
    TMemoryStream shortStream(std::string(1, '\x07'));
    // The one byte 0x07 lands in Magic, the first byte of the record; QD keeps its value.
    m.PopData(shortStream);
    EXPECT_EQ(m.Data.Magic, 7);
    EXPECT_EQ(m.Data.L[0].QD, 1234.5);
}

TEST(JsonCopy, DefaultRecordParsesBackInOrder)
{
    TDataModul m;
    NewCalculation(m);
    // The JSON text is a single line and starts with Common's program and version fields.
    const std::string text = DataSetsToJSON(m.d, m.dL, m.dP, m.dX);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.rfind("{\"Common\":[{\"dProgram\":\"Tolvarin\",\"dVersion\":\"Version 4.0\",", 0), 0u);
    // Although FormatSettings uses a comma, JSON numbers are written with a point, as dLQD
    // "1234.5" shows below.
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');

    const auto json = nlohmann::ordered_json::parse(text);
    std::string members;
    // ordered_json keeps the members in the order they were written.
    for (const auto& [key, value] : json.items()) members += key + " ";
    EXPECT_EQ(members, "Common Loadcases Params Aeration ");

    const std::pair<const char*, const TDataSet*> sets[] = {
        {"Common", &m.d}, {"Loadcases", &m.dL}, {"Params", &m.dP}, {"Aeration", &m.dX}};
    for (const auto& [member, set] : sets) {
        SCOPED_TRACE(member);
        ASSERT_EQ(json[member].size(), set->RecordCount());
        std::size_t i = 0;
        // Each row's keys follow the data set's fields in order, and every value is a string.
        for (const auto& [key, value] : json[member][0].items()) {
            ASSERT_LT(i, set->FieldCount());
            EXPECT_EQ(key, set->Fields(i++).ComponentName());
            EXPECT_TRUE(value.is_string());
        }
        EXPECT_EQ(i, set->FieldCount());
    }
    const auto& common = json["Common"][0];
    EXPECT_EQ(common["dProjekt"], "Kläranlage Nord");
    // EncodeDate(2024, 3, 5) is written as day.month.year with two-digit day and month.
    EXPECT_EQ(common["dDatum"], "05.03.2024");
    EXPECT_EQ(common["dNT"], "1");
    EXPECT_EQ(common["dFile"], "");
    const auto& design = json["Loadcases"][0];
    EXPECT_EQ(design["dLQD"], "1234.5");
    EXPECT_EQ(design["dLT"], "12");
    EXPECT_EQ(design["dLLNR"], "1");
    // Loadcases has seven rows; the last one is inactive and its QD is empty.
    ASSERT_EQ(json["Loadcases"].size(), 7u);
    EXPECT_EQ(json["Loadcases"][6]["dLAktiv"], "0");
    EXPECT_EQ(json["Loadcases"][6]["dLQD"], "");
    EXPECT_EQ(json["Params"][0]["dPfTh"], "1.072");
    EXPECT_EQ(json["Aeration"][0]["dXPamb"], "1013.25");
}

TEST(JsonCopy, NumbersInTheGeneralFormatWithAPoint)
{
    TDataModul m;
    m.InitData("");
    // General format, 15 significant digits. -0.0 gives "0". 1.5e-7 gives "1.5E-7", with no plus
    // sign and no padded exponent. 123456789012345678 rounds to "1.23456789012346E17". 0.1 + 0.2
    // (0.30000000000000004) rounds to "0.3".
    const std::pair<double, const char*> values[] = {
        {-12.25, "-12.25"}, {-0.0, "0"}, {0.00001, "0.00001"}, {-1.5e-7, "-1.5E-7"},
        {123456789012345678.0, "1.23456789012346E17"}, {0.1 + 0.2, "0.3"}, {1e300, "1E300"},
    };
    for (const auto& [value, text] : values) {
        SCOPED_TRACE(text);
        m.Data.L[0].T = value;
        m.DataToSet();
        const auto json = nlohmann::json::parse(DataSetsToJSON(m.d, m.dL, m.dP, m.dX));
        EXPECT_EQ(json["Loadcases"][0]["dLT"], text);
    }
}

TEST(JsonCopy, TextsAreEscapedAndEmptyDataSetsGiveOneRow)
{
    TDataModul m;
    // Quote, backslash, newline, tab and the control character 0x01 all need escaping; parsing
    // back must give the text unchanged.
    const std::string project = "Anlage \"Süd\" C:\\Daten\n\tTeil\x01";
    m.InitData("");
    m.Data.F.Projekt.Set(project);
    m.DataToSet();
    const auto json = nlohmann::json::parse(DataSetsToJSON(m.d, m.dL, m.dP, m.dX));
    EXPECT_EQ(json["Common"][0]["dProjekt"], project);

    // A template folder named in another encoding than UTF-8 is read as Windows-1252.
    TDataModul latin("C:\\Vorlagen\xe4");
    latin.InitData("");
    latin.DataToSet();
    const auto copy = nlohmann::json::parse(DataSetsToJSON(latin.d, latin.dL, latin.dP, latin.dX));
    // The byte 0xE4 read as Windows-1252 becomes U+00E4 in the JSON text.
    EXPECT_EQ(copy["Common"][0]["dPATH"], "C:\\Vorlagen\u00e4");

    TDataModul fresh;
    // A data set without rows still gives one row, with every field an empty string.
    EXPECT_EQ(DataSetToJSON(fresh.dF, "Hourly"),
              R"("Hourly":[{"dFId":"","dFQh":"","dFCCSB":"","dFSCSB":"","dFCN":"","dFSNH4":"","dFSNO3":""}])");
}

// Every ASCII character at every place of a text longer than the eight bytes checked at once,
// with an umlaut after it: the escaped text reads back as it was.
TEST(JsonCopy, EveryCharacterAtEveryPlaceReadsBack)
{
    // The base text has 17 ASCII bytes before the two-byte ä, so places 0 to 16 put each character
    // before the umlaut, across the eight-byte boundaries.
    for (int c = 0; c < 0x80; ++c) {
        for (std::size_t place = 0; place < 17; ++place) {
            std::string text = "Klaeranlage Sued ä";
            text.insert(place, 1, static_cast<char>(c));
            std::string json = "\"";
            AppendJSONEscaped(json, text);
            json += '"';
            ASSERT_EQ(nlohmann::json::parse(json).get<std::string>(), text) << c << " at " << place;
        }
    }
}

TEST(JournalResult, RowsFromTheFirstLine)
{
    // Only the fixture's first line is parsed.
    const auto bytes = test::ReadFileBytes(std::string(TOLVAR_FIXTURES) + "/journal_result.gdd");
    ASSERT_TRUE(bytes);
    const std::string firstLine = bytes->substr(0, bytes->find('\n'));
    TDataModul m;
    // A row with Id 42 is added first. ParseDD appends: 1 existing row plus 3 parsed gives 4.
    m.dD.Append();
    m.dD.FieldByName("Id").SetAsInteger(42);
    m.dD.Post();

    ASSERT_TRUE(m.ParseDD(firstLine));
    ASSERT_EQ(m.dD.RecordCount(), 4u);
    const TField& id = m.dD.FieldByName("Id");
    EXPECT_EQ(id.AsIntegerAt(0), 42);
    EXPECT_EQ(id.AsIntegerAt(1), 1);
    EXPECT_EQ(id.AsIntegerAt(2), 2);
    EXPECT_EQ(id.AsIntegerAt(3), 3);
    EXPECT_EQ(m.dD.FieldByName("Temp").AsFloatAt(1), 12.5);
    EXPECT_TRUE(m.dD.FieldByName("Qd").IsNullAt(1));
    // A number is taken in a row whose Qd stayed empty.
    EXPECT_EQ(m.dD.FieldByName("QtMin").AsFloatAt(1), 300);
    EXPECT_TRUE(m.dD.FieldByName("SNH4").IsNullAt(1));  // "1.5" is no number in German
    EXPECT_TRUE(m.dD.FieldByName("BdN").IsNullAt(1));
    EXPECT_EQ(m.dD.FieldByName("CCSB").AsFloatAt(2), -400);
}

// Written with 15 digits, a number of 17 significant digits reads back as another one.
TEST(JournalResult, NumbersKeepEveryBit)
{
    const double values[] = {std::nextafter(1e15, 0.0), -std::nextafter(1e15, 0.0),
                             0.1 + 0.2, 1.2345678901234567e-300, 123456789.123456789,
                             std::numeric_limits<double>::denorm_min()};
    TDataModul m;
    std::string text;
    for (const double v : values) {
        char buf[32];
        // to_chars gives the shortest text that reads back as the same double; for nextafter(1e15,
        // 0) that is 999999999999999.9, as checked at 456.
        const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        text += (text.empty() ? R"([{"Temp":)" : R"(,{"Temp":)") + std::string(buf, end) + "}";
    }
    // A last row carries 15 nines and the smallest 32-bit integer, the edges of Temp and Id.
    text += R"(,{"Temp":999999999999999,"Id":-2147483648}])";
    EXPECT_EQ(text.rfind(R"([{"Temp":999999999999999.9},)", 0), 0u);
    ASSERT_TRUE(m.ParseDD(text));
    ASSERT_EQ(m.dD.RecordCount(), std::size(values) + 1);
    const TField& temp = m.dD.FieldByName("Temp");
    for (std::size_t row = 0; row < std::size(values); ++row)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(temp.AsFloatAt(row)), std::bit_cast<std::uint64_t>(values[row]))
            << row;
    EXPECT_EQ(temp.AsFloatAt(std::size(values)), 999999999999999.0);
    EXPECT_EQ(m.dD.FieldByName("Id").AsIntegerAt(std::size(values)),
              std::numeric_limits<std::int32_t>::min());
}

TEST(JournalResult, AClosedDataSetIsOpenedForTheRows)
{
    TDataModul m;
    // The closed data set must be opened by ParseDD, not refused.
    m.dD.Close();
    ASSERT_TRUE(m.ParseDD(R"([{"Id":1}])"));
    EXPECT_TRUE(m.dD.Active());
    EXPECT_EQ(m.dD.RecordCount(), 1u);
}

TEST(JournalResult, MalformedTextAddsNothingAndReadDataEmptiesTheRows)
{
    TempDir dir;
    TDataModul m;
    NewCalculation(m);
    ASSERT_TRUE(m.ParseDD(R"([{"Id":1}])"));
    // An unclosed array, an extra closing bracket and trailing text each fail without adding a
    // row; the count stays at 1.
    for (const char* text : {R"([{"Id":2},{"Id":3)", "[{\"Id\":4}]]", "[{\"Id\":5}] x"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(m.ParseDD(text));
        EXPECT_EQ(m.dD.RecordCount(), 1u);
    }
    ASSERT_TRUE(m.SaveData(dir.File("a.gde")));
    ASSERT_TRUE(m.ReadData(dir.File("a.gde")));
    // ReadData empties dD, and so does InitData after a later parse.
    EXPECT_EQ(m.dD.RecordCount(), 0u);
    m.ParseDD(R"([{"Id":1}])");
    m.InitData("");
    EXPECT_EQ(m.dD.RecordCount(), 0u);
}

// Each case: the text and the rows it gives, as "Id/Temp/Qd" with empty fields left empty.
TEST(JournalResult, NestedAndUnexpectedStructures)
{
    // A nested array of values is skipped, and fields after it still count. Arrays of arrays are
    // flattened. Objects in an array inside a row become rows after that row, while an object
    // value lends its fields to the row. An outer object gives rows only from its arrays. A
    // repeated key keeps its last value. "12,5" is taken for Temp, "1.5" is not. An object with no
    // fields gives one empty row. Values that are no objects give none.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"([{"Id":1,"Werte":[1,2],"Temp":5},{"Id":2}])", {"1/5/", "2//"}},
        {R"([[{"Id":1}],{"Id":2}])", {"1//", "2//"}},
        {R"([{"Id":1,"Tage":[{"Id":2,"Temp":3}],"Qd":4},{"Id":5}])", {"1//4", "2/3/", "5//"}},
        {R"([{"Id":1,"Mess":{"Temp":3},"Qd":4}])", {"1/3/4"}},
        {R"({"Tage":[{"Id":1}],"Id":9})", {"1//"}},
        {R"([{"Id":"7","Id":8,"Temp":"12,5","Qd":"1.5"}])", {"8/12,5/"}},
        {R"([{}])", {"//"}},
        {R"({})", {}},
        {R"([1,"Temp",null])", {}},
        {"[{\"Anlage\":\"Kl\xe4ranlage\",\"Id\":3}]", {"3//"}},  // Windows-1252 text
    };
    for (const auto& [text, rows] : cases) {
        SCOPED_TRACE(text);
        TDataModul m;
        ASSERT_TRUE(m.ParseDD(text));
        // After parsing, dD is back in Browse state, not left inserting.
        EXPECT_EQ(m.dD.State(), TDataSetState::Browse);
        std::vector<std::string> got;
        for (std::size_t r = 0; r < m.dD.RecordCount(); ++r) {
            got.push_back(m.dD.FieldByName("Id").AsStringAt(r) + '/' + m.dD.FieldByName("Temp").AsStringAt(r) +
                          '/' + m.dD.FieldByName("Qd").AsStringAt(r));
        }
        EXPECT_EQ(got, rows);
    }
}

// Where template authors look for it; the current folder (a build folder, the user's home)
// is never written.
TEST(FieldNameList, WrittenToTheTemplateFolder)
{
    TempDir dir;
    const fs::path work = dir.Folder() / "arbeit";
    const fs::path templates = dir.Folder() / "vorlagen";
    fs::create_directories(work);
    fs::create_directories(templates);
    // The current folder is switched to an empty one, so the check at 565 shows nothing was
    // written there.
    const TCurrentFolder current(work);
    {
        // Constructing a module with a template folder writes KV_FNam.txt into it.
        TDataModul m(templates.string());
        const auto text = test::ReadFileBytes((templates / "KV_FNam.txt").string());
        ASSERT_TRUE(text);
        std::size_t lines = 0;
        for (const char c : *text) lines += c == '\n';
        // One header line per data set (d, dX, dL, dP) plus one line per field, each ended by
        // CRLF.
        EXPECT_EQ(lines, 4 + m.d.FieldCount() + m.dX.FieldCount() + m.dL.FieldCount() + m.dP.FieldCount());
        EXPECT_EQ(text->rfind("---------- d ----------\r\ndProgram\r\ndVersion\r\n", 0), 0u);
        EXPECT_NE(text->find("dfBioP\r\n---------- dX ---------\r\ndXID\r\n"), std::string::npos);
        EXPECT_NE(text->find("dXdPmax\r\n---------- dL ---------\r\ndLBezeichn\r\n"), std::string::npos);
        EXPECT_NE(text->find("dLrFamb\r\n---------- dP ---------\r\ndPParamBez\r\n"), std::string::npos);
        EXPECT_TRUE(text->ends_with("dPfhd\r\n"));
    }
    // A list as it is stays untouched, an outdated one is replaced.
    const fs::path list = templates / "KV_FNam.txt";
    const auto written = fs::last_write_time(list);
    // With write permission removed, a list that is already correct gives no problem and keeps its
    // time; so it is not written again.
    fs::permissions(list, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(TDataModul(templates.string()).PrintFieldNames(), std::nullopt);
    EXPECT_EQ(fs::last_write_time(list), written);
    fs::permissions(list, fs::perms::owner_write, fs::perm_options::add);
    // An outdated list is replaced without a problem being reported.
    ASSERT_TRUE(WriteFileAtomically(list.string(), "alt\r\n"));
    EXPECT_EQ(TDataModul(templates.string()).PrintFieldNames(), std::nullopt);
    EXPECT_NE(test::ReadFileBytes(list.string()), "alt\r\n");

    // Without a template folder nothing is written, and neither is it into a folder that
    // does not exist.
    TDataModul none;
    // Neither an empty template folder name nor a missing folder gives a problem, and nothing is
    // created.
    EXPECT_EQ(none.FieldNameListProblem, std::nullopt);
    TDataModul missing((dir.Folder() / "fehlt").string());
    EXPECT_EQ(missing.FieldNameListProblem, std::nullopt);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_FALSE(fs::exists(dir.Folder() / "fehlt"));

    // A list that cannot be written does not stop the module, which keeps why for the user.
    // What is no file in its place is neither opened nor written through.
    for (const test::TNoFile what : test::NoFiles) {
        // Kinds that cannot be made on this system are passed over.
        if (!test::MakeNoFile(list.string(), what)) continue;
        const test::TOpenWatch watch(list.string());
        if (!watch.Watching()) GTEST_SKIP() << "the system watches no files";
        // The module is still built; the reason is kept in FieldNameListProblem, and the watch
        // shows the path was never opened.
        const TDataModul m(templates.string());
        EXPECT_EQ(m.FieldNameListProblem, "'" + list.string() + "' ist " + std::string(test::NoFileKind(what)) +
                                              " und keine Datei; es wird nicht überschrieben.");
        EXPECT_FALSE(watch.Opened()) << test::NoFileKind(what);
    }
}
