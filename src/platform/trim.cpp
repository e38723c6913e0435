/*
 * Cuts blanks and control bytes, or a given set of characters, from both ends of a text and
 * returns a view into it.
 */
#include "platform/trim.h"

namespace tolvar {

std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TrimChars(std::string_view text, std::string_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // When `first` exists, some last character outside the set exists too: TrimChars("xxaxbxx",
    // "x") gives "axb".
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace tolvar
