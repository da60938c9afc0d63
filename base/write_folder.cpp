// Choosing the folder the program writes to.
#include "base/write_folder.h"

#include "platform/platform.h"

#include <cstdio>
#include <optional>

namespace {

// Picks the writing folder on first request and caches the choice together with the program folder
// it was made for. The marker and writability checks therefore run again only when that folder
// differs or the cache was reset, and write_path builds its paths on the cached choice.
std::optional<write_folder> chosen;
std::string chosen_for;  // the program folder the choice was made for

// Opening the marker is the whole test; its contents are not read, so an empty file counts.
bool marked_installed() {
    bool not_regular = false;
    std::FILE* marker = the_platform().open_regular_file(program_path(installed_marker_name), file_access::read, not_regular);
    if (!marker)
        return false;
    std::fclose(marker);
    return true;
}

}  // namespace

const write_folder& program_write_folder() {
    const std::string& program = program_folder();
    if (!chosen || chosen_for != program) {
        chosen_for = program;
        if (program.empty())
            chosen = write_folder{program, false, write_reason::program_folder};
        else if (marked_installed())
            chosen = write_folder{the_platform().user_state_folder(program_state_name), true, write_reason::installed};
        else if (!the_platform().folder_writable(program))
            chosen = write_folder{the_platform().user_state_folder(program_state_name), true, write_reason::read_only};
        else
            chosen = write_folder{program, false, write_reason::program_folder};
    }
    return *chosen;
}

std::string write_path(const std::string& relative) {
    const write_folder& w = program_write_folder();
    // Without this check, "log.log" would become "/log.log", a path at the root.
    if (w.folder.empty())
        return {};
    if (!w.state_folder)
        return program_path(relative);
    return w.folder + "/" + relative;
}

// Destroys the cached record, so references obtained earlier from program_write_folder must not be
// used afterwards.
void reset_write_folder() { chosen.reset(); }
