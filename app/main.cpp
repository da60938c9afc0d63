// `start`: the entry point of the Pokédex viewer.
#include "app/command_line.h"
#include "app/start_sequence.h"

int main(int argc, char** argv) {
    // The program reads its switches from one command-line text, as the system passes it.
    return run_program(join_arguments(argc, argv));
}
