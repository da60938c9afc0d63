// Presenting a whole Pokédex-window-sized surface on the test backend, at 1:1 and through the
// whole-window scale at 2 and 3 (the enlargement by whole pixels is the scale's cost).
#include "platform/headless/headless_window.h"
#include "platform/scaled_windows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct no_events final : platform_window_handler {
    void on_platform_event(const platform_event&) override {}
};

void present_full_window(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    constexpr int w = 830, h = 540;
    std::unique_ptr<window_system> windows = std::make_unique<headless_windows>();
    if (scale > 1)
        windows = std::make_unique<scaled_windows>(std::move(windows), scale);
    no_events handler;
    const platform_window id = windows->create_window(window_kind::application, &handler, {0, 0, w, h});
    windows->show_window(id, true);
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < surface.size(); ++i)
        surface[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    for (auto _ : state)
        windows->present(id, surface.data(), w, h, {0, 0, w, h});
    state.SetItemsProcessed(state.iterations() * w * h);
}

}  // namespace

BENCHMARK(present_full_window)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
