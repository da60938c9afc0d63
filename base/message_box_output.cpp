// Message-box channels: every error or important message is one modal box.
#include "base/message_box_output.h"

#include "base/api_error.h"
#include "base/charset.h"
#include "platform/platform.h"

#include <cstdio>
#include <string>

namespace {

// A box shows at most the 1000 characters of the buffer; a longer text is cut and ends in
// "..." so that the user still sees that something went wrong and how it began.
DUVI_VPRINTF(3) int show_box(const char* caption, message_box_icon icon, const char* format, va_list args) {
    message_buffer buffer;
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0)
        return n;
    if (n > output_message_limit) {
        n = output_message_limit;
        buffer[n - 1] = buffer[n - 2] = buffer[n - 3] = '.';
    }
    the_platform().message_box(charset_to_utf8(std::string_view(buffer, static_cast<std::size_t>(n))),
                               charset_to_utf8(caption), icon);
    return n;
}

}  // namespace

int message_box_output::print_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = show_box("!!!", message_box_icon::error, format, args);
    va_end(args);
    return n;
}

int message_box_output::print_info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = show_box("Tester Info", message_box_icon::information, format, args);
    va_end(args);
    return n;
}

void message_box_output::report_api_error() { print_api_error(*this); }
