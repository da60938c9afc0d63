// Bitmap allocation and the checked line and rectangle primitives.
#include "duvi/bitmap.h"

#include "duvi/duvi_log.h"

#include <algorithm>
#include <cstring>

bitmap::bitmap(int w, int h) { resize(w, h); }

void bitmap::fit_size(int& w, int& h) {
    w = std::clamp(w, 1, max_side);
    h = std::clamp(h, 1, max_side);
    if (std::int64_t{w} * h > max_pixels)
        h = static_cast<int>(std::max<std::int64_t>(max_pixels / w, 1));
}

void bitmap::resize(int w, int h) {
    fit_size(w, h);
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_width = w;
    m_height = h;
}

void bitmap::make_pixels() const {
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
}

// A zero or negative length or size passes the check (as the bounds table has it) and paints
// nothing.
bool bitmap::setvline(int x, int y, int len, tw_color colour) {
    if (len == 0)
        return true;
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || std::int64_t{y} + len > m_height) {
        duvi_error("Error: bitmap::setvline - x, y or len out of bounds");
        return false;
    }
    if (len < 0)
        return true;
    std::uint32_t pixel = tw_pixel(colour);
    std::uint32_t* pixels = storage();
    for (int row = y; row < y + len; ++row)
        pixels[index(x, row)] = pixel;
    return true;
}

bool bitmap::sethline(int x, int y, int len, tw_color colour) {
    if (len == 0)
        return true;
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || std::int64_t{x} + len > m_width) {
        duvi_error("Error: bitmap::sethline - x, y or len out of bounds");
        return false;
    }
    std::uint32_t pixel = tw_pixel(colour);
    if (len > 0)
        std::fill_n(storage() + index(x, y), len, pixel);
    return true;
}

bool bitmap::setrect(int x, int y, int w, int h, tw_color colour) {
    if (w == 0 || h == 0)
        return true;
    if (x < 0 || x >= m_width || y < 0 || y >= m_height || std::int64_t{x} + w > m_width ||
        std::int64_t{y} + h > m_height) {
        duvi_error("Error: bitmap::setrect - x, y or size out of bounds");
        return false;
    }
    if (w < 0 || h < 0)
        return true;
    std::uint32_t pixel = tw_pixel(colour);
    // Rows are contiguous in memory, so a row at a time is the fast order; the result is the
    // same as filling column by column.
    std::uint32_t* pixels = storage();
    // Rows as wide as the bitmap are one run (the rows are stored bottom-up, so the run starts
    // at the lowest row); black, a window's first fill, is a byte fill.
    const bool whole_rows = x == 0 && w == m_width;
    const int runs = whole_rows ? 1 : h;
    const std::size_t run = whole_rows ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : static_cast<std::size_t>(w);
    for (int n = 0; n < runs; ++n) {
        std::uint32_t* start = pixels + index(x, whole_rows ? y + h - 1 : y + n);
        if (pixel == 0)
            std::memset(start, 0, run * sizeof(std::uint32_t));
        else
            std::fill_n(start, run, pixel);
    }
    return true;
}
