// Colours and pixels. A pixel is 0x00RRGGBB (bits 16-23 red, 8-15 green, 0-7 blue, top byte
// 0); in memory, little-endian, that is the bytes blue, green, red, 0 of a 32-bit
// device-independent bitmap, so surfaces go to the screen without conversion.
#pragma once

#include <cstdint>

struct tw_color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

constexpr std::uint32_t tw_pixel(tw_color c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | std::uint32_t{c.b};
}

constexpr tw_color tw_color_of_pixel(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

constexpr bool colour_equal(tw_color a, tw_color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
