// Where the platform layer's trace lines go.
#include "platform/platform_trace.h"

#include <cstdarg>
#include <cstdio>

namespace {

platform_trace_sink current_sink = nullptr;

}  // namespace

void set_platform_trace_sink(platform_trace_sink sink) { current_sink = sink; }

void platform_trace(const char* format, ...) {
    if (!current_sink)
        return;
    // One byte is for the terminator, which leaves 1000 characters. For longer text vsnprintf
    // still returns the full length, so only a negative result, a formatting failure, drops the
    // line.
    char line[1001];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n >= 0)
        current_sink(line);
}
