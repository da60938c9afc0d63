// The one start of SDL for the desktop backend: the hints its windows need, the video and
// timer subsystems, and the end of the program when the connection to the display breaks.
#pragma once

// One holder's share of SDL's video and timers (the system half and the window half of the
// backend each hold one). The first start sets the hints and starts SDL; a failed start is
// remembered, so a machine without a display is asked once. The last share given back shuts
// SDL down.
//
// When the X connection breaks, Xlib calls its I/O error handler and then ends the program;
// the default one ends it through exit(), whose clean-up would call into the dead connection
// again (destroying a window waits for an event that never comes, at full speed). Ours says
// so on standard error, marks the display lost, and ends the program with exit status 1; from
// then on the backend calls neither SDL nor X.
class sdl_video {
public:
    sdl_video() = default;
    ~sdl_video();
    sdl_video(const sdl_video&) = delete;
    sdl_video& operator=(const sdl_video&) = delete;

    // True when SDL's video runs for this holder, started now or before.
    bool start();
    // True while this holder may call SDL: started, and the display still there.
    bool live() const { return m_started && !display_lost(); }

    static bool display_lost();

private:
    bool m_started = false;
};
