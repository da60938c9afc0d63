// The tests' switch of the program folder.
#include "tests/support/program_folder.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"

void use_program_folder(const std::string& folder) {
    set_program_folder(folder);
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
}

void leave_program_folder() { use_program_folder({}); }
