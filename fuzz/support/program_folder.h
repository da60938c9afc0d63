// A throw-away program folder for a whole fuzzing process, for the targets that read files.
#pragma once

#include <string>

// Makes a folder below the system's temporary folder, its name starting with `prefix`, sets
// it as the program folder and removes it again when the process ends. Called once per
// process; the result is the folder's path. Aborts when no folder can be made.
const std::string& make_fuzz_program_folder(const char* prefix);
