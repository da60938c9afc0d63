// The command-line scanner: one pass, one character at a time, over the single
// command-line text the program is handed.
#include "app/command_line.h"

namespace {

enum scan_state { OUTSIDE, AFTER_DASH, AFTER_LETTER };

}  // namespace

void parse_command_line(std::string_view text, run_settings& into) {
    scan_state state = OUTSIDE;
    char letter = 0;  // 'c' or 'o' in AFTER_LETTER
    bool quoted = false;
    bool escaped = false;
    std::size_t length = text.size() < command_line_limit ? text.size() : command_line_limit;
    for (std::size_t i = 0;; ++i) {
        // Past the text or the limit the scan sees the terminating NUL.
        char c = i < length ? text[i] : '\0';
        if (c == '\0')
            break;
        if (!escaped) {
            if (state == AFTER_LETTER) {
                if (letter == 'c') {
                    switch (c) {
                    case 'd': into.output_mode = OUTPUT_MODE_CONSOLE; break;
                    case 't': into.output_mode = OUTPUT_MODE_TESTER_CONSOLE; break;
                    case 'm': into.output_mode = OUTPUT_MODE_MESSAGE_BOXES; break;
                    case 'e': into.output_mode = OUTPUT_MODE_ERROR_BOXES; break;
                    case 'f': into.output_mode = OUTPUT_MODE_LOG_FILE; break;
                    default: break;
                    }
                } else if (c == 'k') {
                    into.check_all_files = true;
                }
                state = OUTSIDE;
            } else if (state == AFTER_DASH) {
                if (c == 'c' || c == 'o') {
                    state = AFTER_LETTER;
                    letter = c;
                } else if (c == 'f') {
                    into.ignore_bad_files = true;
                } else if (c == 'v') {
                    into.verbose = true;
                    if (into.output_mode != OUTPUT_MODE_LOG_FILE)
                        into.output_mode = OUTPUT_MODE_CONSOLE;
                } else {
                    state = OUTSIDE;
                }
            }
            // The general rules see the same character after the switch rules.
            if (c == ' ' && !quoted)
                state = OUTSIDE;
            else if (c == '"')
                quoted = !quoted;
            else if (c == '-' && !quoted)
                state = AFTER_DASH;
        }
        escaped = c == '\\';
    }
}

std::string join_arguments(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i] ? argv[i] : "";
        if (i > 1)
            line += ' ';
        if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) {
            line += argument;
            continue;
        }
        line += '"';
        std::size_t backslashes = 0;
        for (char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            if (c == '"')
                line.append(2 * backslashes + 1, '\\');
            else
                line.append(backslashes, '\\');
            backslashes = 0;
            line += c;
        }
        // Backslashes at the end go after the closing quote: before it they would escape it
        // for the scanner, which would then read every later switch as quoted text. Outside
        // the quotes they escape only the separating space.
        line += '"';
        line.append(backslashes, '\\');
    }
    return line;
}
