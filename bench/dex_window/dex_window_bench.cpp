// The Pokédex window on the headless backend over the real skin, language module and Dex:
// building it, opening a Pokémon (the fill and the repaint of the wide window), switching a
// tab, sorting and filtering the list with its repaint, and one frame of the animated picture.
// Every interaction includes the paint that follows it, as the user sees it.
#include "base/app_resources.h"
#include "bench/dex_list/bench_program.h"
#include "dex_window/dexwindow.h"
#include "dex_window/picture_animation.h"
#include "ovui/skin_elements.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

int instance_marker;

void paint() { headless_window_system()->dispatch_events(); }

std::unique_ptr<dexwindow> shown_window() {
    auto window = std::make_unique<dexwindow>();
    window->show(true);
    paint();
    return window;
}

void construct_window(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<dexwindow>();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void open_pokemon(benchmark::State& state) {
    auto window = shown_window();
    int row = 0;
    for (auto _ : state) {
        // Another Pokémon each time, so that the page is really filled.
        row = (row + 7) % 386;
        window->on_control_notify("LIST", NOTIFY_TYPE_SETSELECTED, row, 0, 0, nullptr);
        paint();
    }
}

void switch_tab(benchmark::State& state) {
    auto window = shown_window();
    window->on_control_notify("LIST", NOTIFY_TYPE_SETSELECTED, 24, 0, 0, nullptr);
    paint();
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 9;
        const char id[5] = {'D', 'X', 'R', static_cast<char>('0' + tab), '\0'};
        window->on_control_notify(id, NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        paint();
    }
}

void sort_list(benchmark::State& state) {
    auto window = shown_window();
    const int kind = static_cast<int>(state.range(0));
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_CAPTION_LIST,
                                  kind + (descending ? dex_sort_descending : dex_sort_ascending), 0, nullptr);
        paint();
    }
    state.SetItemsProcessed(state.iterations() * 386);
}

void filter_list(benchmark::State& state) {
    auto window = shown_window();
    for (auto _ : state) {
        // By a type (Electric), then the whole list again: two changes of the index.
        window->on_control_notify("MENU", NOTIFY_TYPE_MENU, DEX_MENU_FILTER + 6, 4, 0, nullptr);
        paint();
        window->on_control_notify("LSTX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr);
        paint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// One step of the detail page's animated picture: the next frame switched in, the picture's
// frame drawn again and presented, as the timer does it (Pikachu's frames, round and round).
void animation_frame(benchmark::State& state) {
    auto window = shown_window();
    window->on_control_notify("LIST", NOTIFY_TYPE_SETSELECTED, window->state().pokemon_index.index_of(25), 0, 0, nullptr);
    paint();
    picture_animation& picture = window->picture();
    if (picture.frame_count() < 2) {
        state.SkipWithError("the build has the drawn badges, not the sprites");
        return;
    }
    for (auto _ : state) {
        picture.on_timer();
        paint();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(construct_window)->Unit(benchmark::kMillisecond);
BENCHMARK(open_pokemon)->Unit(benchmark::kMicrosecond);
BENCHMARK(switch_tab)->Unit(benchmark::kMicrosecond);
BENCHMARK(sort_list)->Arg(5)->Arg(6)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(filter_list)->Unit(benchmark::kMicrosecond);
BENCHMARK(animation_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    set_platform(std::make_unique<headless_platform>());
    install_skin_elements();
    app_resources.instance = &instance_marker;
    if (!load_bench_program())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
