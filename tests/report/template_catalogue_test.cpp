/*
 * Tests how the template catalogue is read, written and located. The catalogue is a
 * semicolon-separated table whose first line names seven columns and whose rows give each
 * template's title, language, file, dictionary and legend. ParseTemplateList and
 * FormatTemplateList are checked on text alone, and ReadTemplateList, WriteTemplateList and
 * LocateTemplateFile are checked against files in a TempDir. Several tests format entries and
 * parse them back, so the two directions must stay each other's inverse. Each user-facing failure
 * checked here arrives as an EUserError whose German message is compared word for word.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/file_bytes.h"
#include "common/no_file.h"
#include "common/refusal.h"
#include "common/write_failures.h"
#include "data/temp_dir.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "report/template_catalogue.h"

using namespace tolvar;
using test::Refusal;

namespace {

// The header as both read and written is seven quoted column names with no line end, so each use
// appends its own CR LF.
const std::string kHeader = R"("ID";"Flags";"Title";"Language";"URL";"URL_Dictionary";"Legend")";

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the code under test opens the file. Binary mode keeps CR LF pairs exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

// ASCII text in UTF-32, little endian with its byte order mark or big endian without.
std::string Utf32(const std::string& ascii, bool mark)
{
    std::string bytes = mark ? std::string("\xFF\xFE\0\0", 4) : "";
    // With the mark, each character is its byte followed by three zero bytes; without it, three
    // zero bytes come first.
    for (const char c : ascii) bytes += mark ? std::string{c, 0, 0, 0} : std::string{0, 0, 0, c};
    return bytes;
}

}  // namespace

TEST(TemplateCatalogue, ReadsEntriesByFieldPosition)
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
        {"empty and blank rows are no entries", "\r\n;;Lang;DE;f;d;l;extra\r\n   \r\n\r\n",
         {{"Lang", "DE", "f", "d", "l"}}},
        {"column names in any case", "", {}},
        {"LF line ends", ";;A;DE;a;;\n;;B;DE;b;;\n", {{"A", "DE", "a", "", ""}, {"B", "DE", "b", "", ""}}},
    };
    // In "unquoted blank splits", the unquoted text Bericht kurz becomes URL Bericht and
    // dictionary kurz, which pushes x into the legend and drops y, while the quoted "Bericht lang"
    // stays whole. DEUT shortens to DEU, but Süd, three characters in more bytes, stays. Fields
    // after the seventh, as in the ten-field row, are ignored.
    for (const auto& c : cases) EXPECT_EQ(ParseTemplateList(kHeader + "\r\n" + c.rows, "T.csv"), c.entries) << c.name;
    // A header whose names differ only in letter case and which has an extra eighth column is
    // still accepted: with no rows it gives an empty list and is not refused.
    EXPECT_TRUE(ParseTemplateList("id;FLAGS;title;Language;url;Url_Dictionary;legend;x", "T.csv").empty());
}

// A file that is no catalogue, or only part of one, is told as such, naming it: its rows are
// never taken for templates whose names then appear in messages of their own.
TEST(TemplateCatalogue, EmptyCutOrForeignFilesAreRefusedNamingTheFile)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    const std::string row = R"("";"";"Ergebnis";"DE";"Ergebnis.htm";"Ergebnis.dic";"Alle")";
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "Die Liste der Vorlagen „" + file + "“ ist leer."},
        {"blank lines only", " \r\n\r\n", "Die Liste der Vorlagen „" + file + "“ ist leer."},
        {"cut short in a row", kHeader + "\r\n" + row + "\r\n" + row.substr(0, 24),
         "Die Liste der Vorlagen „" + file + "“ ist beschädigt: Zeile 3 hat 5 statt mindestens 7 Felder."},
        {"cut short in the legend's quote", kHeader + "\r\n" + row.substr(0, row.size() - 3),
         "Die Liste der Vorlagen „" + file + "“ ist beschädigt: in Zeile 2 fehlt ein schließendes "
         "Anführungszeichen."},
        {"cut short in the header", kHeader.substr(0, 20),
         "Die Datei „" + file + "“ ist keine Liste der Vorlagen: ihre erste Zeile nennt nicht die "
         "Spalten ID, Flags, Title, Language, URL, URL_Dictionary und Legend."},
        {"another program's table",
         "\"ID\";\"HID\";\"BEZ\";\"BAUFORM\";\"MATERIAL\";\"Lbel\";\"Bbel\";\"Dbel\"\r\n"
         "\"1\";\"1\";\"Rohr\";\"Rohr\";\"EPDM\";\"1000\";\"\";\"70\"\r\n",
         "Die Datei „" + file + "“ ist keine Liste der Vorlagen: ihre erste Zeile nennt nicht die "
         "Spalten ID, Flags, Title, Language, URL, URL_Dictionary und Legend."},
        {"UTF-16 without a byte order mark", std::string("\"\0I\0D\0\"\0;\0", 10),
         "Die Datei '" + file + "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird "
         "nicht gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 "
         "oder als UTF-16 mit BOM."},
        {"UTF-32 with its byte order mark", Utf32(kHeader + "\r\n" + row, true),
         "Die Datei '" + file + "' ist als UTF-32 gespeichert und wird nicht gelesen. Bitte "
         "speichern Sie sie als UTF-8."},
        {"UTF-32 without a byte order mark", Utf32(kHeader + "\r\n" + row, false),
         "Die Datei '" + file + "' ist als UTF-32 gespeichert und wird nicht gelesen. Bitte "
         "speichern Sie sie als UTF-8."},
        {"larger than any catalogue", kHeader + "\r\n" + std::string(1 << 20, ' '),
         "Die Datei '" + file + "' wird nicht gelesen: sie ist größer als 1 MB, und so groß ist "
         "keine Datei dieser Art."},
    };
    // Every case overwrites the same file. A read that returns normally is recorded as a failure,
    // and an error of any type other than EUserError escapes the loop and fails the test.
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        try {
            ReadTemplateList(file);
            ADD_FAILURE() << "no error for " << c.what;
        } catch (const EUserError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
    // With its byte order mark, UTF-16 is a catalogue like any other.
    std::string utf16 = "\xFF\xFE";
    // Each character is followed by a zero byte, matching the little-endian order that the FF FE
    // mark announces.
    for (const char c : kHeader + "\r\n" + row + "\r\n") utf16 += {c, '\0'};
    WriteBytes(file, utf16);
    EXPECT_EQ(ReadTemplateList(file), (TTemplateList{{"Ergebnis", "DE", "Ergebnis.htm", "Ergebnis.dic", "Alle"}}));
}

TEST(TemplateCatalogue, WritesTheHeaderAndTenQuotedFieldsPerRowInUtf8WithItsMark)
{
    const TTemplateList entries = {{"Ergebnis", "DEU", "/t/e.html", "", "Zeile 1\nZeile 2"},
                                   {"Größe \"B\"", "", "b.txt", "b.dic", ""}};
    // Each row has two empty fields before the five entry fields and three after, ten in all,
    // every one quoted. The text starts with the UTF-8 byte order mark, and every line ends in CR
    // LF.
    const std::string expected = "\xEF\xBB\xBF" + kHeader + "\r\n" +
                                 R"("";"";"Ergebnis";"DEU";"/t/e.html";"";"Zeile 1|Zeile 2";"";"";"")" + "\r\n" +
                                 R"("";"";"Größe ""B""";"";"b.txt";"b.dic";"";"";"";"")" + "\r\n";
    EXPECT_EQ(FormatTemplateList(entries), expected);
    // An empty list still yields the mark and the header, so a saved empty catalogue is not an
    // empty file, which reading refuses.
    EXPECT_EQ(FormatTemplateList({}), "\xEF\xBB\xBF" + kHeader + "\r\n");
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
    // Semicolons, quotes, leading and trailing blanks, an all-empty entry and legend line breaks
    // must all survive. Quoting on write is what keeps blanks and semicolons from splitting fields
    // as they do in unquoted text.
    EXPECT_EQ(ParseTemplateList(DecodeText(FormatTemplateList(entries)), "T.csv"), entries);
}

TEST(TemplateCatalogue, LineBreaksOutsideTheLegendCannotBreakARow)
{
    // Outside the legend, each CR LF, lone LF or lone CR becomes a single space, so a row stays on
    // one line. In the legend, written with bars, all three forms come back as LF.
    const TTemplateList written = {{"Zwei\r\nZeilen", "DE", "a\nb.html", "c\rd", "x\r\ny\rz"}};
    const TTemplateList read = ParseTemplateList(DecodeText(FormatTemplateList(written)), "T.csv");
    const TTemplateList expected = {{"Zwei Zeilen", "DE", "a b.html", "c d", "x\ny\nz"}};
    EXPECT_EQ(read, expected);
}

TEST(TemplateCatalogue, FileRoundTripInEitherEncoding)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    const TTemplateList entries = {{"Übersicht", "DEU", dir.File("Übersicht.html"), "", "Kläranlage\nBemessung"}};
    WriteTemplateList(file, entries);
    EXPECT_EQ(test::ReadFileBytes(file), FormatTemplateList(entries));
    EXPECT_EQ(ReadTemplateList(file), entries);

    // Catalogues of an earlier version, in Windows-1252 without a mark, read as written; also
    // those whose bytes happen to be valid UTF-8 ("ß²" would be U+07F2, "ß³" U+07F3).
    for (const TTemplateList& old : {entries, TTemplateList{{"Becken Maß²", "DE", "b.htm", "", "Maß³"}}}) {
        // The decoded formatted text converted to Windows-1252 gives the bytes such a file holds.
        // Reading must return the original characters, not the UTF-8 reading of those bytes.
        WriteBytes(file, Utf8ToWin1252(DecodeText(FormatTemplateList(old))));
        EXPECT_EQ(ReadTemplateList(file), old);
    }
}

// What stands in the catalogue's place and is no file is told, naming it, and not opened: a
// pipe or device would keep the program waiting.
TEST(TemplateCatalogue, WhatIsNoFileIsRefusedNamingIt)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    // Each kind of non-file is made in the catalogue's place in turn, and a kind this platform
    // cannot create is skipped.
    for (const test::TNoFile what : test::NoFiles) {
        if (!test::MakeNoFile(file, what)) continue;
        EXPECT_EQ(Refusal([&] { ReadTemplateList(file); }),
                  "'" + file + "' ist " + std::string(test::NoFileKind(what)) +
                      " und keine Datei; es wird nicht gelesen.");
    }
}

// A catalogue that cannot be written is told naming the file and why, as a failed save is; what
// stands in its place stays.
TEST(TemplateCatalogue, AFailedWriteNamesTheFileAndWhy)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    const TTemplateList entries = {{"Übersicht", "DE", "a.htm", "", ""}};
    // A failure kind that cannot be set up here is skipped. The scope object lives through the
    // write and the check after it.
    for (const test::TWriteFailure failure : test::WriteFailures) {
        if (!test::MakeWriteFailure(file, failure)) continue;
        const std::string reason = test::WriteFailureReason(file, failure);
        SCOPED_TRACE(reason);
        const test::TFailureScope scope(failure);
        EXPECT_EQ(Refusal([&] { WriteTemplateList(file, entries); }),
                  "Die Liste der Vorlagen „" + file + "“ konnte nicht gespeichert werden. " + reason +
                      " Die Änderungen sind nicht gesichert.");
        // After the failed write, whatever stood at the path must be as it was.
        EXPECT_TRUE(test::FailureKept(file, failure));
    }
}

// Windows-1252 bytes of some texts are valid UTF-8 as well ("ß²" is the character U+07F2), so
// a catalogue written in Windows-1252 read them back as other characters on every save.
TEST(TemplateCatalogue, TitlesSurviveSaveLoadSaveByteForByte)
{
    const TempDir dir;
    const std::string file = dir.File("Templates.csv");
    // These texts mix characters whose Windows-1252 bytes also read as valid UTF-8 with characters
    // such as Ω and ✓ that Windows-1252 cannot hold.
    const TTemplateList entries = {{"Becken Maß²", "DE", "Becken.htm", "", "Volumen in m³\nÃ© Â°"},
                                   {"Ω und ✓", "", "a.htm", "", ""}};
    WriteTemplateList(file, entries);
    const std::string saved = test::ReadFileBytes(file).value();
    const TTemplateList loaded = ReadTemplateList(file);
    EXPECT_EQ(loaded, entries);
    WriteTemplateList(file, loaded);
    // Saving what was loaded must reproduce the first save's bytes exactly.
    EXPECT_EQ(test::ReadFileBytes(file), saved);
}

TEST(TemplateCatalogue, MissingOrUnwritableFilesAreReported)
{
    const TempDir dir;
    try {
        ReadTemplateList(dir.File("Templates.csv"));
        FAIL() << "no error for a missing catalogue";
    } catch (const EUserError& e) {
        // The message for a missing catalogue does not name the path.
        EXPECT_STREQ(e.what(), "Die Liste der Vorlagen wurde nicht gefunden.");
    }
    // A path in a folder that does not exist cannot be written, since the folders are not created.
    EXPECT_THROW(WriteTemplateList(dir.File("no/such/folder/Templates.csv"), {}), EUserError);
}

TEST(TemplateCatalogue, RelativeNamesAreTriedAsGivenThenInTheTemplateFolder)
{
    const TempDir dir;
    const std::string folder = dir.Folder().string();
    WriteBytes(dir.File("in_folder.html"), "x");
    const std::filesystem::path cwd = std::filesystem::current_path();
    // Relative names resolve against dir from here on. The working directory is restored at the
    // end so later tests see the one they started with.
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
    // in_folder.html exists both in the working directory and in sub, and the name as given wins.
    // here.html exists only in sub and is found there, with or without a trailing separator. An
    // existing absolute path comes back unchanged, while empty names, missing files and URLs give
    // nothing.
    for (const auto& c : cases) EXPECT_EQ(LocateTemplateFile(c.name, c.folder), c.found) << c.name;
    std::filesystem::current_path(cwd);
}
