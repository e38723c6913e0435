/*
 * Folds only the bytes 'A' to 'Z' and 'a' to 'z' by plain arithmetic, so every byte of a UTF-8
 * sequence passes through unchanged and each result is as long as its input.
 */
#include "platform/ascii_case.h"

namespace tolvar {
namespace {

char LowerChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

TUpperAscii::TUpperAscii(std::string_view text)
{
    // More than 64 bytes: the text is upper-cased into Long, and Text views Long's buffer.
    if (text.size() > Short.size()) {
        Long = UpperAscii(text);
        Text = Long;
        return;
    }
    // Text views this object's own Short array, which is why copying is deleted: a copy's view
    // would still point into the original.
    for (std::size_t i = 0; i < text.size(); ++i) Short[i] = UpperChar(text[i]);
    Text = std::string_view(Short.data(), text.size());
}

bool SameTextAscii(std::string_view a, std::string_view b)
{
    // Folding keeps one byte per byte, so texts of different sizes can never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i])) return false;
    return true;
}

}  // namespace tolvar
