// The geometry of window outlines: rectangles, ellipses and rounded rectangles combined with
// union, intersection, exclusive or, replace and subtract into one region, which the
// top-level window hands to the system as a list of rectangles.
#pragma once

#include "duvi/tw_rect.h"

#include <cstdint>
#include <vector>

// How a shape joins the outline (the skin's region records number them 0 to 4).
enum class tw_region_op : int { unite = 0, intersect = 1, exclusive = 2, replace = 3, subtract = 4 };

class tw_region {
public:
    // The empty region.
    tw_region() = default;

    // Shapes from (x0, y0) to (x1, y1), right and bottom edges excluded; a box with no area
    // makes the empty region. The corner ellipse of a rounded rectangle is w x h (clamped to
    // the box).
    static tw_region rectangle(int x0, int y0, int x1, int y1);
    static tw_region ellipse(int x0, int y0, int x1, int y1);
    static tw_region rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h);
    // The same shapes cut to `clip`: exactly the points of the whole shape that lie in it.
    // Rows outside it are never computed, so a shape far larger than a window costs no more
    // than the part of it inside the window.
    static tw_region rectangle(int x0, int y0, int x1, int y1, tw_rect clip);
    static tw_region ellipse(int x0, int y0, int x1, int y1, tw_rect clip);
    static tw_region rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h, tw_rect clip);

    // This region becomes (this op other).
    void combine(const tw_region& other, tw_region_op op);
    void offset(int dx, int dy);

    bool empty() const { return m_bands.empty(); }
    bool contains(int x, int y) const;
    // The smallest rectangle holding the region; all zero when empty.
    tw_rect bounds() const;
    // The region as disjoint rectangles: one per run of a band, bands top to bottom.
    std::vector<tw_rect> rectangles() const;

    bool operator==(const tw_region&) const = default;

private:
    // A clip rectangle as edges, wide enough for any rectangle of ints.
    struct edges {
        std::int64_t x0, y0, x1, y1;
    };
    static edges edges_of(tw_rect clip);
    static edges edges_of_box(int x0, int y0, int x1, int y1);
    static tw_region cut_rectangle(int x0, int y0, int x1, int y1, const edges& clip);
    static tw_region cut_ellipse(int x0, int y0, int x1, int y1, const edges& clip);
    static tw_region cut_rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h, const edges& clip);
    // Adds row y's run from `left` to `right`, cut to the clip's columns.
    void push_clipped_row(std::int64_t y, std::int64_t left, std::int64_t right, const edges& clip);

    struct span {
        std::int32_t x0 = 0;
        std::int32_t x1 = 0;
        bool operator==(const span&) const = default;
    };
    // Rows y0 to y1 - 1 with the same runs; bands are sorted, disjoint and never empty.
    struct band {
        std::int32_t y0 = 0;
        std::int32_t y1 = 0;
        std::vector<span> spans;
        bool operator==(const band&) const = default;
    };

    void push_row_band(std::int32_t y0, std::int32_t y1, std::vector<span> spans);
    const std::vector<span>* spans_at(std::int32_t y, std::size_t& hint) const;

    std::vector<band> m_bands;
};
