// The `skinview` command in two steps, so that its command line and the building of a window
// from the skin archives can be driven in-process on the headless backend (the fuzz target
// does) without a window on the desktop; `main` only adds the report of anything thrown.
#pragma once

#include <string>

// What the command line asks for.
struct skinview_options {
    int file = 0;  // the UI archive, 1 to 8
    int part = 0;  // the window template
    std::string png_path;  // empty: the window opens on the desktop
    int region = -1;  // the region part; -1: region `part` when it exists
    bool no_region = false;
    int min_w = 0;
    int min_h = 0;
};

// Reads the command line (argv[0] is the program's name) into `options`: -1 when the viewer
// goes on, otherwise the exit status after the help or the message (0 after --help, 2 for
// wrong arguments). -v turns the settings' verbose trace on.
int parse_skinview_options(int argc, char** argv, skinview_options& options);

// The application icons and the cursor table of the viewer's windows, made on the current
// backend (once per backend: every call adds cursors).
void load_skinview_resources();

// Builds the window template on the current backend, shapes and shows it, then writes the
// PNG (with `png_path`; needs the headless backend) or serves the desktop window until it
// closes; the exit status. Messages go to the output channel and standard error; the window
// is gone when it returns.
int show_skinview(const skinview_options& options);

// The whole command: the options, the headless backend for --png, an output channel on
// standard output (verbose with -v), the resources, the window.
int skinview_command(int argc, char** argv);
