// Shapes and combinations from any bytes: the outline stays a set of disjoint rectangles
// that agrees with its own point test and its bounding box, and the same shapes cut to a
// rectangle (the first four bytes) combine to exactly the part of the outline inside it.
#include "duvi/tw_region.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

int coordinate(const std::uint8_t* p) { return static_cast<int>(static_cast<std::int8_t>(p[0])) * 3; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const tw_rect clip{coordinate(data), coordinate(data + 1), data[2], data[3]};
    tw_region outline, cut_outline;
    for (std::size_t i = 4; i + 7 <= size && i < 4 + 7 * 40; i += 7) {
        const std::uint8_t* r = data + i;
        int x0 = coordinate(r + 1), y0 = coordinate(r + 2), x1 = coordinate(r + 3), y1 = coordinate(r + 4);
        tw_region shape, cut_shape;
        switch (r[0] % 3) {
        case 0:
            shape = tw_region::rectangle(x0, y0, x1, y1);
            cut_shape = tw_region::rectangle(x0, y0, x1, y1, clip);
            break;
        case 1:
            shape = tw_region::ellipse(x0, y0, x1, y1);
            cut_shape = tw_region::ellipse(x0, y0, x1, y1, clip);
            break;
        default:
            shape = tw_region::rounded_rectangle(x0, y0, x1, y1, r[5] % 64, r[6] % 64);
            cut_shape = tw_region::rounded_rectangle(x0, y0, x1, y1, r[5] % 64, r[6] % 64, clip);
            break;
        }
        const auto op = static_cast<tw_region_op>((r[0] / 3) % 5);
        outline.combine(shape, op);
        cut_outline.combine(cut_shape, op);
    }
    tw_region inside = outline;
    inside.combine(tw_region::rectangle(clip.x, clip.y, clip.x + clip.w, clip.y + clip.h), tw_region_op::intersect);
    if (!(inside == cut_outline))
        std::abort();
    tw_rect box = outline.bounds();
    long long area = 0;
    for (const tw_rect& t : outline.rectangles()) {
        if (t.w <= 0 || t.h <= 0)
            std::abort();
        if (!outline.contains(t.x, t.y) || !outline.contains(t.x + t.w - 1, t.y + t.h - 1))
            std::abort();
        // Runs of a band are merged when they touch, so the pixel after a run is outside.
        if (outline.contains(t.x + t.w, t.y))
            std::abort();
        if (tw_intersect(t, box) != t)
            std::abort();
        area += static_cast<long long>(t.w) * t.h;
    }
    if (outline.empty() != (area == 0))
        std::abort();
    return 0;
}
