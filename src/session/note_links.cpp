/*
 * Cuts note text into plain pieces and link pieces, and builds the line a dropped file adds.
 * SplitLinks scans the text once. At each position, StartsLink tests for a link start and LinkEnd
 * finds where the link stops.
 */
#include "session/note_links.h"

#include <algorithm>
#include <array>

#include "platform/ascii_case.h"

namespace tolvar {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::array<std::string_view, 5> LinkStarts = {FileScheme, "http://", "https://",
                                                         "mailto:", "www."};

bool StartsLink(std::string_view text, std::size_t at)
{
    return std::any_of(LinkStarts.begin(), LinkStarts.end(), [&](std::string_view start) {
        // substr clips at the end of the text, so a prefix cut short by the end never matches.
        return SameTextAscii(text.substr(at, start.size()), start);
    });
}

std::size_t LinkEnd(std::string_view text, std::size_t at)
{
    // A file link takes the rest of the text, while other links stop at the first blank or tab.
    if (SameTextAscii(text.substr(at, FileScheme.size()), FileScheme)) return text.size();
    const std::size_t blank = text.find_first_of(" \t", at);
    return blank == std::string_view::npos ? text.size() : blank;
}

}  // namespace

std::vector<TTextPiece> SplitLinks(std::string_view text)
{
    std::vector<TTextPiece> pieces;
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsLink(text, i) || (i > 0 && text[i - 1] != ' ' && text[i - 1] != '\t')) continue;
        if (i > plain) pieces.push_back({std::string(text.substr(plain, i - plain)), false});
        const std::size_t end = LinkEnd(text, i);
        pieces.push_back({std::string(text.substr(i, end - i)), true});
        plain = end;
        i = end - 1;
    }
    if (plain < text.size()) pieces.push_back({std::string(text.substr(plain)), false});
    return pieces;
}

std::string FileLink(std::string_view path) { return std::string(FileScheme) + std::string(path); }

}  // namespace tolvar
