// The terminal behind the console: colours, title, and the key mode that lets the console
// see single key presses. Whatever it changes is put back when the console is freed, at exit
// and on the usual termination signals, so the user's terminal is never left broken.
#pragma once

#include <cstddef>
#include <string>

class posix_terminal {
public:
    // The descriptor console text goes to: standard output when it is a terminal, else
    // standard error (a terminal or not).
    static int output_descriptor();
    static bool is_terminal(int descriptor);
    // False for a terminal that belongs to another process group: touching it from the
    // background would stop the program (SIGTTIN, SIGTTOU).
    static bool in_foreground(int descriptor);
    // Writes every byte, riding over interrupted and partial writes; safe in a signal handler.
    static bool write_all(int descriptor, const char* data, std::size_t size);

    // Turns off line buffering and echo on standard input when it is a terminal.
    void enter_key_mode();
    void leave_key_mode();
    bool in_key_mode() const;

    // The escape sequence that selects a console attribute's colours.
    static std::string colour_sequence(int attribute);
    // Records that colours or the title were changed on `descriptor`, so they are reset later.
    void note_colours(int descriptor);
    void note_title(int descriptor);
    // Puts colours and title back (when they were changed).
    void restore_output();
};
