// The frame table of the icon archive: which icon parts show a Pokémon's animated sprite and
// its forms, and how long each frame stays. Part n of the archive is always the first frame
// of Pokémon n's plain sprite; the table adds the other frames and the forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Frame table part (UI file 7, part 400), numbers big-endian:
//   offset 0   4  magic 0xA5 'A' 'N' 'I'
//   offset 4   4  entry count E (at most sprite_table_max_entries)
//   then E entries, each:
//     2  species number (1..4095)
//     1  form: 0 the plain sprite, else the form's number (see data/skin/README.md)
//     1  name length L (at most 32), then L bytes of the form's name in ASCII
//     2  frame count F (1..sprite_table_max_frames)
//     F x { 2 icon part, 2 delay in hundredths of a second, as the GIF gives it }
// The plain sprite's first frame is part `species` itself. Form 255 ("card") is one still for
// the evolution view's 48 x 48 place, for a sprite larger than that (else part `species`).
inline constexpr int sprite_table_part = 400;
inline constexpr std::uint8_t sprite_table_magic[4] = {0xA5, 0x41, 0x4E, 0x49};
inline constexpr int sprite_table_max_entries = 4096;
inline constexpr int sprite_table_max_frames = 1024;
inline constexpr int sprite_table_max_name = 32;
inline constexpr int sprite_card_form = 255;
inline constexpr int sprite_card_side = 48;

struct sprite_frame_ref {
    int part = 0;
    int delay = 0;  // hundredths of a second
    friend bool operator==(const sprite_frame_ref&, const sprite_frame_ref&) = default;
};

struct sprite_animation {
    int species = 0;
    int form = 0;
    std::string name;
    std::vector<sprite_frame_ref> frames;
    friend bool operator==(const sprite_animation&, const sprite_animation&) = default;
};

// The entries of a frame table; false, with `out` empty, when the bytes are not a whole
// table (a wrong magic, a count or length out of range, data cut short, bytes left over).
bool decode_sprite_table(const std::uint8_t* data, std::size_t length, std::vector<sprite_animation>& out);
// The frame table of the icon archive (UI file 7), read once for each archive contents; empty
// for an archive without one (a build without sprites) or with a damaged one (said once).
const std::vector<sprite_animation>& icon_frame_table();
// The icon part of a Pokémon's small still: its card, else its own part.
int sprite_card_part(const std::vector<sprite_animation>& table, int species);

// The table's bytes for `entries` (the skin compiler writes it; tests make tables with it).
std::string encode_sprite_table(const std::vector<sprite_animation>& entries);
