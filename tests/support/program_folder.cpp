// The tests' switch of the program folder.
#include "tests/support/program_folder.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "platform/platform.h"

#include <cstdlib>

void use_program_folder(const std::string& folder) {
    // The tests read the language the build installed as "lang.pck", whatever the locale of
    // the machine that runs them (no locale at all would choose English).
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
    setenv("DUVI_LANGUAGE", DUVI_BUILD_LANGUAGE, 1);
    set_program_folder(folder);
    pck_archives() = pck_table{};
    bad_files() = bad_file_registry{};
}

void leave_program_folder() { use_program_folder({}); }
