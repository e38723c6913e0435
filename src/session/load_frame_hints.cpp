/*
 * Builds the frames' message lines. FillFrameHints runs CheckHints for each topic code into one
 * shared list, and FrameHintHtml joins that list for display.
 */
#include "session/load_frame_hints.h"

#include "data/checks.h"

namespace tolvar {

void FillFrameHints(std::string_view topics, const TData& data, std::uint8_t index,
                    std::vector<std::string>& hintList)
{
    const std::size_t end = topics.find_last_not_of(' ');
    // An all-blank topics string becomes empty and is still checked once, as an empty code.
    topics = end == std::string_view::npos ? std::string_view() : topics.substr(0, end + 1);
    hintList.clear();
    for (;;) {
        const std::size_t cut = topics.find(';');
        // "A;B" checks "A" and then "B", while "A;" checks "A" and then "".
        CheckHints(std::string(topics.substr(0, cut)), data, index, hintList);
        if (cut == std::string_view::npos) break;
        topics.remove_prefix(cut + 1);
    }
}

std::string FrameHintHtml(const std::vector<std::string>& hintList)
{
    std::string html;
    for (const std::string& line : hintList) {
        // Lines are joined by newlines with none at the end, and an empty list gives "".
        if (!html.empty()) html += '\n';
        html += line;
    }
    return html;
}

}  // namespace tolvar
