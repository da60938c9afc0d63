// Trace lines of the platform layer. The layer lies below the program's output channel and
// cannot print there itself, so the code that owns the channel says where the lines go.
#pragma once

// Receives one line (no line break) on the thread that runs the window loop.
using platform_trace_sink = void (*)(const char* line);

// Null (the default) drops the lines.
void set_platform_trace_sink(platform_trace_sink sink);

// Formats one line, cut at 1000 characters, and hands it to the sink. Only from the thread
// that runs the window loop; other threads queue their lines for it.
void platform_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
