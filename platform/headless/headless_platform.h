// The in-process backend: no display; message boxes print to standard error and return at
// once (its windows, with the test clock, are headless_window.h).
#pragma once

#include "platform/system_platform.h"

class headless_platform : public system_platform {
public:
    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;
    // The in-process windows with the test clock.
    window_backend_kind window_backend() const override { return window_backend_kind::in_process; }
};
