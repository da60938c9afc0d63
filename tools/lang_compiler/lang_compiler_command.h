// The `lang_compiler` command as a function, so that its whole command line can be driven
// in-process (the fuzz target does); `main` only adds the report of anything thrown.
#pragma once

// Runs the command with the arguments of a main (argv[0] is the program's name); the exit
// status. Messages go to standard error.
int lang_compiler_command(int argc, char** argv);
