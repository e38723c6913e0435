#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/temp_dir.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "report/template_catalogue.h"

using namespace tolvar;

namespace {

const std::string kHeader = R"("ID";"Flags";"Title";"Language";"URL";"URL_Dictionary";"Legend")";

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(TemplateCatalogue, ReadsEntriesByFieldPositionAndSkipsShortRows)
{
    const struct {
        std::string name;
        std::string rows;
        TTemplateList entries;
    } cases[] = {
        {"header only", "", {}},
        {"two rows in file order",
         "\"\";\"\";\"Ergebnis\";\"DEU\";\"/t/e.html\";\"/t/e.dic\";\"Kurz\";\"\";\"\";\"\"\r\n"
         "1;2;Text;ENG;t.txt;;\"\"\r\n",
         {{"Ergebnis", "DEU", "/t/e.html", "/t/e.dic", "Kurz"}, {"Text", "ENG", "t.txt", "", ""}}},
        {"unquoted blank splits, quoted one stays",
         ";;\"Bericht lang\";DE;Bericht kurz;x;y\r\n",
         {{"Bericht lang", "DE", "Bericht", "kurz", "x"}}},
        {"language keeps three characters", ";;T;DEUT;f;d;l\r\n;;T;Süd;f;d;l\r\n",
         {{"T", "DEU", "f", "d", "l"}, {"T", "Süd", "f", "d", "l"}}},
        {"legend bars are line breaks", ";;T;DE;f;;\"Zeile 1|Zeile 2\"\r\n",
         {{"T", "DE", "f", "", "Zeile 1\nZeile 2"}}},
        {"doubled quotes", R"(;;"Der ""Große"" Bericht";DE;f;d;"")",
         {{R"(Der "Große" Bericht)", "DE", "f", "d", ""}}},
        {"short, empty and blank rows are no entries",
         ";;Kurz;DE;f;d\r\n\r\n   \r\n;;Lang;DE;f;d;l;extra\r\n",
         {{"Lang", "DE", "f", "d", "l"}}},
        {"LF line ends", ";;A;DE;a;;\n;;B;DE;b;;\n", {{"A", "DE", "a", "", ""}, {"B", "DE", "b", "", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTemplateList(kHeader + "\r\n" + c.rows), c.entries) << c.name;
    EXPECT_TRUE(ParseTemplateList("").empty());
}

TEST(TemplateCatalogue, WritesTheHeaderAndTenQuotedFieldsPerRowInWindows1252)
{
    const TTemplateList entries = {{"Ergebnis", "DEU", "/t/e.html", "", "Zeile 1\nZeile 2"},
                                   {"Größe \"B\"", "", "b.txt", "b.dic", ""}};
    const std::string expected = kHeader + "\r\n" +
                                 R"("";"";"Ergebnis";"DEU";"/t/e.html";"";"Zeile 1|Zeile 2";"";"";"")" + "\r\n" +
                                 Utf8ToWin1252(R"("";"";"Größe ""B""";"";"b.txt";"b.dic";"";"";"";"")") + "\r\n";
    EXPECT_EQ(FormatTemplateList(entries), expected);
    EXPECT_EQ(FormatTemplateList({}), kHeader + "\r\n");
}

TEST(TemplateCatalogue, WhatIsWrittenReadsBackUnchanged)
{
    const TTemplateList entries = {
        {"Der \"Große\" Bericht", "DEU", "/home/ä/Vorlagen/Bericht kurz.html", "/home/ä/w ö.dic",
         "Erste Zeile\nZweite; mit \"Zitat\"\n\nVierte"},
        {"", "", "", "", ""},
        {" führend und folgend ", "é", "http://example.org/a?b=c;d", "", "€ und ß"},
        {"\"", "\"\"", "a\"\"b", ";", "\""},
    };
    const std::string bytes = FormatTemplateList(entries);
    EXPECT_FALSE(IsValidUtf8(bytes)) << "umlauts are single bytes";
    EXPECT_EQ(ParseTemplateList(DecodeText(bytes)), entries);
}

TEST(TemplateCatalogue, LineBreaksOutsideTheLegendCannotBreakARow)
{
    const TTemplateList written = {{"Zwei\r\nZeilen", "DE", "a\nb.html", "c\rd", "x\r\ny\rz"}};
    const TTemplateList read = ParseTemplateList(DecodeText(FormatTemplateList(written)));
    const TTemplateList expected = {{"Zwei Zeilen", "DE", "a b.html", "c d", "x\ny\nz"}};
    EXPECT_EQ(read, expected);
}

TEST(TemplateCatalogue, FileRoundTripInEitherEncoding)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    const TTemplateList entries = {{"Übersicht", "DEU", dir.File("Übersicht.html"), "", "Kläranlage\nBemessung"}};
    WriteTemplateList(file, entries);
    EXPECT_EQ(ReadFileBytes(file), FormatTemplateList(entries));
    EXPECT_EQ(ReadTemplateList(file), entries);

    // A catalogue saved by an editor as UTF-8 reads the same.
    WriteBytes(file, Win1252ToUtf8(FormatTemplateList(entries)));
    EXPECT_EQ(ReadTemplateList(file), entries);
}

TEST(TemplateCatalogue, MissingOrUnwritableFilesAreReported)
{
    const TempDir dir;
    try {
        ReadTemplateList(dir.File("Templates.csv"));
        FAIL() << "no error for a missing catalogue";
    } catch (const EUserError& e) {
        EXPECT_STREQ(e.what(), "Die Liste der Vorlagen wurde nicht gefunden.");
    }
    EXPECT_THROW(WriteTemplateList(dir.File("no/such/folder/Templates.csv"), {}), EUserError);
}

TEST(TemplateCatalogue, RelativeNamesAreTriedAsGivenThenInTheTemplateFolder)
{
    const TempDir dir;
    const std::string folder = dir.Folder().string();
    WriteBytes(dir.File("in_folder.html"), "x");
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Folder());
    std::filesystem::create_directory("sub");
    WriteBytes("sub/here.html", "x");
    WriteBytes("sub/in_folder.html", "x");

    const struct {
        std::string name;
        std::string folder;
        std::optional<std::string> found;
    } cases[] = {
        {"in_folder.html", "sub", "in_folder.html"},
        {"here.html", "sub", "sub/here.html"},
        {"here.html", "sub/", "sub/here.html"},
        {"missing.html", "sub", std::nullopt},
        {"", "sub", std::nullopt},
        {folder + "/in_folder.html", "", folder + "/in_folder.html"},
        {"/no/such/file.html", "sub", std::nullopt},
        {"http://example.org/a.html", "sub", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LocateTemplateFile(c.name, c.folder), c.found) << c.name;
    std::filesystem::current_path(cwd);
}
