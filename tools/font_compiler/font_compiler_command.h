// The `font_compiler` command as a function, so that its whole command line and file handling
// can be driven in-process (the fuzz target does); `main` only adds the report of anything
// thrown.
#pragma once

// Runs `font_compiler` with the arguments of a main (argv[0] is the program's name); the
// exit status. Messages go to standard error, --help to standard output.
int font_compiler_command(int argc, char** argv);
