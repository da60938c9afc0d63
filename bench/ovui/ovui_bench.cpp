// Skin runtime benchmarks: building the start window from its template (the real skin
// archives of the program folder), drawing a tiled picture through its mask, and building a
// window outline from shapes of the largest size a region record can give.
#include "app/start_window.h"
#include "base/app_resources.h"
#include "bench/support/program_folder.h"
#include "duvi/palette.h"
#include "duvi/region_builder.h"
#include "duvi/tw_skinroot.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/ui_data.h"
#include "ovui/skin_elements.h"
#include "ovui/tw_ovback.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

int instance_marker = 0;

// The headless backend over the program folder that the build made.
void prepare() {
    install_skin_elements();
    static bool done = [] {
        set_platform(std::make_unique<headless_platform>());
        app_resources.instance = &instance_marker;
        use_bench_program_folder();
        return true;
    }();
    (void)done;
}

void BM_build_start_window(benchmark::State& state) {
    prepare();
    if (!ui_data_part(start_window_template_file, start_window_template_part)) {
        state.SkipWithError("the start window's template is missing: build the skin archives first");
        return;
    }
    int elements = 0;
    for (auto _ : state) {
        std::unique_ptr<tw_skinwindow> window = make_start_window();
        benchmark::DoNotOptimize(window.get());
        elements = window->skin_root() ? window->skin_root()->children().size() : 0;
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_build_start_window)->Unit(benchmark::kMicrosecond);

// A 16 x 16 picture with a mask of every kind (opaque, transparent, half and weighted)
// tiled over an 800 x 600 target, as the skin's backgrounds and strips are.
void BM_draw_tiled_masked_picture(benchmark::State& state) {
    std::string image(256, '\0'), mask(256, '\0');
    for (int i = 0; i < 256; ++i) {
        image[static_cast<std::size_t>(i)] = static_cast<char>(i);
        const int kind = i % 4;
        mask[static_cast<std::size_t>(i)] = static_cast<char>(kind == 0 ? 255 : kind == 1 ? 0 : kind == 2 ? 128 : 64);
    }
    const std::uint32_t* palette = palette_get(0, 3);
    bitmap target(800, 600);
    const tw_rect clip{0, 0, 800, 600};
    for (auto _ : state) {
        draw_tiled_picture(target, clip, 0, 0, 16, 16, image, mask, palette);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
    state.SetBytesProcessed(state.iterations() * 800 * 600 * 4);
}
BENCHMARK(BM_draw_tiled_masked_picture)->Unit(benchmark::kMillisecond);

// Two region records of 65535 x 65535 (an ellipse and a rounded rectangle), combined for a
// window of range(0) x range(0): 540 is a real window, 65535 the cost of the uncut shapes.
void BM_region_of_largest_shapes(benchmark::State& state) {
    std::string part(skin_header_size + 2 * skin_record_size, '\0');
    auto put16 = [&](std::size_t at, int v) {
        part[at] = static_cast<char>((v >> 8) & 0xFF);
        part[at + 1] = static_cast<char>(v & 0xFF);
    };
    for (int n = 0; n < 2; ++n) {
        const std::size_t at = skin_header_size + static_cast<std::size_t>(n) * skin_record_size;
        put16(at, n == 0 ? 201 : 202);  // tpe: ellipse, rounded rectangle
        put16(at + 16, 40);  // lw
        put16(at + 18, 40);  // lh
        put16(at + 24, 65535);  // w
        put16(at + 26, 65535);  // h
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(part.data());
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        built_region region = combine_region_records(data, static_cast<int>(part.size()), 0, 0, side, side);
        benchmark::DoNotOptimize(region.outline);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_region_of_largest_shapes)->Arg(540)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
