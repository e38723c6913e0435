/*
 * Converts the main window's rectangle between its four edges, the 16 bytes the settings keep
 * (Left, Top, Right, Bottom, each low byte first), and 32 uppercase hexadecimal digits of those
 * bytes. Text is decoded through the byte form, so any other length is rejected at either step.
 * ClampWindowRect fits each axis separately in 64-bit arithmetic, so differences of edges cannot
 * overflow.
 */
#include "shell_core/window_rect.h"

#include <algorithm>
#include <array>

namespace tolvar {
namespace {

void PutInt(std::string& out, std::int32_t value)
{
    // Shifting the unsigned copy keeps negative values well defined: -1 gives four 0xFF bytes.
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

std::int32_t GetInt(std::string_view bytes, std::size_t at)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// One axis: [low, high) moved and shrunk into [min, max).
void Fit(std::int64_t& low, std::int64_t& high, std::int64_t min, std::int64_t max)
{
    const std::int64_t room = max - min;
    std::int64_t extent = high - low;
    // Example: screen [0, 1920) and window [1800, 2300) give an extent of 500, so low is clamped
    // to 1420 and high becomes 1920.
    if (extent <= 0 || extent > room) extent = room;
    low = std::clamp(low, min, max - extent);
    high = low + extent;
}

}  // namespace

std::string EncodeWindowRect(const TWindowRect& rect)
{
    std::string out;
    for (std::int32_t v : {rect.Left, rect.Top, rect.Right, rect.Bottom}) PutInt(out, v);
    return out;
}

std::optional<TWindowRect> DecodeWindowRect(std::string_view bytes)
{
    if (bytes.size() != 16) return std::nullopt;
    return TWindowRect{GetInt(bytes, 0), GetInt(bytes, 4), GetInt(bytes, 8), GetInt(bytes, 12)};
}

std::string WindowRectText(const TWindowRect& rect)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : EncodeWindowRect(rect)) {
        const auto b = static_cast<unsigned char>(byte);
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::optional<TWindowRect> WindowRectFromText(std::string_view text)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (text.size() != 32) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Each pair of digits makes one byte, the high digit first: "7F" gives 127.
        bytes += static_cast<char>(high * 16 + low);
    }
    return DecodeWindowRect(bytes);
}

TWindowRect ClampWindowRect(const TWindowRect& rect, const TWindowRect& screen)
{
    std::int64_t left = rect.Left, right = rect.Right, top = rect.Top, bottom = rect.Bottom;
    Fit(left, right, screen.Left, screen.Right);
    Fit(top, bottom, screen.Top, screen.Bottom);
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

}  // namespace tolvar
