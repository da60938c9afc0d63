// The whole run of `start`: command line, resources, output channel, data, windows, main
// loop and the end with exit code 0 or 0xBAD.
#pragma once

#include <string_view>

// Exit code of a run that bad data files stopped.
inline constexpr int exit_bad_files = 0xBAD;
// The exit code of a run that found no display to show its windows on.
inline constexpr int exit_no_display = 1;

// Runs the program with `command_line`, the text after the program name; the exit code.
int run_program(std::string_view command_line);
