// In-process backend for tests and automation.
#include "platform/headless/headless_platform.h"

#include <cstdio>

void headless_platform::message_box(const std::string& text, const std::string& caption, message_box_icon) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

void headless_platform::wait_for_input(int) {}

void headless_platform::pump_events() {}
