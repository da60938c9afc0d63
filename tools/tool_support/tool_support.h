// What every command-line tool shares at its edges: a main that reports instead of aborting,
// numbers read with their ranges, files read only when they are regular files, and a check
// that standard output really took what was written to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Runs a tool's body. A filesystem or stream exception, or running out of memory, is reported
// on standard error as "tool: path: reason" (or "tool: reason") and ends with status 1.
int run_tool(const char* tool, const std::function<int()>& body);

// The whole of `text` as a decimal number within [min, max]: no sign other than a leading
// "-", no spaces, no NUL, no overflow.
bool parse_number(const std::string& text, long long min, long long max, long long& value);

// Reads a regular file of at most `limit` bytes; false with "path: reason" in `reason`
// otherwise (a folder, a pipe, a device, a missing or unreadable file, a name too long).
bool read_regular_file(const std::string& path, std::string& data, std::string& reason,
                       std::uintmax_t limit = 256u << 20);

// Flushes standard output; false after a message "tool: standard output: reason" on
// standard error when anything written to it was lost (a full disk, a closed pipe).
// Writes `text` to standard output and keeps the reason of the first failed write, which a
// later flush can no longer tell.
void write_standard_output(const std::string& text);
bool finish_standard_output(const char* tool);
