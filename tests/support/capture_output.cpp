// The capturing output channel of the tests.
#include "tests/support/capture_output.h"

namespace {

// Formats once and adds the same bytes to the text of its kind and to `all`, which keeps the order
// across kinds. A result of 0 or less adds nothing but is still returned to the caller.
int append(std::string& kind, std::string& all, const char* format, va_list args) {
    message_buffer buffer;
    int n = format_message(buffer, format, args);
    if (n > 0) {
        kind.append(buffer, static_cast<std::size_t>(n));
        all.append(buffer, static_cast<std::size_t>(n));
    }
    return n;
}

}  // namespace

// The old channel is saved before `output` is replaced, so captures can be nested, provided they
// end in reverse order.
capture_output::capture_output() : m_previous(output) { output = this; }

capture_output::~capture_output() { output = m_previous; }

int capture_output::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = append(printed, all, format, args);
    va_end(args);
    return n;
}

int capture_output::print_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = append(errors, all, format, args);
    va_end(args);
    return n;
}

int capture_output::print_info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = append(infos, all, format, args);
    va_end(args);
    return n;
}
