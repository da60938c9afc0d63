// Sorting the 386 Pokémon by each column kind and filtering them by each filter, from the
// order the list starts in (by number).
#include "bench/lists/bench_program.h"
#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"

#include <benchmark/benchmark.h>

namespace {

const index_list& start_list() {
    static index_list list = [] {
        index_list l;
        l.build_index(pokemon_table, 2);
        return l;
    }();
    return list;
}

void sort_kind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const bool descending = state.range(1) != 0;
    index_list list;
    for (auto _ : state) {
        list = start_list();
        sort_by_kind(list, kind, descending, 0);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
    state.SetLabel(column_caption(kind));
}

void filter_kind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int value = static_cast<int>(state.range(1));
    index_list list;
    for (auto _ : state) {
        list = start_list();
        filter_by_kind(list, kind, value);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
}

void every_kind(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < column_kind_count; ++k)
        for (int descending : {0, 1})
            b->Args({k, descending});
}

// Each filter with one value of its submenu: a letter, a type, an ability, a colour, an egg
// group and a gender choice.
void every_filter(benchmark::internal::Benchmark* b) {
    const int cases[][2] = {{5, 1}, {6, 3}, {7, 34}, {8, 34}, {13, 3}, {21, 1}, {23, 1}, {24, 4}, {27, 18}};
    for (const auto& c : cases)
        b->Args({c[0], c[1]});
}

BENCHMARK(sort_kind)->Apply(every_kind)->Unit(benchmark::kMicrosecond);
BENCHMARK(filter_kind)->Apply(every_filter)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!load_bench_program())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
