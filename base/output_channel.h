// The one diagnostic sink of the program and the classes that decide where its text goes.
#pragma once

#include <cstdarg>

// MinGW's printf check is the Microsoft library's, which lacks %zu; the program formats with
// MinGW's own C99 printf, so GCC checks against that.
#if defined(__MINGW32__) && !defined(__clang__)
#define DUVI_PRINTF_KIND gnu_printf
#else
#define DUVI_PRINTF_KIND printf
#endif
#define DUVI_PRINTF(fmt_index) __attribute__((format(DUVI_PRINTF_KIND, fmt_index, fmt_index + 1)))
// The same for functions that take the arguments as a va_list.
#define DUVI_VPRINTF(fmt_index) __attribute__((format(DUVI_PRINTF_KIND, fmt_index, 0)))

// Longest formatted message, in characters; every channel cuts a longer message to it and
// ends it in "..." (and the line break the whole message ended in, if it did).
inline constexpr int output_message_limit = 1000;

class output_channel {
public:
    virtual ~output_channel() = default;
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual int print(const char* format, ...) DUVI_PRINTF(2) = 0;
    virtual int print_error(const char* format, ...) DUVI_PRINTF(2) = 0;
    virtual int print_info(const char* format, ...) DUVI_PRINTF(2) = 0;
    virtual void wait_enter(const char* prompt) {}
    virtual bool key_pressed() { return true; }
    virtual void report_api_error() = 0;
};

// Never null: points at a static error-box channel until start-up installs the chosen one.
extern output_channel* output;
output_channel& default_output_channel();

// A formatted message: up to 1000 characters and the terminating NUL.
using message_buffer = char[output_message_limit + 1];

// Formats into the buffer; the result is the length kept, at most output_message_limit (a
// longer text is cut and ends in "...", then "\n" when the whole text did), or -1 when the
// format itself failed.
int format_message(message_buffer& buffer, const char* format, va_list args) DUVI_VPRINTF(2);

// Trace lines of the subsystems are printed only when `settings.verbose` is set.
#define DUVI_TRACE(...)                    \
    do {                                   \
        if (settings.verbose)              \
            output->print(__VA_ARGS__);    \
    } while (0)
