// The `dexdump` command as a function, so that its whole command line can be driven
// in-process (the fuzz target does); `main` only adds the report of anything thrown.
#pragma once

// Runs `dexdump` with the arguments of a main (argv[0] is the program's name); the exit
// status. Records go to standard output, messages (and with --verbose the loader's log) to
// standard error. It loads into the process's Dex tables and sets the program folder when
// --dir is given.
int dexdump_command(int argc, char** argv);
