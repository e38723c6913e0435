/*
 * Checks that RtfToHtml turns RTF bold, italic and paragraphs into HTML with escaped text, and
 * wraps text without an RTF header in a pre block.
 */
#include <gtest/gtest.h>

#include "shell_core/rtf_html.h"

using namespace tolvar;

namespace {

TEST(RtfHtml, ParagraphsWithBoldItalicAndEscapedText)
{
    EXPECT_EQ(RtfToHtml("{\\rtf1\\ansi {\\b Becken} <A&B>\\par \\i kursiv\\'e4\\par}"),
              "<html><body><p><b>Becken</b> &lt;A&amp;B&gt;</p><p><i>kursiv\xC3\xA4</i></p>"
              "<p></p></body></html>");
    EXPECT_EQ(RtfToHtml("VBB <5>"), "<pre>VBB &lt;5&gt;</pre>") << "not RTF: shown as it stands";
}

}  // namespace
