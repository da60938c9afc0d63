// The run settings: filled from the command line before anything else runs, read-only after.
#pragma once

// Which output channel start-up creates; any other value means error boxes.
enum output_mode_value : int {
    OUTPUT_MODE_CONSOLE = 0,
    OUTPUT_MODE_TESTER_CONSOLE = 1,
    OUTPUT_MODE_MESSAGE_BOXES = 2,
    OUTPUT_MODE_ERROR_BOXES = 3,
    OUTPUT_MODE_LOG_FILE = 4,
};

struct run_settings {
    int output_mode = OUTPUT_MODE_ERROR_BOXES;
    bool verbose = false;           // trace lines of the reader, the Dex parser and the toolkit
    bool ignore_bad_files = false;  // bad files do not stop the program
    bool check_all_files = false;   // the data-file check at start
};

extern run_settings settings;
