// Building Eevee's evolution drawing (six member views from the skin, their icons, names,
// labels and hotspots) and drawing the comparison chart with six measures and five subjects,
// on the skin, Dex and language module of the built program folder and the headless backend.
#include "base/app_resources.h"
#include "bench/support/program_folder.h"
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/evolution_view.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "lang/language.h"
#include "ovui/tw_comparechart.h"
#include "ovui/skin_elements.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

int instance_marker = 0;

void build_evolution_eevee(benchmark::State& state) {
    tw_skinwindow window;
    window.load_skin(3, 1);
    tw_menu_holder menus;
    dex_window_state shared;
    evolution_view view(window, menus, shared);
    view.build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.build_evolution(133));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shared.family.size()));
}

void draw_compare_chart(benchmark::State& state) {
    tw_comparechart chart;
    chart.move({0, 0, 410, 262});
    chart.on_notify(NOTIFY_TYPE_SETOBJECTNO, 5, 0, 0, nullptr);
    // Height, weight and four base stats; values as the statistics of the whole list give.
    const int units[] = {1, 2, 3, 3, 3, 3};
    for (int m = 0; m < 6; ++m) {
        chart.on_notify(NOTIFY_TYPE_SETUNITS, units[m], m, 0, nullptr);
        chart.on_notify(NOTIFY_TYPE_SETPAL, 0, m, m, nullptr);
        for (int s = 0; s < 5; ++s)
            chart.on_notify(NOTIFY_TYPE_SETVAL, 10 + 40 * s + 7 * m, s, m, nullptr);
    }
    chart.on_notify(NOTIFY_TYPE_SETSTYLE, static_cast<int>(state.range(0)), 0, 0, nullptr);
    bitmap target(410, 262);
    const tw_rect all{0, 0, 410, 262};
    for (auto _ : state) {
        chart.draw(&target, all, 0, 0);
        benchmark::DoNotOptimize(target.pixels());
    }
    state.SetItemsProcessed(state.iterations() * 30);
}

BENCHMARK(build_evolution_eevee)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_compare_chart)->Arg(0)->Arg(7)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    set_platform(std::make_unique<headless_platform>());
    install_skin_elements();
    app_resources.instance = &instance_marker;
    use_bench_program_folder();
    start_dex();
    if (!start_language() || record_count(pokemon_table) < 387) {
        std::fprintf(stderr, "The Dex or the language module of %s could not be loaded.\n", program_folder().c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
