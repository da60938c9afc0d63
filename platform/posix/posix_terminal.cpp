// Terminal state for the console, and its restoration on every way out of the program.
#include "platform/posix/posix_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace {

// Kept in plain globals: the signal handler must reach them without locks or allocation.
struct terminal_state {
    // While true, saved holds the settings to put back; while false, saved must not be used.
    bool key_mode = false;
    termios saved{};
    // -1 means there is nothing to restore; otherwise this is the descriptor that gets the reset
    // sequence.
    int colour_descriptor = -1;
    int title_descriptor = -1;
    bool hooks_installed = false;
};
terminal_state state;

template <std::size_t size>
void write_sequence(int descriptor, const char (&sequence)[size]) {
    // The array size includes the literal's terminator, which must not be sent: "\x1b[0m" has size
    // 5 and 4 bytes go out.
    posix_terminal::write_all(descriptor, sequence, size - 1);
}

// Async-signal-safe: only write() and tcsetattr().
void restore_everything() {
    // Each part clears its mark once it is done, so a later call, such as the one at exit after
    // console_free, does not repeat it.
    if (state.colour_descriptor >= 0) {
        write_sequence(state.colour_descriptor, "\x1b[0m");
        state.colour_descriptor = -1;
    }
    if (state.title_descriptor >= 0) {
        write_sequence(state.title_descriptor, "\x1b[23;0t");
        state.title_descriptor = -1;
    }
    if (state.key_mode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &state.saved);
        state.key_mode = false;
    }
}

void on_signal(int number) {
    restore_everything();
    // With the default action back in place the signal is raised again, so the parent process sees
    // the program end by that signal and not by a normal exit.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void install_hooks() {
    if (state.hooks_installed)
        return;
    state.hooks_installed = true;
    std::atexit(restore_everything);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction current {};
        // Only signals still at their default are taken over; a SIGHUP ignored under nohup stays
        // ignored.
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(number, on_signal);
    }
}

}  // namespace

bool posix_terminal::write_all(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        // A write may take only part of the data, so the loop goes on with the rest; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(descriptor, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int posix_terminal::output_descriptor() {
    return is_terminal(STDOUT_FILENO) ? STDOUT_FILENO : STDERR_FILENO;
}

bool posix_terminal::is_terminal(int descriptor) { return descriptor >= 0 && isatty(descriptor) == 1; }

bool posix_terminal::in_foreground(int descriptor) {
    // Anything that is not a terminal counts as foreground, because job control does not stop
    // reads from pipes and files.
    return !is_terminal(descriptor) || tcgetpgrp(descriptor) == getpgrp();
}

void posix_terminal::enter_key_mode() {
    if (state.key_mode || !is_terminal(STDIN_FILENO) || !in_foreground(STDIN_FILENO))
        return;
    termios raw{};
    if (tcgetattr(STDIN_FILENO, &state.saved) != 0)
        return;
    install_hooks();
    raw = state.saved;
    // Without ICANON bytes arrive before Enter is pressed, and without ECHO they are not shown.
    // ISIG is left alone, so Ctrl-C can still raise SIGINT.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With VMIN and VTIME both 0, read returns at once even when no byte is waiting.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0)
        state.key_mode = true;
}

void posix_terminal::leave_key_mode() {
    if (!state.key_mode)
        return;
    tcsetattr(STDIN_FILENO, TCSANOW, &state.saved);
    state.key_mode = false;
}

bool posix_terminal::in_key_mode() const { return state.key_mode; }

std::string posix_terminal::colour_sequence(int attribute) {
    // The reset selects the terminal's own default colours, which need not be light grey on black.
    if (attribute == 0x07)
        return "\x1b[0m";
    // The console's colour bits are blue 1, green 2, red 4; the terminal's red 1, green 2, blue 4.
    auto terminal_colour = [](int bits) { return ((bits & 1) << 2) | (bits & 2) | ((bits & 4) >> 2); };
    int foreground = attribute & 0x0F, background = (attribute >> 4) & 0x0F;
    // For 0x1E the foreground is 14: the bright bit gives 90 and bits 6 turn into 3, so 93. The
    // background 1 turns into 4, so 44, and the result is ESC [0;93;44m.
    int fg = ((foreground & 8) ? 90 : 30) + terminal_colour(foreground & 7);
    int bg = ((background & 8) ? 100 : 40) + terminal_colour(background & 7);
    return "\x1b[0;" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

void posix_terminal::note_colours(int descriptor) {
    install_hooks();
    state.colour_descriptor = descriptor;
}

void posix_terminal::note_title(int descriptor) {
    install_hooks();
    state.title_descriptor = descriptor;
}

void posix_terminal::restore_output() {
    bool keys = state.key_mode;
    // Hiding the flag makes restore_everything skip the key settings, so only colours and title
    // are reset here.
    state.key_mode = false;
    restore_everything();
    state.key_mode = keys;
}
