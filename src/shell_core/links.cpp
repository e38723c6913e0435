/*
 * Sorts a clicked link into a command, web, file or help target, trying them in that order, and
 * splits command text into the command word's code and its argument; EditDlgPage turns that
 * argument into a page number.
 */
#include "shell_core/links.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "platform/ascii_case.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

template <typename TParts>
bool ContainsAny(std::string_view text, const TParts& parts)
{
    return std::any_of(std::begin(parts), std::end(parts),
                       [&](std::string_view part) { return text.find(part) != std::string_view::npos; });
}

std::string FilePath(std::string_view url)
{
    if (const std::size_t slashes = url.find("//"); slashes != std::string_view::npos)
        return std::string(url.substr(slashes + 2));
    std::size_t scheme = url.find("file:");
    if (scheme == std::string_view::npos) scheme = url.find("FILE:");
    return std::string(url.substr(scheme + 5));
}

}  // namespace

std::optional<TCommandCall> ParseCommand(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    const std::string_view word = TrimBlanks(text.substr(0, blank));
    const std::string_view argument =
        blank == std::string_view::npos ? std::string_view{} : TrimBlanks(text.substr(blank));
    // The index of the matching entry becomes the enum value, so CommandList and TLinkCommand must
    // list the commands in the same order; "editdlg 3" gives EditDlg with "3".
    for (std::size_t code = 0; code < CommandList.size(); ++code)
        if (SameTextAscii(word, CommandList[code]))
            return TCommandCall{static_cast<TLinkCommand>(code), std::string(argument)};
    return std::nullopt;
}

TLinkAction ParseLink(std::string_view url)
{
    const std::size_t cut = url.find_last_of("\\:");
    const std::string_view last = cut == std::string_view::npos ? url : url.substr(cut + 1);
    const std::string upper = UpperAscii(last);
    // The substring test is only a quick filter; ParseCommand then requires the command word to
    // come first, so "x:EDITDLG 2" is a command while "x:MYFILEOPEN" falls through.
    if (ContainsAny(upper, CommandList) && ParseCommand(last))
        return {TLinkKind::Command, std::string(last)};
    if (ContainsAny(url, std::array<std::string_view, 4>{"HTTPS:", "HTTP:", "https:", "http:"}))
        return {TLinkKind::Web, std::string(url)};
    if (ContainsAny(url, std::array<std::string_view, 2>{"FILE:", "file:"}))
        return {TLinkKind::File, FilePath(url)};
    constexpr std::string_view help = "help/";
    if (url.find(':') == std::string_view::npos && url.size() > help.size() &&
        SameTextAscii(url.substr(0, help.size()), help))
        return {TLinkKind::Help, std::string(url.substr(help.size()))};
    return {};
}

int EditDlgPage(std::string_view argument)
{
    const std::optional<std::int64_t> page = TryStrToInt(argument);
    // TryStrToInt yields a 64-bit value, so the range test keeps the cast from narrowing:
    // "3000000000" is refused just like "abc".
    if (!page || *page < std::numeric_limits<int>::min() || *page > std::numeric_limits<int>::max())
        throw EUserError(FormatText(texts::data::InvalidInteger, {argument}));
    return static_cast<int>(*page);
}

}  // namespace tolvar
