#pragma once
// Text from the data sets on its way into a result page: escaped for the markup of the page.
#include <string>
#include <string_view>

namespace tolvar {

// True for a template whose page is shown as HTML: its name ends in ".htm", ".html", ".gst",
// ".gpt" or ".gxt", compared case-sensitively.
bool IsHtmlTemplate(std::string_view fileName);

// `text` with "&", "<", ">" and '"' written as character references, so that it reads as
// text and not as markup.
std::string EscapeHtml(std::string_view text);

// The markup a template's page is written in, by the template's name (compared
// case-sensitively, as the page is shown): HTML, RTF (".rtf") or none.
enum class TPageMarkup { None, Html, Rtf };
TPageMarkup PageMarkupOf(std::string_view fileName);

// Appends `text` to `out` so that the page reads it as text and not as markup.
void AppendPageText(std::string& out, std::string_view text, TPageMarkup markup);

}  // namespace tolvar
