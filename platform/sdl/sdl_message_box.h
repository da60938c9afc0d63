// SDL's message box, which SDL shows through a child process and waits for: while it is shown,
// SIGINT and SIGTERM end the box's processes and make SDL's quit request, so that the program
// goes on to its own end with that end's exit code, and a killed program takes its box along.
#pragma once

#include <SDL.h>

#include <string>

// True when the box was shown (or a termination signal ended it); false when SDL could not
// show one.
bool show_message_box_ending_on_signals(Uint32 flags, const std::string& caption, const std::string& text);
