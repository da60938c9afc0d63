// The built program's own data for tests that check the real Dex and language module: the
// program folder that DUVI_PROGRAM_DIR names, loaded once a suite.
#pragma once

// For a suite's SetUpTestSuite: makes that folder the program folder and starts the Dex and
// the language module, silently. True when all of it is there (with `needs_skin`, the skin's
// window archive too); false when DUVI_PROGRAM_DIR is unset or the folder lacks any of it.
bool load_real_program_data(bool needs_skin = false);
// For TearDownTestSuite: forgets the Dex, the language module and the program folder.
void unload_real_program_data();
