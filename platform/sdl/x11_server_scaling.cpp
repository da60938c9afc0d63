// Scaled windows enlarged by the X server through RENDER.
#include "platform/sdl/x11_server_scaling.h"

#include "platform/window_support.h"

#include <dlfcn.h>

namespace {

// From RENDER's protocol: the operator that replaces the destination, and the standard
// format of 24-bit true colour without alpha (PictStandardRGB24).
constexpr int op_src = 1;
constexpr int standard_rgb24 = 1;
// The largest enlarged window the server draws: the transform's 1 / scale is rounded to 16
// bits (at scale 3 by 5.1e-6 per pixel), and across 8192 pixels the sampling point moves by
// 0.04 pixel, well inside the margin of 1 / (2 scale) that keeps it in the right source
// pixel. Far beyond the largest screens; X's own coordinates end at 32767.
constexpr int enlarged_max = 8192;

template <typename F>
void look_up(void* library, const char* name, F& to) {
    to = library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

bool host_is_little_endian() {
    const std::uint32_t one = 1;
    return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

}  // namespace

x11_server_scaling_calls::x11_server_scaling_calls() {
    // SDL loaded both already; these only find them.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
    look_up(x11, "XCreatePixmap", create_pixmap);
    look_up(x11, "XFreePixmap", free_pixmap);
    look_up(x11, "XCreateGC", create_gc);
    look_up(x11, "XFreeGC", free_gc);
    look_up(x11, "XPutImage", put_image);
    look_up(x11, "XInitImage", init_image);
    look_up(x11, "XGetWindowAttributes", get_window_attributes);
    look_up(x11, "XFlush", flush);
    void* render = dlopen("libXrender.so.1", RTLD_LAZY);
    look_up(render, "XRenderQueryExtension", query_extension);
    look_up(render, "XRenderQueryVersion", query_version);
    look_up(render, "XRenderFindVisualFormat", find_visual_format);
    look_up(render, "XRenderFindStandardFormat", find_standard_format);
    look_up(render, "XRenderCreatePicture", create_picture);
    look_up(render, "XRenderFreePicture", free_picture);
    look_up(render, "XRenderSetPictureTransform", set_picture_transform);
    look_up(render, "XRenderSetPictureFilter", set_picture_filter);
    look_up(render, "XRenderComposite", composite);
}

bool x11_server_scaling_calls::complete() const {
    return create_pixmap && free_pixmap && create_gc && free_gc && put_image && init_image && get_window_attributes &&
           flush && query_extension && query_version && find_visual_format && find_standard_format && create_picture &&
           free_picture && set_picture_transform && set_picture_filter && composite;
}

bool x11_server_scaling_calls::server_has_render(Display* display) {
    if (m_server_render < 0) {
        int event_base = 0, error_base = 0, major = 0, minor = 0;
        // Transforms and filters came with 0.6.
        m_server_render = complete() && query_extension(display, &event_base, &error_base) &&
                                  query_version(display, &major, &minor) && (major > 0 || minor >= 6)
                              ? 1
                              : 0;
    }
    return m_server_render == 1;
}

bool x11_server_scaled_window::start(x11_server_scaling_calls& calls, Display* display, unsigned long window) {
    if (!calls.server_has_render(display))
        return false;
    XWindowAttributes attributes{};
    if (!calls.get_window_attributes(display, window, &attributes) || !attributes.visual)
        return false;
    // The surface's pixels (0x00RRGGBB) go up as they are: only a window of 24-bit true
    // colour in that layout takes them without a conversion of ours.
    const Visual& v = *attributes.visual;
    if (attributes.depth != 24 || v.red_mask != 0xFF0000u || v.green_mask != 0xFF00u || v.blue_mask != 0xFFu)
        return false;
    m_window_format = calls.find_visual_format(display, attributes.visual);
    m_source_format = calls.find_standard_format(display, standard_rgb24);
    if (!m_window_format || !m_source_format)
        return false;
    m_window_picture = calls.create_picture(display, window, m_window_format, 0, nullptr);
    return m_window_picture != 0;
}

bool x11_server_scaled_window::make_source(x11_server_scaling_calls& calls, Display* display, unsigned long window,
                                           int width, int height, int scale) {
    m_pixmap = calls.create_pixmap(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height), 24);
    if (!m_pixmap)
        return false;
    if (!m_gc)
        m_gc = calls.create_gc(display, m_pixmap, 0, nullptr);
    m_source_picture = calls.create_picture(display, m_pixmap, m_source_format, 0, nullptr);
    if (!m_gc || !m_source_picture) {
        free_source(calls, display);
        return false;
    }
    // The transform maps the window's pixels to the pixmap's: the centre of window pixel
    // (X, Y) falls at ((X + 0.5) / scale, (Y + 0.5) / scale), inside source pixel
    // (X / scale, Y / scale) (see enlarged_max for the rounding), so the nearest filter picks
    // exactly the pixel that the program's own enlarging repeats there.
    const int one = 1 << 16;
    x11_server_scaling_calls::transform t{{{one / scale, 0, 0}, {0, one / scale, 0}, {0, 0, one}}};
    calls.set_picture_transform(display, m_source_picture, &t);
    calls.set_picture_filter(display, m_source_picture, "nearest", nullptr, 0);
    m_width = width;
    m_height = height;
    m_scale = scale;
    return true;
}

void x11_server_scaled_window::free_source(x11_server_scaling_calls& calls, Display* display) {
    if (m_source_picture)
        calls.free_picture(display, m_source_picture);
    if (m_pixmap)
        calls.free_pixmap(display, m_pixmap);
    m_source_picture = 0;
    m_pixmap = 0;
    m_width = m_height = m_scale = 0;
    m_covered = {};
}

bool x11_server_scaled_window::present(x11_server_scaling_calls& calls, Display* display, unsigned long window,
                                       const std::uint32_t* pixels, int width, int height, const platform_rect& r,
                                       int scale) {
    if (m_state == state::refused)
        return false;
    // A surface too large for the transform's precision at this scale goes the caller's way.
    if (!display || !window || scale < 1 || width > enlarged_max / scale || height > enlarged_max / scale)
        return false;
    if (m_state == state::untried) {
        if (!start(calls, display, window)) {
            release(calls, display);
            m_state = state::refused;
            return false;
        }
        m_state = state::in_use;
    }
    if (m_width != width || m_height != height || m_scale != scale) {
        free_source(calls, display);
        if (!make_source(calls, display, window, width, height, scale))
            return true;  // shows nothing now; the next present tries again
    }
    if (platform_rect_empty(r))
        return true;
    // The surface as an image; its rows are bottom-up, so each goes up as a request of its
    // own, to the pixmap's row from the top.
    m_image = XImage{};
    m_image.width = width;
    m_image.height = height;
    m_image.format = ZPixmap;
    m_image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
    m_image.byte_order = host_is_little_endian() ? LSBFirst : MSBFirst;
    m_image.bitmap_unit = 32;
    m_image.bitmap_bit_order = m_image.byte_order;
    m_image.bitmap_pad = 32;
    m_image.depth = 24;
    m_image.bytes_per_line = width * 4;
    m_image.bits_per_pixel = 32;
    m_image.red_mask = 0xFF0000u;
    m_image.green_mask = 0xFF00u;
    m_image.blue_mask = 0xFFu;
    if (!calls.init_image(&m_image))
        return true;
    for (int y = r.y; y < r.y + r.h; ++y)
        calls.put_image(display, m_pixmap, m_gc, &m_image, r.x, height - 1 - y, r.x, y, static_cast<unsigned>(r.w), 1);
    // What the pixmap holds (each new pixmap starts out undefined); the first present of a new
    // pixmap is its window's whole visible box, as a new or resized window is painted whole.
    m_covered = platform_rect_empty(m_covered) ? r : platform_union(m_covered, r);
    // Window coordinates go into the transform as they are (source = destination origin).
    const int x = r.x * scale, y = r.y * scale;
    calls.composite(display, op_src, m_source_picture, 0, m_window_picture, x, y, 0, 0, x, y,
                    static_cast<unsigned>(r.w * scale), static_cast<unsigned>(r.h * scale));
    calls.flush(display);
    return true;
}

bool x11_server_scaled_window::show_again(x11_server_scaling_calls& calls, Display* display) {
    if (m_state != state::in_use || !display || !m_pixmap || !m_source_picture || !m_window_picture ||
        platform_rect_empty(m_covered))
        return false;
    const platform_rect& r = m_covered;
    const int x = r.x * m_scale, y = r.y * m_scale;
    calls.composite(display, op_src, m_source_picture, 0, m_window_picture, x, y, 0, 0, x, y,
                    static_cast<unsigned>(r.w * m_scale), static_cast<unsigned>(r.h * m_scale));
    calls.flush(display);
    return true;
}

void x11_server_scaled_window::release(x11_server_scaling_calls& calls, Display* display) {
    if (display) {
        free_source(calls, display);
        if (m_gc)
            calls.free_gc(display, m_gc);
        if (m_window_picture)
            calls.free_picture(display, m_window_picture);
    }
    m_gc = nullptr;
    m_window_picture = 0;
    m_window_format = m_source_format = nullptr;
    if (m_state == state::in_use)
        m_state = state::untried;
}
