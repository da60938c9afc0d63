// How to breed an egg move: the fathers and chains of one move, and of every egg move of every
// Pokémon in one version (Emerald), the version's index built in the timed loop too (targets:
// at most 1 ms a move, 50 ms a version).
#include "bench/dex_list/bench_program.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_table.h"
#include "dex_list/egg_move_breeding.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

constexpr int emerald = 6;

// Every (egg species, egg move) of the cluster.
std::vector<std::pair<int, int>> egg_moves(int cluster) {
    std::vector<std::pair<int, int>> out;
    for (int p = 1; p < record_count(pokemon_table); ++p)
        for (int e = 0; e < list_size(pokemon_table, p, dex_learnset_field); ++e)
            if (get_list_value(pokemon_table, p, dex_learnset_field, e, cluster) == dex_code_egg)
                out.emplace_back(p, get_list_value(pokemon_table, p, dex_learnset_field, e, 0));
    return out;
}

void one_move(benchmark::State& state) {
    const int species = static_cast<int>(state.range(0));
    const int move = static_cast<int>(state.range(1));
    const egg_move_breeding breeding(pokemon_table, emerald);
    for (auto _ : state)
        benchmark::DoNotOptimize(breeding.answer(species, move));
}

void whole_version(benchmark::State& state) {
    const auto moves = egg_moves(emerald);
    for (auto _ : state) {
        const egg_move_breeding breeding(pokemon_table, emerald);
        for (const auto& [species, move] : moves)
            benchmark::DoNotOptimize(breeding.answer(species, move));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(moves.size()));
}

void version_index(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(egg_move_breeding(pokemon_table, emerald));
}

// Charmander's Dragon Dance (fathers), Aron's SmellingSalt (a chain of three), Mankey's
// Meditate (a search that finds nothing).
BENCHMARK(one_move)->Args({4, 349})->Args({304, 265})->Args({56, 96})->Unit(benchmark::kMicrosecond);
BENCHMARK(whole_version)->Unit(benchmark::kMillisecond);
BENCHMARK(version_index)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_over_program(argc, argv); }
