// Decoding of icon parts.
#include "ovui/icon_part.h"

#include "base/byte_reader.h"

#include <cstring>

// Checks an icon part and serves its pixels and colours straight from the caller's bytes.
// decode_icon fills the view only on success, and the view then points into those bytes, so they
// must outlive it. index and color read through these pointers.
int icon_view::index(int i) const {
    if (i < 0)
        return 0;
    std::size_t at = depth == 8 ? static_cast<std::size_t>(i) : static_cast<std::size_t>(i) / 2;
    if (at >= pixel_bytes)
        return 0;
    std::uint8_t b = pixels[at];
    if (depth == 8)
        return b;
    // Even pixels take the high half of the byte: for 0x5A, pixel 0 is 5 and pixel 1 is 10.
    return (i % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

std::uint32_t icon_view::color(int k) const {
    return byte_reader(palette + 3 * k, 3).u24_or(0);
}

icon_problem decode_icon(const std::uint8_t* data, std::size_t length, icon_view& out) {
    if (data == nullptr || length < static_cast<std::size_t>(icon_header_size) ||
        std::memcmp(data, icon_magic, 4) != 0)
        return icon_problem::no_header;
    const byte_reader header(data, length);
    std::int32_t w = header.s32_or(4);
    std::int32_t h = header.s32_or(8);
    if (w < 1 || w > icon_max_side)
        return icon_problem::width;
    if (h < 1 || h > icon_max_side)
        return icon_problem::height;
    int n = data[12];
    if (n == 0)
        return icon_problem::no_palette;
    std::size_t start = icon_header_size + 3 * static_cast<std::size_t>(n);
    std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    int depth;
    // The length alone decides the depth: a 10 x 10 icon with 2 colours has start 19, so 119 bytes
    // or more mean 8 bits and 69 to 118 mean 4.
    if (length >= start + count)
        depth = 8;
    else if (length >= start + count / 2)
        depth = 4;
    else
        return icon_problem::not_enough_data;
    out.width = w;
    out.height = h;
    out.colors = n;
    out.depth = depth;
    out.palette = data + icon_header_size;
    out.pixels = data + start;
    out.pixel_bytes = length - start;
    return icon_problem::none;
}
