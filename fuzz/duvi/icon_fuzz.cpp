// Any bytes as an icon part, at any zoom and place: the checks refuse what they must and the
// drawing stays inside its clip.
#include "duvi/bitmap.h"
#include "fuzz/duvi/fuzz_support.h"
#include "ovui/tw_ovico.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepare_skin_fuzzing();
    if (size < 3)
        return 0;
    const int zoom = static_cast<std::int8_t>(data[0]);
    const int ox = static_cast<std::int8_t>(data[1]);
    const int oy = static_cast<std::int8_t>(data[2]);
    std::string part(reinterpret_cast<const char*>(data) + 3, size - 3);
    constexpr std::uint32_t marker = 0x123456;
    bitmap target(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            target.setpixel(x, y, marker);
    const tw_rect clip{4, 4, 40, 40};
    draw_icon_part(target, clip, ox, oy, part, zoom, 40, 40, "FUZZ", 7, 1);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (!tw_rect_contains(clip, x, y) && target.pixel(x, y) != marker)
                std::abort();
    return 0;
}
