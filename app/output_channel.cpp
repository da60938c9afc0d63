// The global output channel and the shared message formatting.
#include "app/output_channel.h"

#include "app/error_box_output.h"

#include <cstdio>

int format_message(message_buffer& buffer, const char* format, va_list args) {
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    // vsnprintf returns the length the whole text needs, so an overlong message is dropped whole,
    // not cut.
    if (n > output_message_limit) {
        buffer[0] = '\0';
        return -1;
    }
    return n;
}

output_channel& default_output_channel() {
    // Built on the first call, which may come from the initializer of `output` below.
    static error_box_output channel;
    return channel;
}

output_channel* output = &default_output_channel();
