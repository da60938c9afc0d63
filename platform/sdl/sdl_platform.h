// The desktop backend on SDL2.
#pragma once

#include "platform/posix/posix_platform.h"
#include "platform/sdl/sdl_video.h"

class sdl_platform : public posix_platform {
public:
    void message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;

protected:
    // Starts SDL's video on first use; false (and no further attempts) without a display.
    bool ensure_video() { return m_video.start(); }

private:
    sdl_video m_video;
};
