#include "report/template_text.h"

#include <algorithm>

namespace tolvar {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index`, or the text's size when it has fewer characters.
std::size_t OffsetOfChar(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
    }
    return offset;
}

}  // namespace

std::size_t FindEither(std::string_view text, char a, char b, std::size_t from)
{
    while (from < text.size() && text[from] != a && text[from] != b) ++from;
    return std::min(from, text.size());
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view SubChars(std::string_view text, std::size_t first, std::size_t count)
{
    text.remove_prefix(OffsetOfChar(text, first));
    return text.substr(0, OffsetOfChar(text, count));
}

}  // namespace tolvar
