#pragma once
// Text scanning of the template engine.
#include <cstddef>
#include <string_view>

namespace tolvar {

// Position of the first `a` or `b` from `from` on, or the text's size.
std::size_t FindEither(std::string_view text, char a, char b, std::size_t from = 0);

}  // namespace tolvar
