// Palettes: 256 pixel values (0x00RRGGBB) that give 8-bit pictures and signed shades their
// colours. File 0 holds sixteen built-in lightness ramps; files 1 to 8 hold palette parts of
// RGB triplets; anything that cannot be had is `bad_palette`, which looks plainly wrong.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct palette {
    std::array<std::uint32_t, 256> entries{};
    bool loaded = false;
};

inline constexpr int builtin_ramp_count = 16;

// A lightness ramp of one hue (degrees), saturation (0-255) and gamma byte (128 = linear).
palette make_ramp(int hue, int saturation, int gamma);
// Built-in ramp `part` (0-15), as file 0 holds it; `loaded` false for any other number.
palette make_builtin_ramp(int part);
// Entries from RGB triplets; bytes past the end give (255, 122, 9), bytes past 768 are unread.
palette read_palette_part(const std::string& bytes);

// File 0: built-in ramp `part` (0-15); files 1 to 8: the palette part through ui_data_part
// (bad_part_data is read like any part). `loaded` false when there is nothing to read.
palette load_palette(int file, int part);

// The cached palette, or `bad_palette()` when it cannot be had (nothing is cached then, so
// the next call tries again). The pointer stays valid for the whole run.
const std::uint32_t* palette_get(int file, int part);
const std::uint32_t* bad_palette();

// Forgets the palettes read from archives (for a fresh archive table, as tests make).
void palette_forget_all();
