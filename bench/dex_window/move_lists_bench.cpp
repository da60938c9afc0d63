// The move lists on the real Dex: filling the level-up, TM/HM and egg lists and the version
// columns for Mew (the longest learnset), in a window built from the real template, and one
// sort of Mew's TM/HM rows by a version column.
#include "base/app_resources.h"
#include "bench/support/program_folder.h"
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/learnset_view.h"
#include "dex_window/move_lists.h"
#include "dex_window/move_sort.h"
#include "duvi/font.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "lang/language.h"
#include "ovui/skin_elements.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int mew = 151, snorlax = 143;
int instance_marker = 0;

bool prepare() {
    static const bool ready = [] {
        set_platform(std::make_unique<headless_platform>());
        install_skin_elements();
        app_resources.instance = &instance_marker;
        use_bench_program_folder();
        start_dex();
        if (!start_language() || record_count(pokemon_table) < 387) {
            std::fprintf(stderr, "The Dex or the language module of %s could not be loaded.\n",
                         program_folder().c_str());
            return false;
        }
        return true;
    }();
    return ready;
}

// The window's part of the work: it offers the lists' questions to the part, as the
// Pokédex window does.
class bench_window : public tw_skinwindow {
public:
    bench_window() {
        load_skin(3, 1);
        set_region(4, 1);
        font_get(0);
        lists.build();
    }
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override {
        tw_result answer = -3;
        return lists.on_notify(from, msg, a, x, y, ptr, answer) ? answer : -3;
    }
    dex_window_state state;
    tw_menu_holder menus;
    move_lists lists{*this, menus, state};
};

void BM_fill_move_lists_for_mew(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("no program folder");
        return;
    }
    bench_window window;
    window.state.displayed_pokemon = mew;
    int parent = mew;
    for (auto _ : state) {
        window.lists.fill(mew);
        // Another parent every time, so that the egg list is filled as well.
        parent = parent == mew ? snorlax : mew;
        window.lists.show_egg_moves(parent);
        window.lists.group_versions();
        benchmark::DoNotOptimize(window.lists.machine_rows().data());
    }
    state.counters["rows"] = static_cast<double>(window.lists.level_rows().size() + window.lists.machine_rows().size());
}
BENCHMARK(BM_fill_move_lists_for_mew)->Unit(benchmark::kMicrosecond);

void BM_sort_mews_tm_list_by_a_version(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("no program folder");
        return;
    }
    const learnset_view learnset = learnset_view::of(pokemon_table, mew);
    std::vector<int> all;
    for (int r = 0; r < learnset.size(); ++r)
        all.push_back(r);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> rows = all;
        state.ResumeTiming();
        // Generation 3, descending: the untaught moves go to the end either way.
        sort_move_list(rows, learnset, 22, true);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
}
BENCHMARK(BM_sort_mews_tm_list_by_a_version)->Unit(benchmark::kMicrosecond);

// The floor of the sort above: std::stable_sort of the same rows with their keys (version row
// 22's codes, descending, untaught last) already beside them.
void BM_sort_mews_tm_list_floor(benchmark::State& state) {
    if (!prepare()) {
        state.SkipWithError("no program folder");
        return;
    }
    const learnset_view learnset = learnset_view::of(pokemon_table, mew);
    std::vector<std::pair<std::int64_t, int>> all;
    for (int r = 0; r < learnset.size(); ++r) {
        const int code = learnset.code(r, 22);
        all.emplace_back(code == 0 ? INT64_MAX : -std::int64_t{code}, r);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = all;
        state.ResumeTiming();
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
}
BENCHMARK(BM_sort_mews_tm_list_floor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
