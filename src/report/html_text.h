#pragma once
// Text from the data sets on its way into an HTML page.
#include <string>
#include <string_view>

namespace tolvar {

// True for a template whose page is shown as HTML: its name ends in ".htm", ".html", ".gst",
// ".gpt" or ".gxt", compared case-sensitively.
bool IsHtmlTemplate(std::string_view fileName);

// `text` with "&", "<", ">" and '"' written as character references, so that it reads as
// text and not as markup.
std::string EscapeHtml(std::string_view text);

}  // namespace tolvar
