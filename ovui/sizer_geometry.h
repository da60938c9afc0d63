// Which edges a sizer drags, its cursor, and the rectangle a drag leads to, on plain numbers.
#pragma once

// The handle edge of a sizer is its anchor read as a 3 x 3 grid:
// anchor = 1 + column + 3 x row (column 0 left .. 2 right, row 0 top .. 2 bottom).
enum class sizer_edge { none, low, high };  // low: left or top; high: right or bottom

struct sizer_edges {
    sizer_edge horizontal = sizer_edge::none;
    sizer_edge vertical = sizer_edge::none;
};

sizer_edges sizer_edges_of(int anchor);
// The cursor number shown over a sizer with this anchor; -1 keeps the cursor unchanged.
int sizer_cursor(int anchor);

struct sizer_rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// `r` with the anchor's edges moved by (dx, dy). A minimum of 0 (or less) is no limit; a
// dragged left or top edge stops where the minimum keeps the opposite edge in place. The
// result is never narrower or lower than one pixel.
sizer_rect sizer_resize(sizer_rect r, int anchor, int dx, int dy, int min_w, int min_h);
