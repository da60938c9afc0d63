// Benchmarks: starting the Dex over the built archives, and the part parser's throughput.
#include "app/quiet_output.h"
#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "bench/support/program_folder.h"
#include "dex/dex_loader.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_table.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

namespace {

quiet_output quiet;

long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The whole start: finding, opening, inflating and parsing every part, and the TM/HM folding.
void bm_start_dex(benchmark::State& state) {
    output = &quiet;
    use_bench_program_folder();
    long before = peak_rss_kb();
    for (auto _ : state) {
        state.PauseTiming();
        clear_dex();
        pck_archives() = pck_table{};
        bad_files() = bad_file_registry{};
        state.ResumeTiming();
        start_dex();
    }
    if (record_count(pokemon_table) < 387)
        state.SkipWithError("no Dex archives in the program folder");
    state.counters["pokemon"] = record_count(pokemon_table);
    state.counters["peak_rss_kb"] = static_cast<double>(peak_rss_kb());
    state.counters["peak_rss_growth_kb"] = static_cast<double>(peak_rss_kb() - before);
    output = &default_output_channel();
}
BENCHMARK(bm_start_dex)->Unit(benchmark::kMillisecond);

void put_be(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string header(std::uint32_t field, std::int32_t first, std::int32_t count, const char* tag, int parameter) {
    std::string out(1, '\0');
    put_be(out, field, 3);
    put_be(out, static_cast<std::uint32_t>(first), 4);
    put_be(out, static_cast<std::uint32_t>(count), 4);
    out.append(tag, 3);
    out += static_cast<char>(parameter);
    return out;
}

// A learnset part like the real ones: 386 records of 60 entries with 8 codes each.
std::string learnset_part() {
    std::string part = header(0x200, 1, 386, "MV\x02", 8);
    for (int r = 0; r < 386; ++r) {
        for (int e = 0; e < 60; ++e) {
            put_be(part, static_cast<std::uint32_t>(1 + (r * 7 + e) % 354), 2);
            for (int k = 0; k < 8; ++k)
                part += static_cast<char>((e + k) % 100);
        }
        part += static_cast<char>(0xFF);
    }
    return part;
}

std::string int_part() {
    std::string part = header(0x13, 1, 386, "INT", 2);
    for (int r = 0; r < 386; ++r)
        put_be(part, static_cast<std::uint32_t>(r * 3), 2);
    return part;
}

void bm_parse(benchmark::State& state, const std::string& part) {
    output = &quiet;
    for (auto _ : state) {
        dex_table table;
        parse_dex_part(table, &part);
        benchmark::DoNotOptimize(table.record_count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(part.size()));
    output = &default_output_channel();
}

void bm_parse_learnsets(benchmark::State& state) { bm_parse(state, learnset_part()); }
void bm_parse_ints(benchmark::State& state) { bm_parse(state, int_part()); }
BENCHMARK(bm_parse_learnsets);
BENCHMARK(bm_parse_ints);

}  // namespace

BENCHMARK_MAIN();
