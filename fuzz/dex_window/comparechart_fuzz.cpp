// The comparison chart under any sequence of notifications with any arguments, drawn after
// each into a small target with any clip and offset. Nothing may crash, hang or allocate
// without bound.
//
// Input: groups of 13 bytes: an operation byte and three signed 32-bit arguments
// (big-endian). Operations 0 to 5 are SETVAL, SETPAL, SETOBJECTNO, SETUNITS, SETSTYLE and
// MOVE (a size); 6 draws with a clip at (a, b) and the offset c in both directions.
#include "ovui/tw_comparechart.h"

#include <cstdint>

namespace {

std::int32_t read32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
                                     std::uint32_t{p[3]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw_comparechart chart;
    chart.move({0, 0, 64, 48});
    bitmap target(64, 48);
    for (std::size_t at = 0; at + 13 <= size; at += 13) {
        const int a = read32(data + at + 1), x = read32(data + at + 5), y = read32(data + at + 9);
        switch (data[at] % 7) {
        case 0:
            chart.on_notify(NOTIFY_TYPE_SETVAL, a, x, y, nullptr);
            break;
        case 1:
            chart.on_notify(NOTIFY_TYPE_SETPAL, a % 20, x, y, nullptr);
            break;
        case 2:
            chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, a, x, y, nullptr);
            break;
        case 3:
            chart.on_notify(NOTIFY_TYPE_SETUNITS, a, x, y, nullptr);
            break;
        case 4:
            chart.on_notify(NOTIFY_TYPE_SETSTYLE, a, x, y, nullptr);
            break;
        case 5:
            // Sizes up to 4096 a side: the chart draws into the target whatever its own size.
            chart.move({0, 0, static_cast<int>(static_cast<std::uint32_t>(a) % 4097),
                        static_cast<int>(static_cast<std::uint32_t>(x) % 4097)});
            break;
        default:
            chart.draw(&target, {a % 80, x % 80, 64, 48}, y, y);
            break;
        }
    }
    chart.draw(&target, {0, 0, 64, 48}, 0, 0);
    return 0;
}
