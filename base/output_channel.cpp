// The global output channel and the shared message formatting.
#include "base/output_channel.h"

#include "base/error_box_output.h"

#include <cstdio>

int format_message(message_buffer& buffer, const char* format, va_list args) {
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    // A longer text is cut and marked, as the message boxes do: dropping it whole would
    // hide exactly the messages that name a long path.
    if (n > output_message_limit) {
        n = output_message_limit;
        buffer[n - 1] = buffer[n - 2] = buffer[n - 3] = '.';
    }
    return n;
}

namespace {

// Constant-initialised, like `output` itself: both are valid before any other static object
// of the program is constructed, so even a constructor that prints has a target.
constinit error_box_output static_default_channel;

}  // namespace

output_channel& default_output_channel() { return static_default_channel; }

constinit output_channel* output = &static_default_channel;
