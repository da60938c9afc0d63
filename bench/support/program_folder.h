// The program folder whose data the benchmarks read.
#pragma once

// Sets the program folder: DUVI_PROGRAM_DIR when the environment names one, else the program
// folder of the build the benchmarks belong to.
void use_bench_program_folder();
