// The in-process backend: no display; message boxes print to standard error and return at
// once, and waiting for input returns at once (tests drive their own clock).
#pragma once

#include "platform/posix/posix_platform.h"

class headless_platform : public posix_platform {
public:
    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;
    void wait_for_input(int timeout_ms) override;
    void pump_events() override;
};
