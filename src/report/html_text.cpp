/*
 * Picks a page's markup from its template's file name and appends data text to a page escaped for
 * that markup. PageMarkupOf decides HTML, RTF or none by the name's ending, and AppendPageText
 * hands the text to EscapeHtml, EscapeRtf or copies it unchanged.
 */
#include "report/html_text.h"

#include <algorithm>
#include <array>

#include "data/rtf.h"

namespace tolvar {
namespace {

constexpr std::array<std::string_view, 5> kHtmlExtensions{".htm", ".html", ".gst", ".gpt", ".gxt"};

}  // namespace

bool IsHtmlTemplate(std::string_view fileName)
{
    return std::any_of(kHtmlExtensions.begin(), kHtmlExtensions.end(),
                       [fileName](std::string_view extension) { return fileName.ends_with(extension); });
}

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    // Escaping only lengthens the text, so its size is a lower bound: "a<b" (three bytes) becomes
    // "a&lt;b" (six).
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

TPageMarkup PageMarkupOf(std::string_view fileName)
{
    if (IsHtmlTemplate(fileName)) return TPageMarkup::Html;
    if (fileName.ends_with(".rtf")) return TPageMarkup::Rtf;
    return TPageMarkup::None;
}

void AppendPageText(std::string& out, std::string_view text, TPageMarkup markup)
{
    switch (markup) {
    case TPageMarkup::Html: out += EscapeHtml(text); return;
    case TPageMarkup::Rtf: out += EscapeRtf(text); return;
    case TPageMarkup::None: out += text; return;
    }
}

}  // namespace tolvar
