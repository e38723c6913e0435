#include "platform/text_format.h"

namespace tolvar {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    // The text between place-holders is copied whole: messages name whole files and lines.
    std::size_t copied = 0;
    for (std::size_t i = pattern.find('%'); i != std::string_view::npos;
         i = pattern.find('%', i + 1)) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (next < '1' || next > '9' || n >= args.size()) continue;
        out.append(pattern, copied, i - copied);
        out += *(args.begin() + n);
        copied = ++i + 1;
    }
    out.append(pattern, copied);
    return out;
}

}  // namespace tolvar
