// The run settings: filled from the command line before anything else runs, read-only after.
#pragma once

struct run_settings {
    int output_mode = 3;  // 0 console, 1 tester console, 2 message boxes, 3 error boxes, 4 log file
    bool verbose = false;
    bool ignore_bad_files = false;
    bool check_all_files = false;
};

extern run_settings settings;
