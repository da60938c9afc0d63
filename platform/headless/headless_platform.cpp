// In-process backend for tests and automation.
#include "platform/headless/headless_platform.h"

#include <cstdio>

void headless_platform::message_box(const std::string& text, const std::string& caption, message_box_icon) {
    // Nobody can close a box here: show what it would say and return at once.
    std::string shown = "[" + caption + "] " + text;
    if (shown.empty() || shown.back() != '\n')
        shown += '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fflush(stderr);
}
