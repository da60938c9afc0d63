// The program folder of the list benchmarks.
#include "bench/dex_list/bench_program.h"

#include "bench/support/program_folder.h"
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_list/index_list.h"
#include "lang/language.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// Loads the Dex and language module before Google Benchmark runs anything, and supplies a list
// built from the loaded table.
bool load_bench_program() {
    use_bench_program_folder();
    start_dex();
    const bool language = start_language();
    // An incomplete table fails as well: 386 records are refused, 387 pass.
    if (!language || record_count(pokemon_table) < 387) {
        std::fprintf(stderr, "The Dex or the language module of %s could not be loaded.\n",
                     program_folder().c_str());
        return false;
    }
    return true;
}

int run_benchmarks_over_program(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!load_bench_program())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

const index_list& start_list() {
    // Built on the first call, which must therefore follow a successful load; later calls return
    // the same list even if pokemon_table has changed.
    static index_list list = [] {
        index_list l;
        l.build_index(pokemon_table, 2);
        return l;
    }();
    return list;
}
