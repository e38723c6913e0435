#pragma once
// Text helpers of the template engine. Texts are UTF-8; positions and lengths given here count
// characters (code points).
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvar {

// Position of the first `a` or `b` from `from` on, or the text's size.
std::size_t FindEither(std::string_view text, char a, char b, std::size_t from = 0);


// Without blanks and control characters at either end.
std::string_view TrimBlanks(std::string_view text);

// Up to `count` characters from character `first` (0-based); empty when the text is shorter.
std::string_view SubChars(std::string_view text, std::size_t first, std::size_t count);

}  // namespace tolvar
