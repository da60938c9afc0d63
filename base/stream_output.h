// A channel for the command-line tools: every kind of text goes to one C stream, with
// `print` lines only when verbose.
#pragma once

#include "base/output_channel.h"

#include <cstdio>

class stream_output : public output_channel {
public:
    explicit stream_output(std::FILE* stream, bool show_print = false) : m_stream(stream), m_show_print(show_print) {}
    bool open() override { return true; }
    bool close() override { return true; }
    int print(const char* format, ...) override DUVI_PRINTF(2);
    int print_error(const char* format, ...) override DUVI_PRINTF(2);
    int print_info(const char* format, ...) override DUVI_PRINTF(2);
    void report_api_error() override;

private:
    int write(const char* format, va_list args) DUVI_VPRINTF(2);
    std::FILE* m_stream;
    bool m_show_print;
};
