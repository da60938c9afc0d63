// Where the program writes (its log) and where the developer's raw skin files are looked
// for: the program folder while the user may write there, as when it runs from a folder the
// user unpacked; the user's state folder for the program once it is installed (the install
// step leaves the marker file "installed" in the program folder: then even a user who could
// write there, root, leaves the folder as the package made it) or its folder is read-only.
#pragma once

#include <string>

// The name of the program's state folder below the user's state home.
inline constexpr const char* program_state_name = "duvi-dex";
// The file by which an installed program folder says that it is one.
inline constexpr const char* installed_marker_name = "installed";

// Why the program writes where it does.
enum class write_reason { program_folder, installed, read_only };

struct write_folder {
    std::string folder;        // empty when there is none at all
    bool state_folder = false; // the user's state folder, not the program folder
    write_reason reason = write_reason::program_folder;
};

// Decided once per run (set_program_folder of the tests starts over).
const write_folder& program_write_folder();
// `relative` below that folder; empty when there is none.
std::string write_path(const std::string& relative);
void reset_write_folder();
