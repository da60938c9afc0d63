// Loading the Dex and the language module of the built program folder for the benchmarks.
#pragma once

// True when both were loaded; the folder is DUVI_PROGRAM_DIR or the one the build made.
bool load_bench_program();
// The main of a benchmark over the program folder: Google Benchmark's own, after the load;
// 1 when the load failed.
int run_benchmarks_over_program(int argc, char** argv);

class index_list;
// The Pokémon list as the window starts it (every Pokémon in Pokédex order), built once.
const index_list& start_list();
