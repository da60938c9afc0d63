// Hand-made icon parts for the tests: the magic, width, height and colour count big-endian,
// a palette of `colors` entries, then the pixel bytes exactly as given (short ones included).
#pragma once

#include "base/byte_writer.h"

#include <cstdint>
#include <string>

// Entry k of the palette is (k * red, k * green, k * blue), each cut to a byte.
struct icon_palette_steps {
    int red = 1;
    int green = 1;
    int blue = 1;
};

inline std::string icon_part_bytes(std::int32_t w, std::int32_t h, int colors, const std::string& pixels,
                                   icon_palette_steps steps = {}) {
    std::string out = "\xA5ICO";
    put_be32(out, static_cast<std::uint32_t>(w));
    put_be32(out, static_cast<std::uint32_t>(h));
    out += static_cast<char>(colors);
    for (int k = 0; k < colors; ++k)
        out += std::string{static_cast<char>(k * steps.red), static_cast<char>(k * steps.green),
                           static_cast<char>(k * steps.blue)};
    return out + pixels;
}
