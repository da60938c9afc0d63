// Loading and forgetting the built program's data in tests.
#include "tests/support/real_program_data.h"

#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "lang/language.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

bool load_real_program_data(bool needs_skin) {
    const char* folder = std::getenv("DUVI_PROGRAM_DIR");
    // Returns before anything is switched, so a suite without data keeps its state.
    if (!folder || (needs_skin && !std::filesystem::exists(std::string(folder) + "/ovuiwndf.pck")))
        return false;
    // Swallows what loading prints until the function returns.
    capture_output out;
    use_program_folder(folder);
    // The folder comes first because the loading below reads from it; old data is cleared before
    // the new is started.
    reset_language();
    clear_dex();
    start_dex();
    return start_language() && record_count(pokemon_table) > 386;
}

void unload_real_program_data() {
    clear_dex();
    reset_language();
    leave_program_folder();
}
