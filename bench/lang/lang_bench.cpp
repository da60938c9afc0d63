// What one text costs the program: a wrapper call into the module of the built program
// folder (lookup, placeholder filling, the copy, the hand-back to Del). The list view asks
// for a formatted number per visible cell on every repaint, a sort by ability names for two
// names per record, so these calls sit on the drawing and sorting paths.
#include "base/stream_output.h"
#include "bench/support/program_folder.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

bool started() {
    static const bool ok = [] {
        static stream_output quiet(stderr);
        output = &quiet;
        use_bench_program_folder();
        return start_language();
    }();
    return ok;
}

void bench_plain_text(benchmark::State& state) {
    if (!started())
        return state.SkipWithError("no language module in the program folder");
    for (auto _ : state)
        benchmark::DoNotOptimize(lang_get_text(text_ids::column_short_caption.id(20)));
    state.SetItemsProcessed(state.iterations());
}

void bench_text_with_placeholders(benchmark::State& state) {
    if (!started())
        return state.SkipWithError("no language module in the program folder");
    for (auto _ : state)
        benchmark::DoNotOptimize(lang_get_text(text_ids::hint_list_filtered, {.p1 = 12, .p2 = 386}));
    state.SetItemsProcessed(state.iterations());
}

void bench_format_int(benchmark::State& state) {
    if (!started())
        return state.SkipWithError("no language module in the program folder");
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lang_format_int(value++ * 37));
    state.SetItemsProcessed(state.iterations());
}

void bench_ability_name(benchmark::State& state) {
    if (!started())
        return state.SkipWithError("no language module in the program folder");
    int ability = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lang_get_ability(ability++ % 77 + 1, 1));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(bench_plain_text);
BENCHMARK(bench_text_with_placeholders);
BENCHMARK(bench_format_int);
BENCHMARK(bench_ability_name);

}  // namespace

BENCHMARK_MAIN();
