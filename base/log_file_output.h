// The log-file channel: every kind of text appended to "log.log" in the program folder,
// between a start and a closing banner. Text is written in whole lines, each batch of them
// in one write, so that two runs appending to one file never mix inside a line.
#pragma once

#include "base/output_channel.h"

#include <cstdio>
#include <string>

class log_file_output : public output_channel {
public:
    log_file_output() = default;
    ~log_file_output() override;
    log_file_output(const log_file_output&) = delete;
    log_file_output& operator=(const log_file_output&) = delete;

    // Opens the file and writes the start banner; false when it is already open (or the
    // program folder is unknown). A file that cannot be created is tried again by the next
    // print_error or print_info. That the log cannot be written (a read-only folder or file,
    // a full disk, no regular file) is said once a run on standard error.
    bool open() override;
    // Writes the closing banner and closes the file; false when no file is open.
    bool close() override;
    int print(const char* format, ...) override DUVI_PRINTF(2);
    int print_error(const char* format, ...) override DUVI_PRINTF(2);
    int print_info(const char* format, ...) override DUVI_PRINTF(2);
    void report_api_error() override;

private:
    int append(const char* format, va_list args) DUVI_VPRINTF(2);
    bool write_pending(bool whole);
    void cannot_write(const std::string& reason);

    std::FILE* m_file = nullptr;  // null while no file is open (also when it could not be made)
    bool m_reported = false;      // whether standard error was told that the log fails
    // Text after the last line break written: a line printed in pieces is written once it
    // is whole, so runs that share the file interleave only between lines.
    std::string m_pending;
};
