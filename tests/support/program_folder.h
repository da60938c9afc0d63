// Switching the program folder in tests: the archive reader then starts over with a fresh
// archive table and bad-file registry, so that nothing opened or reported before leaks in.
#pragma once

#include <string>

// Makes `folder` the program folder, with a fresh archive table and bad-file registry, and
// makes the environment choose the build's language (DUVI_LANGUAGE set to it, the locale
// variables cleared).
void use_program_folder(const std::string& folder);
// Forgets the program folder, with a fresh archive table and bad-file registry again.
void leave_program_folder();
