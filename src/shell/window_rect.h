#pragma once
// The main window's rectangle as the settings keep it: left, top, right and bottom edge,
// each a 32-bit signed little-endian integer, 16 bytes in all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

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
// The rectangle moved, and shrunk where it is larger, to lie on the screen; an empty or
// inverted one gets the screen's size, as a window without area could not be reached.
TWindowRect ClampWindowRect(const TWindowRect& rect, const TWindowRect& screen);

}  // namespace tolvar
