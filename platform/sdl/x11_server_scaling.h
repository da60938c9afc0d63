// Scaled windows enlarged by the X server: the window's own pixels go to a server-side pixmap
// of the window's unscaled size, and the RENDER extension draws it onto the window through a
// nearest-neighbour scaling transform. The program then makes no enlarged copy at all, and
// SDL no window surface (at scale 3 a Pokédex window's is 6.8 MB of shared memory, every page
// of it a fault, and the start window's another 3 MB).
//
// Every call is looked up at run time in the libraries SDL loaded (X11 and Xrender), as the
// shape calls are (sdl_window.cpp): the program links neither. Where one is missing, the
// server lacks RENDER 0.6 (transforms and filters), or the window is not plain 24-bit true
// colour with the program's own pixel layout, nothing is sent and the caller enlarges as it
// always did.
#pragma once

#include "platform/platform.h"

#include <X11/Xlib.h>

#include <cstdint>

// The calls, each null when it could not be found; a test may clear one to take the
// fallback. RENDER's own types are opaque here (a picture is an XID, a format a pointer).
struct x11_server_scaling_calls {
    struct transform {
        int matrix[3][3];  // 16.16 fixed point, as XTransform
    };

    // Xlib
    Pixmap (*create_pixmap)(Display*, Drawable, unsigned width, unsigned height, unsigned depth) = nullptr;
    int (*free_pixmap)(Display*, Pixmap) = nullptr;
    GC (*create_gc)(Display*, Drawable, unsigned long mask, XGCValues* values) = nullptr;
    int (*free_gc)(Display*, GC) = nullptr;
    int (*put_image)(Display*, Drawable, GC, XImage*, int src_x, int src_y, int dst_x, int dst_y, unsigned width,
                     unsigned height) = nullptr;
    Status (*init_image)(XImage*) = nullptr;
    Status (*get_window_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
    int (*flush)(Display*) = nullptr;
    // Xrender
    Bool (*query_extension)(Display*, int* event_base, int* error_base) = nullptr;
    Status (*query_version)(Display*, int* major, int* minor) = nullptr;
    const void* (*find_visual_format)(Display*, const Visual*) = nullptr;
    const void* (*find_standard_format)(Display*, int format) = nullptr;
    XID (*create_picture)(Display*, Drawable, const void* format, unsigned long mask, const void* attributes) = nullptr;
    void (*free_picture)(Display*, XID picture) = nullptr;
    void (*set_picture_transform)(Display*, XID picture, transform*) = nullptr;
    void (*set_picture_filter)(Display*, XID picture, const char* filter, int* params, int count) = nullptr;
    void (*composite)(Display*, int op, XID source, XID mask, XID destination, int src_x, int src_y, int mask_x,
                      int mask_y, int dst_x, int dst_y, unsigned width, unsigned height) = nullptr;

    // Looks every call up.
    x11_server_scaling_calls();
    bool complete() const;
    // Whether the server of `display` has RENDER 0.6 or later (asked once).
    bool server_has_render(Display* display);

private:
    int m_server_render = -1;  // not asked yet
};

// One window's share: the pixmap, its picture and the window's picture, made at the first
// present and kept until the window goes or its surface changes size.
class x11_server_scaled_window {
public:
    x11_server_scaled_window() = default;
    x11_server_scaled_window(const x11_server_scaled_window&) = delete;
    x11_server_scaled_window& operator=(const x11_server_scaled_window&) = delete;

    // Shows `r` (the surface's pixels, already cut to what can be seen) of the bottom-up
    // `width` x `height` surface `scale` times larger on the window. False when the server
    // cannot do it for this window: then it never will, and nothing was sent.
    bool present(x11_server_scaling_calls& calls, Display* display, unsigned long window, const std::uint32_t* pixels,
                 int width, int height, const platform_rect& r, int scale);
    // Shows again, from what the server keeps, all that was presented of the window (its last
    // surface, whole); false when the server keeps nothing of it.
    bool show_again(x11_server_scaling_calls& calls, Display* display);
    // Whether presents of this window go through the server (decided at its first present).
    bool in_use() const { return m_state == state::in_use; }
    // Frees what the server holds for the window; before the window itself goes.
    void release(x11_server_scaling_calls& calls, Display* display);

private:
    enum class state { untried, in_use, refused };
    bool start(x11_server_scaling_calls& calls, Display* display, unsigned long window);
    bool make_source(x11_server_scaling_calls& calls, Display* display, unsigned long window, int width, int height,
                     int scale);
    void free_source(x11_server_scaling_calls& calls, Display* display);

    state m_state = state::untried;
    const void* m_window_format = nullptr;
    const void* m_source_format = nullptr;
    GC m_gc = nullptr;
    XID m_window_picture = 0;
    Pixmap m_pixmap = 0;
    XID m_source_picture = 0;
    XImage m_image{};  // describes the surface presented last
    int m_width = 0;  // the pixmap's, the surface's size
    int m_height = 0;
    int m_scale = 0;
    platform_rect m_covered{};  // what the pixmap holds, in the surface's pixels
};
