#include <gtest/gtest.h>

#include <vector>

#include "session/note_links.h"

using namespace tolvar;

namespace {

TEST(NoteLinks, LinksAreFoundWhereTheyStartAWord)
{
    using P = std::vector<TTextPiece>;
    struct Case {
        const char* text;
        P pieces;
    };
    const Case cases[] = {
        {"", {}},
        {"kein Link", {{"kein Link", false}}},
        {"siehe http://a.de/x?y=1 und mehr",
         {{"siehe ", false}, {"http://a.de/x?y=1", true}, {" und mehr", false}}},
        {"WWW.Beispiel.de\tMAILTO:x@y.de",
         {{"WWW.Beispiel.de", true}, {"\t", false}, {"MAILTO:x@y.de", true}}},
        {"Plan: file:///daten/Plan B.pdf", {{"Plan: ", false}, {"file:///daten/Plan B.pdf", true}}},
        {"xhttp://nicht", {{"xhttp://nicht", false}}},
        {"https://", {{"https://", true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLinks(c.text), c.pieces) << c.text;
    EXPECT_EQ(FileLink("/daten/Übersicht.xlsx"), "file:///daten/Übersicht.xlsx");
}

}  // namespace
