// Animated GIF sprites as the icons need them: every frame composited onto the GIF's logical
// screen (as a viewer shows it), with the colour map and transparent index of the first frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A composited pixel: 0 where nothing is drawn, else 0xFF000000 | 0xRRGGBB.
inline constexpr std::uint32_t sprite_opaque = 0xFF000000u;

struct sprite_frame {
    std::vector<std::uint32_t> pixels;  // width x height, row after row from the top
    int delay = 0;                      // hundredths of a second, as the GIF gives it
};

struct gif_sprite {
    int width = 0, height = 0;          // the logical screen
    std::vector<std::uint32_t> colours; // the first frame's colour map (local, else global), 0xRRGGBB
    int transparent = -1;               // the first frame's transparent index, -1 for none
    std::vector<sprite_frame> frames;
};

// Limits that keep a damaged or hostile file from asking for unbounded memory: the biggest
// sprite of the package is well inside them.
inline constexpr int gif_max_side = 1024;
inline constexpr int gif_max_frames = 1024;
// Every composited frame is kept: their pixels together stay below this many (64 MiB).
inline constexpr long long gif_max_pixels = 16LL << 20;

// Decodes the GIF in `bytes` with giflib. False with the reason in `error` for a file that
// giflib refuses, that has no frame or no colour map, or that exceeds the limits above.
bool decode_gif_sprite(const std::string& bytes, gif_sprite& out, std::string& error);
