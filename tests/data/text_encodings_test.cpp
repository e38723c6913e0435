// The readers of text files that users make with any editor: UTF-16 is read with its byte
// order mark and refused without it, UTF-32 always, naming the file, where it once imported and
// filtered nothing without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_bytes.h"
#include "data/data_module.h"
#include "data/journal_filter.h"
#include "common/refusal.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/file_io.h"

namespace tolvar {
namespace {

using test::Refusal;

std::string Utf16(std::string_view latin1, bool mark)
{
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char c : latin1) bytes += {c, '\0'};
    return bytes;
}

const std::string UnmarkedUtf16 = "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert";

TEST(TextEncodings, AnImportInUtf16IsReadWithItsMarkAndRefusedWithoutIt)
{
    const TempDir dir;
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    const std::string file = dir.File("import.txt");
    ASSERT_TRUE(WriteFileAtomically(file, Utf16("QD;1500\r\nProjekt;Kl\xE4ranlage\r\n", true)));
    EXPECT_TRUE(m.ImportData(file));
    EXPECT_EQ(m.Data.L[0].QD, 1500);
    EXPECT_EQ(m.Data.F.Projekt.Get(), "Kläranlage");

    ASSERT_TRUE(WriteFileAtomically(file, Utf16("QD;2500\r\n", false)));
    m.DataChanges = false;
    EXPECT_EQ(Refusal([&] { m.ImportData(file); }).find("Die Datei '" + file + UnmarkedUtf16), 0u);
    EXPECT_EQ(m.Data.L[0].QD, 1500);
    EXPECT_FALSE(m.DataChanges);

    // UTF-32, with its mark or without, is refused too, where it once imported nothing.
    for (const bool mark : {true, false}) {
        std::string utf32 = mark ? std::string("\xFF\xFE\0\0", 4) : "";
        for (const char c : std::string_view("QD;2500\r\n")) utf32 += {c, '\0', '\0', '\0'};
        ASSERT_TRUE(WriteFileAtomically(file, utf32));
        EXPECT_EQ(Refusal([&] { m.ImportData(file); }),
                  "Die Datei '" + file + "' ist als UTF-32 gespeichert und wird nicht gelesen. Bitte "
                  "speichern Sie sie als UTF-8.") << mark;
        EXPECT_EQ(m.Data.L[0].QD, 1500);
        EXPECT_FALSE(m.DataChanges);
    }
}

TEST(TextEncodings, AJournalInUtf16IsFilteredWithItsMarkAndRefusedWithoutIt)
{
    const TempDir dir;
    std::string journal = dir.File("betrieb.csv");
    ASSERT_TRUE(WriteFileAtomically(journal, Utf16("Datum;Lastfall;T\r\n01.03.2026;3;12\r\n", true)));
    ASSERT_TRUE(ProcessJournal(journal));
    EXPECT_EQ(test::ReadFileBytes(journal), "Datum;Lastfall;T\r\n01.03.2026;;;;;;;;;;;\r\n");

    journal = dir.File("betrieb.csv");
    ASSERT_TRUE(WriteFileAtomically(journal, Utf16("Datum;Lastfall;T\r\n01.03.2026;3;12\r\n", false)));
    std::filesystem::remove(dir.File("betrieb.jnl"));
    EXPECT_EQ(Refusal([&] { ProcessJournal(journal); }).find("Die Datei '" + journal + UnmarkedUtf16), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("betrieb.jnl")));
}

}  // namespace
}  // namespace tolvar
