// The global output channel and the shared message formatting.
#include "base/output_channel.h"

#include "base/error_box_output.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Whether the whole formatted text (`length` characters) ends in a line break. Almost every
// message has it as the format's last character; otherwise the text is formatted once more
// in full, which only a message longer than the limit ever costs.
bool ends_in_line_end(const char* format, va_list args, int length) {
    const std::size_t format_length = std::strlen(format);
    if (format_length > 0 && format[format_length - 1] == '\n')
        return true;
    std::unique_ptr<char[]> whole(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
    if (!whole || std::vsnprintf(whole.get(), static_cast<std::size_t>(length) + 1, format, args) != length)
        return false;
    return whole[static_cast<std::size_t>(length) - 1] == '\n';
}

}  // namespace

int format_message(message_buffer& buffer, const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    // A longer text is cut and marked, as the message boxes do: dropping it whole would
    // hide exactly the messages that name a long path. The cut keeps the text's line end,
    // or the next message would carry on in the same line.
    if (n > output_message_limit) {
        const bool line_end = ends_in_line_end(format, again, n);
        n = output_message_limit;
        char* mark = buffer + n - (line_end ? 4 : 3);
        mark[0] = mark[1] = mark[2] = '.';
        if (line_end)
            mark[3] = '\n';
    }
    va_end(again);
    return n;
}

namespace {

// Constant-initialised, like `output` itself: both are valid before any other static object
// of the program is constructed, so even a constructor that prints has a target.
constinit error_box_output static_default_channel;

}  // namespace

output_channel& default_output_channel() { return static_default_channel; }

constinit output_channel* output = &static_default_channel;
