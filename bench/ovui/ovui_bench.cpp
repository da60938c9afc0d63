// Skin runtime benchmarks: building the start window from its template (the real skin
// archives of the program folder), and drawing a tiled picture through its mask.
#include "app/app_resources.h"
#include "duvi/palette.h"
#include "duvi/tw_skinroot.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/ui_data.h"
#include "ovui/start_window.h"
#include "ovui/tw_ovback.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

int instance_marker = 0;

// The headless backend over the program folder that the build made.
void prepare() {
    static bool done = [] {
        set_platform(std::make_unique<headless_platform>());
        app_resources.instance = &instance_marker;
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        set_program_folder(folder ? folder : DUVI_BENCH_PROGRAM_DIR);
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

}  // namespace

BENCHMARK_MAIN();
