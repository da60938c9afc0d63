// The type chart tab over the real skin of the program folder: changing the chart's mode
// (the grid and both strips rebuilt) and showing another Pokémon (the markers moved and both
// strips rebuilt), each followed by the repaint of the whole tab.
#include "base/app_resources.h"
#include "bench/support/program_folder.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/type_chart_tab.h"
#include "duvi/bitmap.h"
#include "duvi/tw_container.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/ui_data.h"
#include "ovui/tw_typechart.h"
#include "ovui/skin_elements.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

int instance_marker = 0;

tw_typechart* find_chart(triwindow* w) {
    if (auto* chart = dynamic_cast<tw_typechart*>(w))
        return chart;
    if (auto* container = dynamic_cast<tw_container*>(w))
        for (int i = 0; i < container->children().size(); ++i)
            if (tw_typechart* chart = find_chart(container->children().get(i)))
                return chart;
    return nullptr;
}

// The Pokédex window's template with the type chart tab built into it.
struct tab_window {
    tab_window() {
        window.load_skin(3, 1);
        tab.build();
        chart = find_chart(&window);
        tab_area = chart ? dynamic_cast<tw_container*>(chart->parent()) : nullptr;
        if (tab_area)
            tab_area->show(true);  // the template builds every tab but the first hidden
        if (tab_area)
            target = std::make_unique<bitmap>(tab_area->rect().w, tab_area->rect().h);
    }
    void repaint() {
        tab_area->draw(target.get(), {0, 0, tab_area->rect().w, tab_area->rect().h}, 0, 0);
        benchmark::DoNotOptimize(target->pixels());
    }

    tw_skinwindow window;
    tw_menu_holder menus;
    dex_window_state state;
    type_chart_tab tab{window, menus, state};
    tw_typechart* chart = nullptr;
    tw_container* tab_area = nullptr;
    std::unique_ptr<bitmap> target;
};

std::unique_ptr<tab_window> prepare(benchmark::State& state) {
    static bool done = [] {
        set_platform(std::make_unique<headless_platform>());
        install_skin_elements();
        app_resources.instance = &instance_marker;
        use_bench_program_folder();
        return true;
    }();
    (void)done;
    if (!ui_data_part(3, 1)) {
        state.SkipWithError("the Pokédex window's template is missing: build the skin archives first");
        return nullptr;
    }
    auto tab = std::make_unique<tab_window>();
    if (!tab->tab_area) {
        state.SkipWithError("the type chart was not built over its placeholder");
        return nullptr;
    }
    tab->tab.show_pokemon(2, 10, 66, 0);
    tab->repaint();
    return tab;
}

// Modes 0 and 2 in turn: every cell of the grid and both strips are made again.
void BM_set_mode_and_repaint(benchmark::State& state) {
    std::unique_ptr<tab_window> tab = prepare(state);
    if (!tab)
        return;
    int mode = 0;
    for (auto _ : state) {
        mode = 2 - mode;
        tab->window.array2control("TpCg", NOTIFY_TYPE_CHANGEVAL, mode, 0, 0, nullptr);
        tab->repaint();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_set_mode_and_repaint)->Unit(benchmark::kMicrosecond);

// Two Pokémon in turn (Charizard, Snorlax with Thick Fat): the markers and both strips.
void BM_set_types_and_repaint(benchmark::State& state) {
    std::unique_ptr<tab_window> tab = prepare(state);
    if (!tab)
        return;
    bool first = false;
    for (auto _ : state) {
        first = !first;
        if (first)
            tab->tab.show_pokemon(2, 10, 66, 0);
        else
            tab->tab.show_pokemon(1, 0, 17, 47);
        tab->repaint();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_set_types_and_repaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
