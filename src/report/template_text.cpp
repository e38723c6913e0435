#include "report/template_text.h"

#include <algorithm>

namespace tolvar {

std::size_t FindEither(std::string_view text, char a, char b, std::size_t from)
{
    while (from < text.size() && text[from] != a && text[from] != b) ++from;
    return std::min(from, text.size());
}

}  // namespace tolvar
