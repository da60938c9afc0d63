// Edge, cursor and rectangle arithmetic of the sizer.
#include "ovui/sizer_geometry.h"

#include "ovui/int_clamp.h"

#include <cstdint>

namespace {

struct span {
    std::int64_t start;
    std::int64_t size;
};

// One axis: the low edge moves the start and keeps the end, the high edge moves the end.
span resize_axis(span s, sizer_edge edge, std::int64_t delta, std::int64_t minimum) {
    if (minimum < 0)
        minimum = 0;
    if (edge == sizer_edge::low) {
        if (minimum != 0 && s.size - delta < minimum) {
            s.start = s.start + s.size - minimum;
            s.size = minimum;
        } else {
            s.start += delta;
            s.size -= delta;
        }
    } else if (edge == sizer_edge::high) {
        s.size += delta;
        if (minimum != 0 && s.size < minimum)
            s.size = minimum;
    }
    // Without a minimum a drag past the opposite edge would turn the window inside out.
    if (edge != sizer_edge::none && s.size < 1) {
        if (edge == sizer_edge::low)
            s.start += s.size - 1;
        s.size = 1;
    }
    return s;
}

}  // namespace

sizer_edges sizer_edges_of(int anchor) {
    sizer_edges e;
    if (anchor < 1 || anchor > 9)
        return e;
    int column = (anchor - 1) % 3;
    int row = (anchor - 1) / 3;
    e.horizontal = column == 0 ? sizer_edge::low : column == 2 ? sizer_edge::high : sizer_edge::none;
    e.vertical = row == 0 ? sizer_edge::low : row == 2 ? sizer_edge::high : sizer_edge::none;
    return e;
}

int sizer_cursor(int anchor) {
    static const int cursors[10] = {-1, 9, 8, 10, 7, -1, 7, 10, 8, 9};
    if (anchor < 1 || anchor > 9)
        return -1;
    return cursors[anchor];
}

sizer_rect sizer_resize(sizer_rect r, int anchor, int dx, int dy, int min_w, int min_h) {
    sizer_edges e = sizer_edges_of(anchor);
    span h = resize_axis({r.x, r.w}, e.horizontal, dx, min_w);
    span v = resize_axis({r.y, r.h}, e.vertical, dy, min_h);
    return {clamp_to_int(h.start), clamp_to_int(v.start), clamp_to_int(h.size), clamp_to_int(v.size)};
}
