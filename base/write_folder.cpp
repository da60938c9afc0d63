// Choosing the folder the program writes to.
#include "base/write_folder.h"

#include "platform/platform.h"

#include <optional>

namespace {

// Picks the folder for written files on first use and keeps the choice until the program folder
// changes or the cache is reset. Paths are then built from that choice.
std::optional<write_folder> chosen;
std::string chosen_for;  // the program folder the choice was made for

}  // namespace

const write_folder& program_write_folder() {
    const std::string& program = program_folder();
    if (!chosen || chosen_for != program) {
        // Remembered even when the folder is empty, so setting a real one later forces a new
        // choice.
        chosen_for = program;
        if (program.empty() || the_platform().folder_writable(program))
            chosen = write_folder{program, false};
        else
            chosen = write_folder{the_platform().user_state_folder(program_state_name), true};
    }
    return *chosen;
}

std::string write_path(const std::string& relative) {
    const write_folder& w = program_write_folder();
    if (w.folder.empty())
        return {};
    if (!w.state_folder)
        return program_path(relative);
    return w.folder + "/" + relative;
}

void reset_write_folder() { chosen.reset(); }
