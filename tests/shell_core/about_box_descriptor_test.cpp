/*
 * Checks parsing of the update descriptor text, the part-by-part version comparison and the
 * version line of the about box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell_core/about_box_descriptor.h"

using namespace tolvar;

TEST(UpdateDescriptor, NamesAVersionAndAWebDownload)
{
    // The section header is ignored, the key matches regardless of case, spaces around the value
    // are trimmed and CRLF line ends are accepted.
    const auto d = ParseUpdateDescriptor("[Tolvarin]\r\nversion = 4.1.2\r\nDownload=https://x.example/t.deb\r\n");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Version, (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(d->Download, "https://x.example/t.deb");

    // Only web addresses are handed to the browser.
    EXPECT_EQ(ParseUpdateDescriptor("Version=5\nDownload=file:///bin/sh\n")->Download, "");
    // A descriptor needs a version of non-negative numbers separated by single dots; text that is
    // no descriptor at all fails too.
    for (const char* bad : {"", "Download=https://x\n", "Version=\n", "Version=4.x\n", "Version=4..1\n",
                            "Version=-4\n", "<html>Nicht gefunden</html>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseUpdateDescriptor(bad));
    }
}

TEST(UpdateDescriptor, ComparesVersionsPartByPart)
{
    struct Case { std::vector<int> available, current; bool newer; };
    // Parts compare as numbers, so 10 beats 9, and a missing part counts like zero: {4} is not
    // newer than {4, 0}, while {4, 0, 1} is.
    const Case cases[] = {
        {{4, 1}, {4, 0}, true},   {{4, 0}, {4, 0}, false}, {{4}, {4, 0}, false},
        {{4, 0, 1}, {4, 0}, true}, {{3, 9}, {4, 0}, false}, {{4, 10}, {4, 9}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.available, c.current), c.newer);
    EXPECT_EQ(ProgramVersionNumber(), "4.0");
}

TEST(UpdateDescriptor, TheVersionLineComesFromTheModuleFileWhenItNamesOne)
{
    // Empty module text falls back to the program's own version; a bare number is trimmed and
    // prefixed, and text already starting with Version is kept.
    EXPECT_EQ(AboutVersionText(""), "Version 4.0");
    EXPECT_EQ(AboutVersionText(" 4.0.3 "), "Version 4.0.3");
    EXPECT_EQ(AboutVersionText("Version 4.1"), "Version 4.1");
}
