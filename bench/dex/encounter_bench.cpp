// Benchmarks of the encounter table over the built archives: the "found in" question over the
// 386 Pokémon (by place and by method), a Pokémon's rows in every version, the ways of the
// Pokémon without an encounter, and the encounter part's parse alone.
#include "base/quiet_output.h"
#include "archive/pck_finder.h"
#include "archive/pck_reader.h"
#include "bench/support/program_folder.h"
#include "dex/dex_encounter_parser.h"
#include "dex/dex_encounter_query.h"
#include "dex/dex_loader.h"
#include "dex/dex_obtain.h"
#include "dex/dex_table.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

quiet_output quiet;

bool load() {
    output = &quiet;
    use_bench_program_folder();
    clear_dex();
    start_dex();
    output = &default_output_channel();
    return !encounter_table.empty();
}

int place_of(const char* location) {
    for (int p = 0; p < encounter_table.place_count(); ++p)
        if (encounter_table.place(p).location == location)
            return p;
    return 0;
}

// The list filter's question: which of the 386 Pokémon are found in Viridian Forest in Yellow.
void bm_found_in_place(benchmark::State& state) {
    if (!load())
        return state.SkipWithError("no encounter part in the program folder");
    const encounter_query query;
    const int forest = place_of("Viridian Forest");
    for (auto _ : state)
        benchmark::DoNotOptimize(query.species_at(2, forest));
    state.counters["found"] = static_cast<double>(query.species_at(2, forest).count());
}
BENCHMARK(bm_found_in_place)->Unit(benchmark::kMicrosecond);

// The same by a method: every Pokémon caught by surfing in Emerald.
void bm_found_by_method(benchmark::State& state) {
    if (!load())
        return state.SkipWithError("no encounter part in the program folder");
    const encounter_query query;
    for (auto _ : state)
        benchmark::DoNotOptimize(query.species_by(8, 5));
    state.counters["found"] = static_cast<double>(query.species_by(8, 5).count());
}
BENCHMARK(bm_found_by_method)->Unit(benchmark::kMicrosecond);

// The filter's submenu: a version's places ordered by name.
void bm_places_of_version(benchmark::State& state) {
    if (!load())
        return state.SkipWithError("no encounter part in the program folder");
    const encounter_query query;
    for (auto _ : state)
        benchmark::DoNotOptimize(query.places_of(3));
}
BENCHMARK(bm_places_of_version)->Unit(benchmark::kMicrosecond);

// The rows of the Pokémon with the most, in every version, with their places and conditions
// read as a list fills its cells.
void bm_rows_of_species(benchmark::State& state) {
    if (!load())
        return state.SkipWithError("no encounter part in the program folder");
    int most = 1;
    for (int n = 1; n < dex_encounter_species_end; ++n)
        if (encounter_table.rows_of(n).size() > encounter_table.rows_of(most).size())
            most = n;
    const encounter_query query;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int v = 0; v < dex_encounter_version_count; ++v)
            for (const auto& row : query.rows(most, v))
                bytes += query.place(row.place).location.size() + query.place(row.place).area.size() +
                         query.conditions(row).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["species"] = most;
    state.counters["rows"] = static_cast<double>(encounter_table.rows_of(most).size());
}
BENCHMARK(bm_rows_of_species)->Unit(benchmark::kMicrosecond);

// What the Dex says of every Pokémon of a version without an encounter there.
void bm_obtain_ways(benchmark::State& state) {
    if (!load())
        return state.SkipWithError("no encounter part in the program folder");
    for (auto _ : state)
        benchmark::DoNotOptimize(obtain_ways(pokemon_table, encounter_table, 3));
}
BENCHMARK(bm_obtain_ways)->Unit(benchmark::kMicrosecond);

// The encounter part's parse alone (already inflated).
void bm_parse_encounter_part(benchmark::State& state) {
    output = &quiet;
    use_bench_program_folder();
    std::string part;
    pck_finder finder;
    finder.search("dx*.pck");
    while (finder.next() && part.empty()) {
        const int handle = pck_open(finder.current_name(), PCK_MODE_DEFLATED, 3);
        for (int p = 0; p < pck_part_count(handle, 3) && part.empty(); ++p)
            if (const std::string* contents = pck_load_part(handle, p, 3); contents && is_encounter_part(*contents))
                part = *contents;
        pck_close(handle, 3);
    }
    output = &default_output_channel();
    if (part.empty())
        return state.SkipWithError("no encounter part in the program folder");
    dex_encounters table;
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_encounter_part(table, part));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(part.size()));
}
BENCHMARK(bm_parse_encounter_part)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
