/*
 * Checks the RTF reader and writer. Notes written by WriteRtf must come back from ReadRtf as the
 * same document and then the same bytes. RTF from other programs must give up its plain text. Bold
 * and italic must follow groups and switches. Damaged or foreign input is reported through
 * TRtfStatus.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/rtf.h"

using namespace tolvar;

namespace {

// Wraps a brace list of runs into a paragraph; each run is given as text, bold, italic.
TRtfParagraph Para(std::initializer_list<TRtfRun> runs) { return TRtfParagraph{runs}; }

TEST(Rtf, WrittenNotesReadBackAsTheyWere)
{
    TRtfDocument doc;
    // The runs cover umlauts, an empty paragraph, the RTF specials brace, backslash and tab, and
    // text outside Windows-1252 up to a character beyond the basic plane, so every kind of escape
    // is written.
    doc.Paragraphs = {
        Para({{"Kläranlage ", false, false}, {"Süd", true, false}, {" – Änderung", false, true}}),
        Para({}),
        Para({{"{Klammern} \\ und\tTab", true, true}, {" 漢字 𝄞 ß€", false, false}}),
    };
    const std::string rtf = WriteRtf(doc);
    // Non-ASCII text has to leave as escapes, so every byte stays below 0x80.
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "7-bit RTF";
    EXPECT_NE(rtf.find("Kl\\'e4ranlage"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\'80"), std::string::npos) << "the euro sign is a Windows-1252 byte";
    const TRtfReadResult back = ReadRtf(rtf);
    EXPECT_EQ(back.Status, TRtfStatus::Complete);
    EXPECT_EQ(back.Document, doc);
    // Writing the read document again must give identical bytes, so nothing the writer emits is
    // lost or reordered by the reader.
    EXPECT_EQ(WriteRtf(back.Document), rtf);
    EXPECT_EQ(ReadRtf(WriteRtf(TRtfDocument{})).Document, TRtfDocument{});
}

// What a word processor or an older rich-text control writes: tables, fields, pictures,
// unknown words and destinations; only their text counts.
TEST(Rtf, ForeignRtfKeepsItsText)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1\\pard\\cf1\\lang1031\\f0\\fs20 "
         "Zul\\'e4ufe\\par\r\nzweite Zeile\\par\r\n}",
         "Zuläufe\nzweite Zeile\n"},
        {"{\\rtf1{\\info{\\title Geheim}{\\author X}}\\sl276\\slmult1\\qc Mitte\\sect}", "Mitte"},
        {"{\\rtf1 a{\\*\\unbekannt versteckt}b\\unknownword12 c}", "abc"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80 = Euro, \\uc1\\u-10188?\\u-8930? Note}", "€ = Euro, 𝄞 Note"},
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}\\tab\\~\\emdash\\_}",
         "Link\t\u00A0\u2014-"},
        {"{\\rtf1 {\\pict\\wmetafile8 0a0b0c}Bild\\bin3 {}}weg}", "Bildweg"},
        {"{\\rtf1 Zeile\\line neu\\\r\nAbsatz \\{x\\} \\\\}", "Zeile\nneu\nAbsatz {x} \\"},
        {"{\\rtf1 \xE4\x80 roh}", "ä€ roh"},
        {"{\\rtf1 bad\\'zz\\'4 end}", "badzz4 end"},
    };
    for (const Case& c : cases) {
        const TRtfReadResult result = ReadRtf(c.rtf);
        EXPECT_EQ(result.Status, TRtfStatus::Complete) << c.rtf;
        EXPECT_EQ(result.Document.Text(), c.text) << c.rtf;
    }
}

TEST(Rtf, FormatFollowsGroupsAndSwitches)
{
    // Traced: a is plain; inside the group b is bold and c bold italic. Closing the group restores
    // plain for d. Then e is bold, \b0 with \i makes f italic only, and \plain resets g.
    const TRtfDocument doc =
        ReadRtf("{\\rtf1 a{\\b b\\i c}d\\b e\\b0\\i f\\plain g}").Document;
    const TRtfDocument expected{{Para({{"a", false, false},
                                       {"b", true, false},
                                       {"c", true, true},
                                       {"d", false, false},
                                       {"e", true, false},
                                       {"f", false, true},
                                       {"g", false, false}})}};
    EXPECT_EQ(doc, expected);
}

TEST(Rtf, DamagedRtf)
{
    // Input that stops inside a group is Truncated yet keeps the text read so far.
    const TRtfReadResult cut = ReadRtf("{\\rtf1\\ansi Anfang\\par {\\b fett");
    EXPECT_EQ(cut.Status, TRtfStatus::Truncated);
    EXPECT_EQ(cut.Document.Text(), "Anfang\nfett");
    // Empty text, text without the header, a cut header and a header behind a UTF-8 byte order
    // mark all give NotRtf with an empty document.
    for (const char* bad : {"", "Kein RTF", "{\\rt", "\xEF\xBB\xBF{\\rtf1 x}"}) {
        const TRtfReadResult none = ReadRtf(bad);
        EXPECT_EQ(none.Status, TRtfStatus::NotRtf) << bad;
        EXPECT_EQ(none.Document, TRtfDocument{});
    }
    // Text after the outer group's closing brace is ignored.
    EXPECT_EQ(ReadRtf("{\\rtf1 a}} trailing").Document.Text(), "a");
    EXPECT_EQ(ReadRtf("{\\rtf1 a\\u0?b\\u-8930?c\\'01d\\u-10188?e}").Document.Text(), "abcde")
        << "no control characters, no half surrogate pairs";
    EXPECT_EQ(ReadRtf("{\\rtf1 end\\").Status, TRtfStatus::Truncated);
    const TRtfReadResult wild = ReadRtf("{\\rtf1 \\u99999999999999 x\\u");
    EXPECT_EQ(wild.Status, TRtfStatus::Truncated);
    EXPECT_TRUE(wild.Document.Text().ends_with("99 x"));
}

}  // namespace
