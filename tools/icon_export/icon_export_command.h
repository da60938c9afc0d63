// The `icon_export` command as a function, so that its command line and its writes can be
// driven in-process (the fuzz target does).
#pragma once

// Runs `icon_export` with the arguments of a main (argv[0] is the program's name); the exit
// status. Messages go to standard error, --help to standard output.
int icon_export_command(int argc, char** argv);
