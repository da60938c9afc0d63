// Rectangle intersection and union with 64-bit intermediates, so extreme values cannot wrap.
#include "duvi/tw_rect.h"

#include <algorithm>
#include <limits>

namespace {

// Both operations turn position and size into edges, pick the inner or the outer ones, and turn
// them back into a size that is clamped to the 32-bit range on return.
std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

tw_rect tw_intersect(const tw_rect& a, const tw_rect& b) {
    if (a.w == 0 || a.h == 0 || b.w == 0 || b.h == 0)
        return {};
    std::int64_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    // Spans 0 to 10 and 6 to 16 give left 6 and right 10, so a width of 4; spans that only touch
    // give 0.
    std::int64_t right = std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w);
    std::int64_t bottom = std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h);
    return {clamp32(left), clamp32(top), clamp32(std::max<std::int64_t>(right - left, 0)),
            clamp32(std::max<std::int64_t>(bottom - top, 0))};
}

tw_rect tw_union(const tw_rect& into, const tw_rect& r) {
    // Without these two tests the position of an area-less rectangle would stretch the result;
    // when both are empty, `into` comes back unchanged.
    if (tw_rect_empty(r))
        return into;
    if (tw_rect_empty(into))
        return r;
    std::int64_t left = std::min(into.x, r.x), top = std::min(into.y, r.y);
    std::int64_t right = std::max(std::int64_t{into.x} + into.w, std::int64_t{r.x} + r.w);
    std::int64_t bottom = std::max(std::int64_t{into.y} + into.h, std::int64_t{r.y} + r.h);
    return {clamp32(left), clamp32(top), clamp32(std::max<std::int64_t>(right - left, 0)),
            clamp32(std::max<std::int64_t>(bottom - top, 0))};
}
