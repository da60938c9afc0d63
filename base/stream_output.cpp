// The command-line tools' channel: one C stream for every kind of text.
#include "base/stream_output.h"

#include "base/api_error.h"

// Formats each message into a local buffer and writes the kept characters to one C stream, which
// it neither flushes nor closes. Errors and important messages go straight to write(), while
// ordinary lines return 0 unless the constructor enabled them. Empty or failed formatting writes
// nothing.
int stream_output::write(const char* format, va_list args) {
    message_buffer buffer;
    int n = format_message(buffer, format, args);
    if (n > 0)
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), m_stream);
    return n;
}

int stream_output::print(const char* format, ...) {
    if (!m_show_print)
        return 0;
    va_list args;
    va_start(args, format);
    int n = write(format, args);
    va_end(args);
    return n;
}

int stream_output::print_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = write(format, args);
    va_end(args);
    return n;
}

int stream_output::print_info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = write(format, args);
    va_end(args);
    return n;
}

void stream_output::report_api_error() { print_api_error(*this); }
