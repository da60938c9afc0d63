// Toolkit benchmarks: repainting a full 800 x 600 window of 200 painted children, drawing
// text, and the final copy of a surface to the screen beside a plain memory copy.
#include "base/app_resources.h"
#include "duvi/font.h"
#include "duvi/tw_mainwindow.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/sdl/sdl_window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

int instance_marker = 0;

headless_windows& backend() {
    static headless_windows* windows = [] {
        set_platform(std::make_unique<headless_platform>());
        app_resources.instance = &instance_marker;
        return headless_window_system();
    }();
    return *windows;
}

struct filled : triwindow {
    tw_color colour;
    explicit filled(tw_color c) : colour(c) {}
    void draw(bitmap* target, tw_rect clip, int, int) override {
        if (m_visible)
            target->setrect(clip.x, clip.y, clip.w, clip.h, colour);
    }
};

void BM_repaint_800x600_with_200_children(benchmark::State& state) {
    headless_windows& screen = backend();
    auto window = std::make_unique<tw_mainwindow>();
    window->move({0, 0, 800, 600});
    for (int i = 0; i < 200; ++i) {
        auto* child = new filled({static_cast<std::uint8_t>(i), 100, static_cast<std::uint8_t>(255 - i)});
        // A grid of 20 x 10 cells, each child overlapping its neighbours a little.
        child->move({(i % 20) * 40, (i / 20) * 60, 48, 66});
        window->link(child);
    }
    window->show(true);
    screen.dispatch_events();
    for (auto _ : state) {
        window->invalidate({0, 0, 800, 600});
        screen.dispatch_events();  // the paint: clear, draw the tree, present
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * 800 * 600 * 4);
}
BENCHMARK(BM_repaint_800x600_with_200_children)->Unit(benchmark::kMicrosecond);

// The program's font when the program folder is built, else a plain font of 7-column glyphs.
const font_set& bench_font() {
    static font_set font = [] {
        font_set f;
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        std::string image;
        if (!folder || !std::filesystem::exists(std::filesystem::path(folder) / "ovuifont.pck")) {
            std::size_t line = 256 * 8 + 1;
            image.assign(17 * line, '\x01');
            for (std::size_t g = 0; g < 256; ++g)
                for (std::size_t c = 0; c < 7; ++c) {
                    std::size_t column = 1 + g * 8 + c;
                    image[column] = '\0';
                    for (std::size_t row = 1; row <= 16; row += 2)
                        image[row * line + column] = static_cast<char>((row + c) % 3 ? '\0' : '\x01');
                }
            f.load(&image, nullptr);
        } else {
            set_program_folder(folder);
            f = *font_get(0);
        }
        return f;
    }();
    return font;
}

void BM_draw_text(benchmark::State& state) {
    const font_set& font = bench_font();
    bitmap target(800, 600);
    const std::string text = "Bulbasaur Ivysaur Venusaur Charmander 0123456789 Pikachu Raichu";
    std::int64_t characters = 0;
    for (auto _ : state) {
        for (int row = 0; row < 36; ++row)
            benchmark::DoNotOptimize(draw_text(target, {0, 0, 800, 600}, 4, row * 16, text, {0, 0, 0}, font));
        characters += 36 * static_cast<std::int64_t>(text.size());
    }
    state.SetItemsProcessed(characters);
}
BENCHMARK(BM_draw_text)->Unit(benchmark::kMicrosecond);

void BM_text_width(benchmark::State& state) {
    const font_set& font = bench_font();
    const std::string text = "Bulbasaur Ivysaur Venusaur Charmander 0123456789 Pikachu Raichu";
    for (auto _ : state)
        benchmark::DoNotOptimize(text_width(font, text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_text_width);

// The copy to the screen: the backend's present of a whole 800 x 600 bottom-up surface.
void BM_present_800x600(benchmark::State& state) {
    headless_windows& screen = backend();
    bitmap surface(800, 600);
    for (int i = 0; i < 800 * 600; ++i)
        surface.pixels()[i] = static_cast<std::uint32_t>(i * 2654435761u);
    platform_window w = screen.create_window(window_kind::application, nullptr, {0, 0, 800, 600});
    for (auto _ : state)
        screen.present(w, surface.pixels(), 800, 600, {0, 0, 800, 600});
    screen.destroy_window(w);
    state.SetBytesProcessed(state.iterations() * 800 * 600 * 4);
}
BENCHMARK(BM_present_800x600)->Unit(benchmark::kMicrosecond);

// The same copy on the desktop backend, through SDL to a real X display (run under Xvfb to
// measure it; without a display it reports an error and no time).
void BM_sdl_present_800x600(benchmark::State& state) {
    static sdl_windows windows;
    bitmap surface(800, 600);
    for (int i = 0; i < 800 * 600; ++i)
        surface.pixels()[i] = static_cast<std::uint32_t>(i * 2654435761u);
    platform_window w = windows.create_window(window_kind::application, nullptr, {0, 0, 800, 600});
    if (!w) {
        state.SkipWithError("no display");
        return;
    }
    windows.show_window(w, true);
    windows.dispatch_events();
    for (auto _ : state)
        windows.present(w, surface.pixels(), 800, 600, {0, 0, 800, 600});
    windows.destroy_window(w);
    state.SetBytesProcessed(state.iterations() * 800 * 600 * 4);
}
BENCHMARK(BM_sdl_present_800x600)->Unit(benchmark::kMicrosecond);

// The same bytes with one memcpy: the floor for any copy to the screen.
void BM_memcpy_800x600(benchmark::State& state) {
    std::vector<std::uint32_t> from(800 * 600, 0x123456), to(800 * 600);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 800 * 600 * 4);
}
BENCHMARK(BM_memcpy_800x600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
