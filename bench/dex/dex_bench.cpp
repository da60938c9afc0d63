// Benchmarks: starting the Dex over the built archives, and the part parser's throughput.
#include "base/quiet_output.h"
#include "archive/bad_file_registry.h"
#include "archive/pck_finder.h"
#include "archive/pck_reader.h"
#include "bench/support/program_folder.h"
#include "dex/dex_loader.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_table.h"
#include "tools/dex_compiler/dex_part_writer.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Measures the Dex start at three depths: opening and inflating the archives, the complete start,
// and parsing generated parts held in memory. The first two work on the global archive table and
// bad-file registry, which they reset while the timer is paused so that an iteration does not
// reuse the state of the one before. Each benchmark points the global output at this silent
// channel for its run and puts the default channel back at the end.
quiet_output quiet;

long peak_rss_kb() {
    // ru_maxrss is the highest value the process has reached, so it never falls between
    // benchmarks.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the start costs without the Dex itself: finding, opening and inflating every part of
// every Dex archive, the floor that bm_start_dex is measured against.
void bm_open_and_inflate(benchmark::State& state) {
    output = &quiet;
    use_bench_program_folder();
    std::int64_t parts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pck_archives() = pck_table{};
        bad_files() = bad_file_registry{};
        // Restarted in each iteration, so the counter reports the parts of one pass and not their
        // sum over the run.
        parts = 0;
        state.ResumeTiming();
        for (const char* pattern : {"dx*.pck", "dex/*.pck"}) {
            pck_finder finder;
            finder.search(pattern);
            while (finder.next()) {
                int handle = pck_open(finder.current_name(), PCK_MODE_DEFLATED, 3);
                int count = pck_part_count(handle, 3);
                for (int part = 0; part < count; ++part)
                    if (const std::string* contents = pck_load_part(handle, part, 3)) {
                        benchmark::DoNotOptimize(contents->data());
                        ++parts;
                    }
                pck_close(handle, 3);
            }
        }
    }
    state.counters["parts"] = static_cast<double>(parts);
    output = &default_output_channel();
}
BENCHMARK(bm_open_and_inflate)->Unit(benchmark::kMillisecond);

// The whole start: finding, opening, inflating and parsing every part, and the TM/HM folding.
void bm_start_dex(benchmark::State& state) {
    output = &quiet;
    use_bench_program_folder();
    // Taken before the loop; the growth reported below is only what exceeds the earlier peak. If a
    // previous benchmark already used more memory, it is 0.
    long before = peak_rss_kb();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timed section, so start_dex() fills the Dex anew and the cost of
        // clearing is not counted.
        clear_dex();
        pck_archives() = pck_table{};
        bad_files() = bad_file_registry{};
        state.ResumeTiming();
        start_dex();
    }
    // Without this check, a folder lacking the archives would report a very short time as if it
    // were a real result.
    if (record_count(pokemon_table) < 387)
        state.SkipWithError("no Dex archives in the program folder");
    state.counters["pokemon"] = record_count(pokemon_table);
    const dex_list_store& lists = pokemon_table.list_store();
    state.counters["list_entries"] = static_cast<double>(lists.entry_count());
    state.counters["list_values"] = static_cast<double>(lists.value_count());
    state.counters["peak_rss_kb"] = static_cast<double>(peak_rss_kb());
    state.counters["peak_rss_growth_kb"] = static_cast<double>(peak_rss_kb() - before);
    output = &default_output_channel();
}
BENCHMARK(bm_start_dex)->Unit(benchmark::kMillisecond);

// A learnset part like the real ones: 386 records of 60 entries with 8 codes each, written
// by the Dex compiler's own part writer.
std::string learnset_part() {
    std::vector<std::vector<std::vector<std::int32_t>>> lists(386);
    for (int r = 0; r < 386; ++r)
        for (int e = 0; e < 60; ++e) {
            // The first value stays within 1 to 354: record 0, entry 0 gives 1, and record 385,
            // entry 59 gives 1 + 2754 % 354 = 277. With the 8 codes, an entry has 9 values.
            std::vector<std::int32_t> entry{1 + (r * 7 + e) % 354};
            for (int k = 0; k < 8; ++k)
                entry.push_back((e + k) % 100);
            lists[static_cast<std::size_t>(r)].push_back(std::move(entry));
        }
    std::string error;
    return dex_moves_part(0, 0x200, 1, lists, error);
}

std::string int_part() {
    std::vector<std::int32_t> values;
    // The values run from 0 to 1155 in steps of 3, one for each of 386 records.
    for (int r = 0; r < 386; ++r)
        values.push_back(r * 3);
    return dex_int_part(0, 0x13, 1, values);
}

// The caller builds the part before this runs, so the loop times only the parser and the life of
// its table.
void bm_parse(benchmark::State& state, const std::string& part) {
    output = &quiet;
    for (auto _ : state) {
        // A new table each time, so parsing does not meet records left by the previous iteration.
        dex_table table;
        parse_dex_part(table, &part);
        benchmark::DoNotOptimize(table.record_count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(part.size()));
    output = &default_output_channel();
}

// The temporary part lives until bm_parse returns, so the reference and the pointer passed to the
// parser stay valid throughout the loop.
void bm_parse_learnsets(benchmark::State& state) { bm_parse(state, learnset_part()); }
void bm_parse_ints(benchmark::State& state) { bm_parse(state, int_part()); }
BENCHMARK(bm_parse_learnsets);
BENCHMARK(bm_parse_ints);

}  // namespace

BENCHMARK_MAIN();
