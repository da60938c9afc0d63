// Rectangles of the window tree: position and size relative to the parent, and the two
// operations that clipping and invalidation are made of.
#pragma once

#include <cstdint>

struct tw_rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    constexpr bool operator==(const tw_rect&) const = default;
};

// True when the rectangle has no area (zero or negative width or height).
constexpr bool tw_rect_empty(const tw_rect& r) { return r.w <= 0 || r.h <= 0; }

constexpr bool tw_rect_contains(const tw_rect& r, int x, int y) {
    return std::int64_t{x} - r.x >= 0 && std::int64_t{x} - r.x < r.w && std::int64_t{y} - r.y >= 0 &&
           std::int64_t{y} - r.y < r.h;
}

// Intersection: (0, 0, 0, 0) when either rectangle has no area; otherwise the larger left and
// top and the smaller right and bottom, a negative width or height becoming 0.
tw_rect tw_intersect(const tw_rect& a, const tw_rect& b);

// The accumulation of dirty areas: a rectangle without area adds nothing, an empty `into`
// becomes `r`, otherwise the smallest rectangle holding both.
tw_rect tw_union(const tw_rect& into, const tw_rect& r);

constexpr tw_rect tw_offset(const tw_rect& r, int dx, int dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }
