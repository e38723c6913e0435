#include "report/html_text.h"

#include <algorithm>
#include <array>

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

}  // namespace tolvar
