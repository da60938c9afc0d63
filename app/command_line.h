// The command-line parser: fills the run settings from the text after the program name.
#pragma once

#include "base/settings.h"

#include <string>
#include <string_view>

// Longest command line looked at; the scan also stops at the first NUL or the text's end.
inline constexpr std::size_t command_line_limit = 16777215;

// The switches: "-v" verbose (and the console channel unless the log file was chosen before
// it), "-f" ignore bad files, "-ok" check every data file, "-c" followed by d, t, m, e or f
// the output channel. Letters after one "-" combine ("-fv"); inside double quotes a "-"
// starts no switch; a backslash makes the next character plain text.
void parse_command_line(std::string_view text, run_settings& into);

// The command line as one text, as the system hands it to a program on the original
// platform: arguments joined by spaces, an argument with a space, a tab or a double quote
// (or an empty one) in double quotes, with its quotes and the backslashes before them escaped
// and its trailing backslashes after the closing quote. Scanning the result gives the
// switches of the arguments, whatever the other arguments hold.
std::string join_arguments(int argc, const char* const* argv);
