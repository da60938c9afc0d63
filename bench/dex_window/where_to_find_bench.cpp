// The where-to-find list and the "found in" filter over the built program folder: filling the
// list for the Pokémon with the most rows (its rows, version columns and every cell's text, as
// a first draw of the whole list would ask them; target at most 1 ms), the "found in" filter
// over the 386 Pokémon from the list's starting order (Viridian Forest in Yellow, surfing in
// Emerald; target at most 1 ms), and working out every Pokémon's ways without an encounter
// in the eleven versions, which the window does once.
#include "bench/dex_list/bench_program.h"
#include "dex/dex_encounter_query.h"
#include "dex/dex_table.h"
#include "dex_list/found_in.h"
#include "dex_list/where_to_find.h"
#include "dex_window/where_versions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int yellow = 2, emerald = 8, surf = 5;

const std::vector<dex_obtain_ways>& ways() {
    static const std::vector<dex_obtain_ways> all = all_obtain_ways(pokemon_table, encounter_table);
    return all;
}

int most_rows() {
    int most = 1;
    std::size_t rows = 0;
    for (int n = 1; n < dex_encounter_species_end; ++n)
        if (const std::size_t r = where_rows(encounter_table, n, obtain_ways_of(ways(), n)).size(); r > rows) {
            rows = r;
            most = n;
        }
    return most;
}

void bm_fill_where_list(benchmark::State& state) {
    const int species = most_rows();
    const where_version_tree tree = game_version_tree();
    const int columns[] = {where_column_place, where_column_method, where_column_conditions, where_column_levels};
    std::size_t rows = 0, shown = 0;
    for (auto _ : state) {
        const std::vector<where_row> list = where_rows(encounter_table, species, obtain_ways_of(ways(), species));
        const std::vector<int> groups = group_where_versions(list, tree, 23);
        const std::vector<int> version_columns = where_version_columns(groups, tree, 0x7FF);
        std::size_t characters = 0;
        for (int r = 0; r < static_cast<int>(list.size()); ++r) {
            for (int c : columns)
                characters += where_cell_text(pokemon_table, encounter_table, list, r, c, tree).size();
            for (int c : version_columns)
                characters += where_cell_text(pokemon_table, encounter_table, list, r, c, tree).size();
        }
        benchmark::DoNotOptimize(characters);
        rows = list.size();
        shown = version_columns.size();
    }
    state.counters["species"] = species;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["version_columns"] = static_cast<double>(shown);
}
BENCHMARK(bm_fill_where_list)->Unit(benchmark::kMicrosecond);

int place_of(const std::string& location) {
    for (int p = 0; p < encounter_table.place_count(); ++p)
        if (encounter_table.place(p).location == location)
            return p;
    return 0;
}

void bm_found_in_filter(benchmark::State& state) {
    const encounter_query query;
    const bool by_place = state.range(0) == 0;
    const int forest = place_of("Viridian Forest");
    index_list list;
    for (auto _ : state) {
        const dex_species_set found = by_place ? query.species_at(yellow, forest) : query.species_by(emerald, surf);
        list = start_list();
        list.filter({found_in_predicate(found)});
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
    state.counters["found"] = static_cast<double>(list.count());
}
BENCHMARK(bm_found_in_filter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void bm_all_obtain_ways(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(all_obtain_ways(pokemon_table, encounter_table));
}
BENCHMARK(bm_all_obtain_ways)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_over_program(argc, argv); }
