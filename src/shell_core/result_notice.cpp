/*
 * Puts a notice before a page's content: for HTML the notice is escaped and wrapped in red bold,
 * then spliced in after the opening body tag.
 */
#include "shell_core/result_notice.h"

#include "platform/ascii_case.h"
#include "report/html_text.h"

namespace tolvar {

std::string WithNotice(const std::string& page, std::string_view notice, bool html)
{
    if (!html) return std::string(notice) + "\n\n" + page;
    const std::string marked =
        "<p><font color=\"#FF0000\"><b>" + EscapeHtml(notice) + "</b></font></p>";
    std::size_t at = 0;
    // Only a lower-cased copy is searched, so that "<BODY" is found too.
    if (const std::size_t body = LowerAscii(page).find("<body"); body != std::string::npos)
        if (const std::size_t end = page.find('>', body); end != std::string::npos) at = end + 1;
    return page.substr(0, at) + marked + page.substr(at);
}

}  // namespace tolvar
