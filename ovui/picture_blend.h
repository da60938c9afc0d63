// How a picture pixel is laid over the pixel beneath it, by its mask value.
#pragma once

#include <cstdint>

// Mask values: 0 leaves the target, 255 replaces it, 128 averages the two halves, any other
// value m weighs the source by m / 256.
inline std::uint32_t blend_pixel(std::uint32_t source, std::uint32_t target, int mask) {
    if (mask == 255)
        return source;
    if (mask == 0)
        return target;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t s = (source >> shift) & 0xFF;
        std::uint32_t d = (target >> shift) & 0xFF;
        std::uint32_t c = mask == 128 ? (s >> 1) + (d >> 1)
                                      : (s * std::uint32_t(mask) + d * std::uint32_t(256 - mask)) / 256;
        out |= c << shift;
    }
    return out;
}

// Each channel halved: what a shade leaves of the pixels beneath it.
inline std::uint32_t halve_pixel(std::uint32_t p) { return (p >> 1) & 0x7F7F7F; }
