// Where the program writes (its log) and where the developer's raw skin files are looked
// for: the program folder while the user may write there, as when it runs from a folder the
// user unpacked; once installed read-only, the user's state folder for the program.
#pragma once

#include <string>

// The name of the program's state folder below the user's state home.
inline constexpr const char* program_state_name = "duvi-dex";

struct write_folder {
    std::string folder;        // empty when there is none at all
    bool state_folder = false; // the program folder could not be written
};

// Decided once per run (set_program_folder of the tests starts over).
const write_folder& program_write_folder();
// `relative` below that folder; empty when there is none.
std::string write_path(const std::string& relative);
void reset_write_folder();
