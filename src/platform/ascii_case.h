#pragma once
// Case folding of the letters A to Z only, as names, codes and command words are compared;
// umlauts and other characters keep their case.
#include <array>
#include <string>
#include <string_view>

namespace tolvar {

std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);

// UpperAscii of a text, kept on the stack when it is short, as names mostly are.
class TUpperAscii {
public:
    explicit TUpperAscii(std::string_view text);
    TUpperAscii(const TUpperAscii&) = delete;
    TUpperAscii& operator=(const TUpperAscii&) = delete;

    std::string_view View() const { return Text; }

private:
    std::array<char, 64> Short;
    std::string Long;
    std::string_view Text;
};

}  // namespace tolvar
