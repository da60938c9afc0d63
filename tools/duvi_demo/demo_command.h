// The `duvi-demo` command in steps, so that its command line and its files up to the first
// window can be driven in-process (the fuzz target does) without a window on the desktop;
// `main` only adds the report of anything thrown.
#pragma once

#include <cstdio>
#include <string>

// What the command line asks for.
struct demo_options {
    std::string data;  // the program folder; empty: the tool's own
    std::string log_path;  // empty: standard output
    std::string frame_path;  // where F12 writes the frame
    int x = 120;  // the window's place on the screen
    int y = 90;
    bool backdrop = false;
};

// Reads the command line (argv[0] is the program's name) into `options`: -1 when the demo
// goes on, otherwise the exit status after the help or the message (0 after --help, 2 for
// wrong arguments).
int parse_demo_options(int argc, char** argv, demo_options& options);

// Everything before the first window: opens the log (`log_file`, null for standard output)
// and makes it the demo's, and sets the program folder. -1 when ready, otherwise the exit
// status after the message.
int prepare_demo(const demo_options& options, std::FILE*& log_file);

// Loads the tool resources on the current backend, opens the demo's windows and serves them
// until the window closes, then closes `log_file`.
int show_demo(const demo_options& options, std::FILE* log_file);

// The whole command.
int demo_command(int argc, char** argv);
