// The `list-demo` command in steps, so that its command line and its archives up to the first
// window can be driven in-process (the fuzz target does) without a window on the desktop;
// `main` only adds the report of anything thrown.
#pragma once

#include <cstdio>
#include <string>

// What the command line asks for.
struct list_demo_options {
    std::string data;  // the program folder; empty: "app" beside the tool's folder
    std::string log_path;  // empty: standard output
};

// Reads the command line (argv[0] is the program's name) into `options`: -1 when the demo
// goes on, otherwise the exit status after the help or the message (0 after --help, 2 for
// wrong arguments).
int parse_list_demo_options(int argc, char** argv, list_demo_options& options);

// Everything before the window: opens the journal (`log`, standard output without --log),
// sets the program folder, loads its Dex into the process's tables and starts its language
// module. -1 when ready, otherwise the exit status after the message.
int prepare_list_demo(const list_demo_options& options, std::FILE*& log);

// Opens the Pokédex window (the skin elements installed) and serves it until it closes,
// then closes `log` unless it is standard output.
int show_list_demo(std::FILE* log);

// The whole command.
int list_demo_command(int argc, char** argv);
