// Shapes and combinations from any bytes: the outline stays a set of disjoint rectangles
// that agrees with its own point test and its bounding box.
#include "duvi/tw_region.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

int coordinate(const std::uint8_t* p) { return static_cast<int>(static_cast<std::int8_t>(p[0])) * 3; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw_region outline;
    for (std::size_t i = 0; i + 7 <= size && i < 7 * 40; i += 7) {
        const std::uint8_t* r = data + i;
        int x0 = coordinate(r + 1), y0 = coordinate(r + 2), x1 = coordinate(r + 3), y1 = coordinate(r + 4);
        tw_region shape;
        switch (r[0] % 3) {
        case 0: shape = tw_region::rectangle(x0, y0, x1, y1); break;
        case 1: shape = tw_region::ellipse(x0, y0, x1, y1); break;
        default: shape = tw_region::rounded_rectangle(x0, y0, x1, y1, r[5] % 64, r[6] % 64); break;
        }
        outline.combine(shape, static_cast<tw_region_op>((r[0] / 3) % 5));
    }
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
