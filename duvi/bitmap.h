// The toolkit's pixel surface: 32-bit pixels (tw_color.h), rows stored bottom-up exactly as a
// device-independent bitmap with a positive height, and painting primitives that check their
// bounds once instead of clipping per pixel.
#pragma once

#include "duvi/tw_color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class bitmap {
public:
    // Sizes below 1 become 1; a surface never has more than max_side pixels on a side nor
    // max_pixels in all, so a mad size from damaged data cannot exhaust memory.
    static constexpr int max_side = 16384;
    static constexpr std::int64_t max_pixels = std::int64_t{1} << 26;

    bitmap(int w = 1, int h = 1);

    // Frees the old pixels and makes w x h black ones; the old content is not kept.
    //
    // The pixels take memory only from their first use (painting, setpixel, pixels()): every
    // window has a surface of its own size, but only top-level windows paint into theirs, so a
    // template of many large elements must not cost a full surface per element.
    void resize(int w, int h);
    // The size resize(w, h) gives.
    static void fit_size(int& w, int& h);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint32_t* pixels() { return storage(); }
    const std::uint32_t* pixels() const { return storage(); }
    // What the pixels take now: 0 until they are first used.
    std::size_t allocated_bytes() const { return m_pixels.capacity() * sizeof(std::uint32_t); }

    // Element of the pixel at column x of row y (y = 0 is the top row); no bounds check.
    int index(int x, int y) const { return (m_height - 1 - y) * m_width + x; }
    // No bounds check: callers guarantee the range.
    void setpixel(int x, int y, std::uint32_t pixel) { storage()[index(x, y)] = pixel; }
    // Pixels not yet made are black, and reading one does not make them.
    std::uint32_t pixel(int x, int y) const {
        return m_pixels.empty() ? 0u : m_pixels[static_cast<std::size_t>(index(x, y))];
    }

    // Checked primitives: out of bounds they paint nothing, log an error and answer false.
    bool setvline(int x, int y, int len, tw_color colour);
    bool sethline(int x, int y, int len, tw_color colour);
    bool setrect(int x, int y, int w, int h, tw_color colour);

private:
    // The pixels, made (black) on first use.
    std::uint32_t* storage() const {
        if (m_pixels.empty()) [[unlikely]]
            make_pixels();
        return m_pixels.data();
    }
    void make_pixels() const;

    // Mutable: making the black pixels on first use changes no visible state.
    mutable std::vector<std::uint32_t> m_pixels;
    int m_width = 1;
    int m_height = 1;
};
