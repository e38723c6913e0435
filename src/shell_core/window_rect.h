#pragma once
// The main window's rectangle as the settings keep it: left, top, right and bottom edge,
// each a 32-bit signed little-endian integer, 16 bytes in all, under the key "MainFormRect"
// of the section "Window" in the user's settings file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

inline constexpr std::string_view WindowRectSection = "Window";
inline constexpr std::string_view WindowRectKey = "MainFormRect";

struct TWindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool operator==(const TWindowRect&) const = default;
};

std::string EncodeWindowRect(const TWindowRect& rect);
// Nothing unless the value has exactly 16 bytes.
std::optional<TWindowRect> DecodeWindowRect(std::string_view bytes);
// The 16 bytes as a settings file keeps them: 32 hexadecimal digits.
std::string WindowRectText(const TWindowRect& rect);
// Nothing unless the text is 32 hexadecimal digits.
std::optional<TWindowRect> WindowRectFromText(std::string_view text);
// The rectangle moved, and shrunk where it is larger, to lie on the screen; an empty or
// inverted one gets the screen's size, as a window without area could not be reached.
TWindowRect ClampWindowRect(const TWindowRect& rect, const TWindowRect& screen);

}  // namespace tolvar
