// The one start of SDL for the desktop backend: the hints its windows need, the video and
// timer subsystems, the end of the program when the connection to the display breaks, and
// the X protocol errors about windows that are already gone.
#pragma once

// One holder's share of SDL's video and timers (each desktop window system holds one). The first start sets the hints and starts SDL; a failed start is
// remembered, so a machine without a display is asked once. The last share given back shuts
// SDL down.
//
// When the X connection breaks, Xlib calls its I/O error handler and then ends the program;
// the default one ends it through exit(), whose clean-up would call into the dead connection
// again (destroying a window waits for an event that never comes, at full speed). Ours says
// so on standard error, marks the display lost, and ends the program with exit status 1; from
// then on the backend calls neither SDL nor X.
//
// X protocol errors arrive asynchronously, often long after the request, and Xlib's default
// handler ends the program on any of them. A request that names a window the backend has
// destroyed in the meantime (a message in flight to a menu that has just closed) is harmless:
// BadWindow and BadDrawable about such a window are traced and ignored. Every other error goes
// on to the handler that was there before (SDL's, which ends in Xlib's).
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

    // Notes an X window the backend is about to destroy: errors about it are expected from
    // then on. The last 256 are kept.
    static void note_destroyed_window(unsigned long x11_window);
    // Hands the lines about ignored X errors to the platform trace. The error handler runs on
    // whichever thread reads the X connection, so it only queues them; the window loop calls
    // this on its own thread.
    static void trace_ignored_errors();

private:
    bool m_started = false;
};
