// Who learns a move: the Pokémon list's learns-a-move filter over the 386 Pokémon, from the
// order the list starts in, for a move many learn (Surf) and one few learn (Spore), in every
// version and in generation 3 only.
#include "bench/dex_list/bench_program.h"
#include "dex/dex_table.h"
#include "dex_list/learns_move.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int surf = 57, spore = 147;
// Clusters 5 to 9: the versions of generation 3.
constexpr cluster_mask third_generation = 0x3E0;

void learns_move_filter(benchmark::State& state) {
    const int move = static_cast<int>(state.range(0));
    const auto clusters = static_cast<cluster_mask>(state.range(1));
    const std::vector<list_predicate> predicates{learns_move_predicate(move, clusters)};
    index_list list;
    for (auto _ : state) {
        list = start_list();
        list.filter(predicates);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
    state.counters["learners"] = static_cast<double>(list.count());
}

BENCHMARK(learns_move_filter)
    ->Args({surf, all_clusters})
    ->Args({surf, third_generation})
    ->Args({spore, all_clusters})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_over_program(argc, argv); }
