// The icon part format of the Pokémon icons: a small header, its own palette and 8- or
// 4-bit pixel indexes.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint8_t icon_magic[4] = {0xA5, 0x49, 0x43, 0x4F};
inline constexpr int icon_header_size = 13;
inline constexpr int icon_max_side = 100;

// Why an icon part cannot be drawn; the order is the order of the checks.
enum class icon_problem {
    none,
    no_header,        // shorter than the header, or the magic is wrong
    width,            // width outside 1 to 100
    height,           // height outside 1 to 100
    no_palette,       // colour count 0
    not_enough_data,  // too short even for 4 bits per pixel
};

// A decoded view into the part's bytes (nothing is copied).
struct icon_view {
    int width = 0;
    int height = 0;
    int colors = 0;
    int depth = 8;  // 8 or 4 bits per pixel
    const std::uint8_t* palette = nullptr;
    const std::uint8_t* pixels = nullptr;
    std::size_t pixel_bytes = 0;  // bytes of the part from the pixel data on

    // The palette index of pixel i (row x width + column); 0 for a pixel beyond the part.
    int index(int i) const;
    // The colour of palette entry k (below `colors`) as a pixel value 0x00RRGGBB.
    std::uint32_t color(int k) const;
};

icon_problem decode_icon(const std::uint8_t* data, std::size_t length, icon_view& out);
