// Switching the program folder in tests: the archive reader then starts over with a fresh
// archive table and bad-file registry, so that nothing opened or reported before leaks in.
#pragma once

#include <string>

// Makes `folder` the program folder, with a fresh archive table and bad-file registry, and
// clears the environment's language choice (DUVI_LANGUAGE and the locale variables).
void use_program_folder(const std::string& folder);
// Forgets the program folder, with a fresh archive table and bad-file registry again.
void leave_program_folder();
