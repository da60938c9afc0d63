// The benchmarks' choice of program folder.
#include "bench/support/program_folder.h"

#include "platform/platform.h"

#include <cstdlib>

void use_bench_program_folder() {
    const char* folder = std::getenv("DUVI_PROGRAM_DIR");
    set_program_folder(folder ? folder : BENCH_BUILT_PROGRAM_DIR);
}
