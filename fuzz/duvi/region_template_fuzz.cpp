// Any bytes as a region template of a skinned window, at the skin's size and at another: the
// outline is built or the window keeps the one it has, never a crash, and it never reaches
// past the window.
#include "duvi/tw_skinwindow.h"
#include "fuzz/duvi/fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepare_skin_fuzzing();
    if (size < 2)
        return 0;
    tw_skinwindow window;
    window.move({0, 0, 200, 100});
    // The first two bytes grow or shrink the window against its skin size, so that the
    // anchors of the records come into play.
    window.move({0, 0, 200 + static_cast<std::int8_t>(data[0]), 100 + static_cast<std::int8_t>(data[1])});
    window.build_region(data + 2, static_cast<int>(size - 2));
    tw_rect box;
    if (window.window_region_box(box)) {
        const tw_rect area{0, 0, std::max(window.rect().w, 1), std::max(window.rect().h, 1)};
        if (!tw_rect_empty(box) && tw_intersect(box, area) != box)
            std::abort();
    }
    return 0;
}
