// Desktop windows on SDL2 (X11, Xvfb included).
//
// What this backend implements, and how:
// - borderless windows at screen positions: SDL windows created hidden and borderless; the
//   position the program asked for is kept here, since without a window manager SDL's own
//   idea of it can lag behind; the native window reaches only as far right and down as the
//   window's outline, since nothing beyond it shows (native_size);
// - the final copy: the window surface (0x00RRGGBB) is filled row by row from the program's
//   bottom-up surface and shown with SDL_UpdateWindowSurfaceRects; SDL's framebuffer is the
//   copy that uncovered areas are shown from again; a scaled window on an X server with
//   RENDER has no window surface: the server enlarges its pixels (x11_server_scaling.h), and
//   uncovered areas are painted anew on SDL's exposure event;
// - shapes: the outline is applied as X rectangles through the X shape extension, found at
//   run time as SDL itself is (sdl_library.h), so that the program links neither; without
//   it, mouse input outside the outline is dropped here;
// - input: button, move, wheel, key and character events with the original platform's
//   virtual-key numbers and held-button flags; characters come from SDL's text input, and the
//   control characters (8, 9, 13, 27, Ctrl+letter) and Alt+key are made from key presses as
//   the original platform's key translation does;
// - the window table, the queues, paint areas, timers and the loop: the shared core
//   (window_core.h), over SDL's events (native_poll);
// - the wait: on X11 a poll() of the X connection rather than SDL's wait, which sends itself a
//   wake-up message to a window that may be gone by the time the server reads it (native_wait);
// - capture: kept by the core; every mouse event goes to the holder in its own coordinates;
// - cursors and icons from images; the rubber band as a window cut to a two-pixel frame;
// - ending: SDL turns SIGINT and SIGTERM into a quit request, delivered here as a close of
//   every top-level window (sdl_video.h has what happens when the display goes away).
#include "platform/sdl/sdl_window.h"

#include "platform/sdl/sdl_message_box.h"
#include "platform/platform_trace.h"
#include "platform/scaled_windows.h"

#include "platform/utf8.h"

#include "platform/sdl/sdl_library.h"
#include "platform/sdl/x11_server_scaling.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>

namespace {

// SDL key codes to the original platform's virtual-key numbers.
int virtual_key(const SDL_Keysym& key) {
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z)
        return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9)
        return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return 0x70 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN: return 0x0D;
    case SDLK_KP_ENTER: return 0x0D;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
    case SDLK_LALT: case SDLK_RALT: return 0x12;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_LGUI: return 0x5B;
    case SDLK_RGUI: return 0x5C;
    case SDLK_APPLICATION: return 0x5D;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_1: return 0x61;
    case SDLK_KP_2: return 0x62;
    case SDLK_KP_3: return 0x63;
    case SDLK_KP_4: return 0x64;
    case SDLK_KP_5: return 0x65;
    case SDLK_KP_6: return 0x66;
    case SDLK_KP_7: return 0x67;
    case SDLK_KP_8: return 0x68;
    case SDLK_KP_9: return 0x69;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
    }
}

std::uint32_t held_buttons(Uint32 state) {
    std::uint32_t flags = 0;
    if (state & SDL_BUTTON_LMASK)
        flags |= PLATFORM_BUTTON_LEFT;
    if (state & SDL_BUTTON_RMASK)
        flags |= PLATFORM_BUTTON_RIGHT;
    if (state & SDL_BUTTON_MMASK)
        flags |= PLATFORM_BUTTON_MIDDLE;
    SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        flags |= PLATFORM_BUTTON_SHIFT;
    if (mod & KMOD_CTRL)
        flags |= PLATFORM_BUTTON_CONTROL;
    return flags;
}

// Destroys an SDL window, noting its X window as gone first: requests to it may still be on
// their way to the server (sdl_video.h).
void destroy_sdl_window(SDL_Window* window) {
    if (!window)
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        sdl_video::note_destroyed_window(info.info.x11.window);
    SDL_DestroyWindow(window);
}

}  // namespace

// The X calls the backend makes itself: the shape extension and the connection's own wait,
// looked up in the libraries SDL already loaded.
struct sdl_windows::x11_calls {
    struct rectangle {
        short x, y;
        unsigned short width, height;
    };
    using combine_rectangles_fn = void (*)(Display*, ::Window, int, int, int, rectangle*, int, int, int);
    using combine_mask_fn = void (*)(Display*, ::Window, int, int, int, unsigned long, int);
    using display_fn = int (*)(Display*);

    combine_rectangles_fn combine_rectangles = nullptr;
    combine_mask_fn combine_mask = nullptr;
    display_fn flush = nullptr;
    display_fn pending = nullptr;
    display_fn connection_number = nullptr;

    x11_calls() {
        if (void* x11 = dlopen("libX11.so.6", RTLD_LAZY)) {
            flush = reinterpret_cast<display_fn>(dlsym(x11, "XFlush"));
            pending = reinterpret_cast<display_fn>(dlsym(x11, "XPending"));
            connection_number = reinterpret_cast<display_fn>(dlsym(x11, "XConnectionNumber"));
        }
        if (void* xext = dlopen("libXext.so.6", RTLD_LAZY)) {
            combine_rectangles = reinterpret_cast<combine_rectangles_fn>(dlsym(xext, "XShapeCombineRectangles"));
            combine_mask = reinterpret_cast<combine_mask_fn>(dlsym(xext, "XShapeCombineMask"));
        }
    }
    bool usable() const { return combine_rectangles && combine_mask; }
    bool can_wait() const { return pending && connection_number; }
};

struct sdl_windows::sdl_record : window_record {
    // Made when the window is first shown: a window that is never shown (the toolkit's
    // self-test window, a menu never opened) costs X nothing, and one made at its final
    // place and size skips the moves, each of which SDL waits on with round trips to X.
    SDL_Window* sdl = nullptr;
    std::uint32_t sdl_id = 0;
    // What the window gets when it is made.
    std::string title;
    platform_icon icon = 0;
    unsigned long x11_window = 0;  // the X window, for the X events of the mouse
    // A new size asked of X and not yet confirmed: SDL makes the window surface anew when the
    // confirmation comes, so a frame presented before it would fill a surface (at scale 3 a
    // 16 MB one, every page a fault) that is then thrown away. Presents wait for it; the
    // confirmation repaints the whole window.
    bool size_pending = false;
    // A present left out while the size was pending: what the server keeps of the window
    // is then behind it.
    bool present_left_out = false;
    // Scaled presents enlarged by the X server, where it can (then SDL makes no window
    // surface for the window at all).
    x11_server_scaled_window server_scaled;
};

sdl_windows::sdl_windows() = default;

sdl_windows::~sdl_windows() {
    // Without the display there is nothing to free that the end of the process does not free.
    if (!m_video.live())
        return;
    // This half's share keeps SDL up until m_video gives it back, after this body.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        for (const auto& [id, w] : windows()) {
            release_server_scaling(static_cast<sdl_record&>(*w));
            destroy_sdl_window(static_cast<sdl_record&>(*w).sdl);
        }
        hide_outline();
        for (const cursor_entry& c : m_cursors)
            if (c.made)
                SDL_FreeCursor(c.made);
        if (m_arrow)
            SDL_FreeCursor(m_arrow);
        if (m_wait)
            SDL_FreeCursor(m_wait);
        for (SDL_Surface* s : m_icons)
            SDL_FreeSurface(s);
    }
}

bool sdl_windows::ensure_video() {
    if (m_ready)
        return m_video.live();
    if (!m_video.start())
        return false;
    m_ready = true;
    m_x11 = std::make_unique<x11_calls>();
    const char* driver = SDL_GetCurrentVideoDriver();
    m_raw_x11 = driver && std::strcmp(driver, "x11") == 0;
    if (m_raw_x11) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        m_server_scaling = std::make_unique<x11_server_scaling_calls>();
    }
    SDL_StartTextInput();
    return true;
}

sdl_windows::sdl_record* sdl_windows::find_sdl_record(platform_window window) { return find_as<sdl_record>(window); }

sdl_windows::sdl_record* sdl_windows::find_sdl(std::uint32_t sdl_id) {
    if (!native_live())
        return nullptr;
    if (sdl_id == 0)  // SDL's events of no window; a window not made yet has 0 too
        return nullptr;
    for (const auto& [id, w] : windows())
        if (static_cast<sdl_record&>(*w).sdl_id == sdl_id)
            return static_cast<sdl_record*>(w.get());
    return nullptr;
}

unsigned long sdl_windows::x11_window(platform_window window) {
    sdl_record* w = find_sdl_record(window);
    return w ? w->x11_window : 0;
}

bool sdl_windows::start(std::string& reason) {
    if (ensure_video())
        return true;
    if (!load_sdl_library(reason))
        return false;
    const char* why = SDL_GetError();
    reason = why && *why ? why : "no video driver could start";
    return false;
}

std::unique_ptr<window_core::window_record> sdl_windows::native_create(window_kind, const platform_rect&) {
    if (!ensure_video())
        return nullptr;
    return std::make_unique<sdl_record>();
}

namespace {

// The size of the native window: the window's rectangle cut down on the right and at the
// bottom to the box of its outline. Nothing outside the outline ever shows, and the native
// window's surface is the largest buffer of a window (a Pokédex window shows only its list
// half until a Pokémon opens; at scale 3 the whole window's surface is 16 MB, and as its rows
// run across the whole width, presenting the list half alone faults in most of its pages).
// The window keeps its position, so window and native coordinates stay the same.
void native_size(const window_core::window_record& w, int& width, int& height) {
    width = std::max(w.rect.w, 1);
    height = std::max(w.rect.h, 1);
    if (!w.shape)
        return;
    const platform_rect box = platform_outline_box(*w.shape);
    if (platform_rect_empty(box)) {
        width = height = 1;
        return;
    }
    width = std::clamp(box.x + box.w, 1, width);
    height = std::clamp(box.y + box.h, 1, height);
}

}  // namespace

bool sdl_windows::make_sdl_window(sdl_record& w) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (w.kind == window_kind::popup)
        flags |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_UTILITY;
    int width = 0, height = 0;
    native_size(w, width, height);
    w.sdl = SDL_CreateWindow(w.title.empty() ? "DUVI" : w.title.c_str(), w.rect.x, w.rect.y, width, height, flags);
    if (!w.sdl) {
        platform_trace("SDL could not make a window: %s", SDL_GetError());
        return false;
    }
    w.sdl_id = SDL_GetWindowID(w.sdl);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w.sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
        w.x11_window = info.info.x11.window;
        m_x11_display = info.info.x11.display;
    }
    if (w.icon)
        set_window_icon(w.id, w.icon);
    if (auto* owner = find_sdl_record(w.owner); owner && owner->sdl)
        SDL_SetWindowModalFor(w.sdl, owner->sdl);
    if (w.shape)
        apply_shape(w);
    return true;
}

void sdl_windows::native_destroy(window_record& w) {
    const bool had_keyboard = m_video.live() && had_keyboard_of(static_cast<sdl_record&>(w), w.shown);
    if (m_video.live()) {
        release_server_scaling(static_cast<sdl_record&>(w));
        destroy_sdl_window(static_cast<sdl_record&>(w).sdl);
    }
    if (m_last_shown == w.id)
        m_last_shown = keyboard_heir(w.id);
    if (had_keyboard)
        pass_keyboard_from(w.id);
}

bool sdl_windows::had_keyboard_of(const sdl_record& w, bool was_shown) const {
    // X11 reports the focus late, so a window shown a moment ago may not hold it in SDL's
    // books yet; a window of our own without an owner counts as holding it then. An owned
    // popup that closes while no window of ours has the keys leaves them where they are (the
    // user may have clicked into another program).
    if (!w.sdl)
        return false;
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus == w.sdl || (!focus && !w.owner && was_shown);
}

void sdl_windows::pass_keyboard_from(platform_window closing) {
    // Without a window manager nobody else gives the keyboard to the window below.
    sdl_record* next = find_sdl_record(keyboard_heir(closing));
    if (next && next->shown && next->sdl)
        SDL_SetWindowInputFocus(next->sdl);
}

void sdl_windows::native_show(window_record& record, bool changed) {
    if (!changed)
        return;
    auto& w = static_cast<sdl_record&>(record);
    if (w.shown) {
        // A quit that came while the program was still starting (or busy) is not lost.
        if (m_quit_requested && !w.owner)
            queue_close(w.id);
        if (w.sdl)
            SDL_SetWindowPosition(w.sdl, w.rect.x, w.rect.y);
        else if (!make_sdl_window(w))
            return;
        SDL_Window* focus = SDL_GetKeyboardFocus();
        SDL_ShowWindow(w.sdl);
        // SDL focuses every window it shows; an owned popup gives the focus straight back.
        if (w.owner && focus && focus != w.sdl)
            SDL_SetWindowInputFocus(focus);
        else
            m_last_shown = w.id;
    } else {
        const bool had_keyboard = had_keyboard_of(w, true);
        if (w.sdl)
            SDL_HideWindow(w.sdl);
        if (m_last_shown == w.id)
            m_last_shown = keyboard_heir(w.id);
        if (had_keyboard)
            pass_keyboard_from(w.id);
    }
}

void sdl_windows::resize_native(sdl_record& w) {
    if (!w.sdl)  // made at its size when first shown
        return;
    int width = 0, height = 0;
    native_size(w, width, height);
    int before_w = 0, before_h = 0;
    SDL_GetWindowSize(w.sdl, &before_w, &before_h);
    if (before_w == width && before_h == height)
        return;
    SDL_SetWindowSize(w.sdl, width, height);
    // X confirms a new size later (SDL's RESIZED event), and SDL then makes the surface
    // anew; other drivers resize at once.
    if (w.x11_window != 0)
        w.size_pending = true;
}

void sdl_windows::native_move(window_record& record, bool resized) {
    auto& w = static_cast<sdl_record&>(record);
    if (!w.sdl)  // made at the kept rectangle when first shown
        return;
    SDL_SetWindowPosition(w.sdl, w.rect.x, w.rect.y);
    if (resized)
        resize_native(w);
}

void sdl_windows::native_set_owner(window_record& w, window_record* owner) {
    // On X11 this makes the window transient for its owner: above it, no taskbar entry.
    SDL_Window* window = static_cast<sdl_record&>(w).sdl;
    SDL_Window* owner_window = owner ? static_cast<sdl_record*>(owner)->sdl : nullptr;
    if (window && owner_window)
        SDL_SetWindowModalFor(window, owner_window);
}

void sdl_windows::set_window_title(platform_window window, const std::string& utf8_title) {
    sdl_record* w = find_sdl_record(window);
    if (!w)
        return;
    w->title = utf8_title;
    if (w->sdl)
        SDL_SetWindowTitle(w->sdl, utf8_title.c_str());
}

void sdl_windows::set_window_icon(platform_window window, platform_icon icon) {
    sdl_record* w = find_sdl_record(window);
    if (!w || icon < 1 || icon > static_cast<int>(m_icons.size()))
        return;
    w->icon = icon;
    if (w->sdl)
        SDL_SetWindowIcon(w->sdl, m_icons[icon - 1]);
}

void sdl_windows::minimize_window(platform_window window) {
    sdl_record* w = find_sdl_record(window);
    if (w && w->sdl)
        SDL_MinimizeWindow(w->sdl);
}

void sdl_windows::focus_window(platform_window window) {
    sdl_record* w = find_sdl_record(window);
    if (w && w->shown && w->sdl)
        SDL_SetWindowInputFocus(w->sdl);
}

platform_rect sdl_windows::work_area() {
    SDL_Rect r{0, 0, 1024, 768};
    if (ensure_video() && SDL_GetDisplayUsableBounds(0, &r) != 0)
        SDL_GetDisplayBounds(0, &r);
    return {r.x, r.y, r.w, r.h};
}

void sdl_windows::apply_shape(sdl_record& w) {
    if (!w.sdl || !m_x11 || !m_x11->usable())
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w.sdl, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    constexpr int shape_bounding = 0, shape_set = 0, unsorted = 0;
    if (!w.shape) {
        m_x11->combine_mask(info.info.x11.display, info.info.x11.window, shape_bounding, 0, 0, 0, shape_set);
    } else {
        std::vector<x11_calls::rectangle> rects;
        rects.reserve(w.shape->size());
        for (const auto& r : *w.shape) {
            if (r.w <= 0 || r.h <= 0)
                continue;
            auto clamp = [](std::int32_t v, int lo, int hi) { return std::min(std::max<std::int32_t>(v, lo), hi); };
            rects.push_back({static_cast<short>(clamp(r.x, -32768, 32767)), static_cast<short>(clamp(r.y, -32768, 32767)),
                             static_cast<unsigned short>(clamp(r.w, 0, 65535)),
                             static_cast<unsigned short>(clamp(r.h, 0, 65535))});
        }
        m_x11->combine_rectangles(info.info.x11.display, info.info.x11.window, shape_bounding, 0, 0, rects.data(),
                                  static_cast<int>(rects.size()), shape_set, unsorted);
    }
    if (m_x11->flush)
        m_x11->flush(info.info.x11.display);
}

void sdl_windows::native_shape(window_record& w) {
    resize_native(static_cast<sdl_record&>(w));
    apply_shape(static_cast<sdl_record&>(w));
    // Presents leave out what lies outside the outline (below); what a new outline uncovers
    // is shown by a repaint of the whole window.
    invalidate_window(w.id, {0, 0, w.rect.w, w.rect.h});
}

namespace {

// The part of the window that can be seen: the outline's box, or the whole window without
// an outline. Pixels outside the outline are never shown, so presenting them would only
// touch (at scale 3, fault in) pages of the window surface.
platform_rect visible_box(const window_core::window_record& w) {
    if (!w.shape)
        return {0, 0, w.rect.w, w.rect.h};
    return platform_outline_box(*w.shape);
}

}  // namespace

bool sdl_windows::present_on_server(sdl_record& w, const std::uint32_t* pixels, int width, int height,
                                    const platform_rect& area, int scale) {
    if (!m_server_scaling || w.x11_window == 0 || !m_x11_display)
        return false;
    // The same source pixels as the window surface's paths, without the surface's bounds: the
    // server clips to the window itself.
    const platform_rect box = visible_box(w);
    const int x0 = box.x / scale, y0 = box.y / scale;
    const platform_rect r =
        platform_intersect(platform_intersect(area, {0, 0, width, height}),
                           {x0, y0, (box.x + box.w + scale - 1) / scale - x0, (box.y + box.h + scale - 1) / scale - y0});
    return w.server_scaled.present(*m_server_scaling, static_cast<Display*>(m_x11_display), w.x11_window, pixels, width,
                                   height, r, scale);
}

void sdl_windows::show_again(sdl_record& w) {
    // The server keeps the pixels of a window it presents: an exposure (every new window has
    // one as it maps, after its first frame) is shown from them rather than painted anew.
    const bool current = !w.present_left_out && !w.size_pending;
    w.present_left_out = false;
    if (current && m_server_scaling && m_x11_display &&
        w.server_scaled.show_again(*m_server_scaling, static_cast<Display*>(m_x11_display)))
        return;
    invalidate_window(w.id, {0, 0, w.rect.w, w.rect.h});
}

void sdl_windows::present(platform_window window, const std::uint32_t* pixels, int width, int height,
                          const platform_rect& area) {
    sdl_record* w = find_sdl_record(window);
    if (!w || !w->sdl || !pixels || width < 1 || height < 1)
        return;
    if (w->size_pending) {
        w->present_left_out = true;
        return;
    }
    // Through the server where it can, as the scaled windows: SDL then makes no window
    // surface, a second copy of the window in shared memory, every page of it a fault.
    if (present_on_server(*w, pixels, width, height, area, 1)) {
        presented(*w, area);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(w->sdl);
    if (!surface)
        return;
    platform_rect r = platform_intersect(platform_intersect(area, {0, 0, width, height}), {0, 0, surface->w, surface->h});
    r = platform_intersect(r, visible_box(*w));
    if (platform_rect_empty(r))
        return;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const std::uint32_t* from = pixels + static_cast<std::size_t>(height - 1 - y) * width + r.x;
        std::uint8_t* to = base + static_cast<std::size_t>(y) * surface->pitch;
        if (direct) {
            std::memcpy(to + static_cast<std::size_t>(r.x) * 4, from, static_cast<std::size_t>(r.w) * 4);
        } else {
            SDL_ConvertPixels(r.w, 1, SDL_PIXELFORMAT_RGB888, from, r.w * 4, surface->format->format,
                              to + static_cast<std::size_t>(r.x) * surface->format->BytesPerPixel, surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_Rect shown{r.x, r.y, r.w, r.h};
    SDL_UpdateWindowSurfaceRects(w->sdl, &shown, 1);
    presented(*w, area);
}

bool sdl_windows::present_scaled(platform_window window, const std::uint32_t* pixels, int width, int height,
                                 const platform_rect& area, int scale) {
    sdl_record* w = find_sdl_record(window);
    if (!w || !w->sdl || !pixels || width < 1 || height < 1 || scale < 1)
        return true;  // nothing to show, as present would show nothing
    if (w->size_pending) {
        w->present_left_out = true;
        return true;  // nothing to show yet
    }
    if (present_on_server(*w, pixels, width, height, area, scale)) {
        presented(*w, {area.x * scale, area.y * scale, area.w * scale, area.h * scale});
        return true;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(w->sdl);
    if (!surface)
        return true;
    if (surface->format->format != SDL_PIXELFORMAT_RGB888 && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;  // the caller enlarges, present converts
    // The source pixels whose enlarged squares lie wholly on the surface.
    platform_rect r = platform_intersect(platform_intersect(area, {0, 0, width, height}),
                                         {0, 0, surface->w / scale, surface->h / scale});
    // The visible box in the surface's pixels (the outline is in the window's, `scale` times).
    const platform_rect box = visible_box(*w);
    const int x0 = box.x / scale, y0 = box.y / scale;
    r = platform_intersect(r, {x0, y0, (box.x + box.w + scale - 1) / scale - x0, (box.y + box.h + scale - 1) / scale - y0});
    if (platform_rect_empty(r))
        return true;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    // A 32-bit surface's rows are whole pixels apart.
    const std::ptrdiff_t row_step = surface->pitch / 4;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const std::uint32_t* from = pixels + static_cast<std::size_t>(height - 1 - y) * width + r.x;
        std::uint8_t* first = base + static_cast<std::size_t>(y) * static_cast<std::size_t>(scale) * surface->pitch +
                              static_cast<std::size_t>(r.x) * static_cast<std::size_t>(scale) * 4;
        enlarge_row(from, reinterpret_cast<std::uint32_t*>(first), r.w, scale, row_step);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_Rect shown{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
    SDL_UpdateWindowSurfaceRects(w->sdl, &shown, 1);
    presented(*w, {area.x * scale, area.y * scale, area.w * scale, area.h * scale});
    return true;
}

void sdl_windows::release_server_scaling(sdl_record& w) {
    if (m_server_scaling)
        w.server_scaled.release(*m_server_scaling, static_cast<Display*>(m_x11_display));
}

bool sdl_windows::scales_on_server(platform_window window) {
    sdl_record* w = find_sdl_record(window);
    return w && w->server_scaled.in_use();
}

void sdl_windows::native_capture(window_record* w) {
    SDL_CaptureMouse(w ? SDL_TRUE : SDL_FALSE);
}

platform_point sdl_windows::cursor_position() { return m_mouse; }

platform_cursor sdl_windows::create_cursor(const platform_image& image, int hot_x, int hot_y) {
    if (!ensure_video() || !platform_image_complete(image))
        return 0;
    cursor_entry entry;
    entry.image = image;
    entry.hot_x = hot_x;
    entry.hot_y = hot_y;
    m_cursors.push_back(std::move(entry));
    return static_cast<platform_cursor>(m_cursors.size());
}

SDL_Cursor* sdl_windows::made_cursor(cursor_entry& entry) {
    platform_image& image = entry.image;
    // Only complete images are kept (create_cursor), so an empty one was tried already.
    if (image.pixels.empty())
        return entry.made;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        entry.made = SDL_CreateColorCursor(surface, entry.hot_x, entry.hot_y);
        SDL_FreeSurface(surface);
    }
    image = platform_image{};
    return entry.made;
}

platform_icon sdl_windows::create_icon(const platform_image& image) {
    if (!ensure_video() || !platform_image_complete(image))
        return 0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return 0;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    &image.pixels[static_cast<std::size_t>(y) * image.width], static_cast<std::size_t>(image.width) * 4);
    m_icons.push_back(surface);
    return static_cast<platform_icon>(m_icons.size());
}

void sdl_windows::set_cursor(platform_cursor cursor) {
    if (!m_video.live())
        return;
    SDL_Cursor* c = nullptr;
    if (cursor == platform_cursor_wait) {
        if (!m_wait)
            m_wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        c = m_wait;
    } else if (cursor >= 1 && cursor <= static_cast<int>(m_cursors.size())) {
        c = made_cursor(m_cursors[cursor - 1]);
    }
    // A cursor that SDL could not make shows as the arrow.
    if (!c && cursor != platform_cursor_wait) {
        if (!m_arrow)
            m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        c = m_arrow;
    }
    if (c && cursor != m_cursor)
        SDL_SetCursor(c);
    m_cursor = cursor;
}

std::uint32_t sdl_windows::milliseconds() { return SDL_GetTicks(); }

bool sdl_windows::set_clipboard_text(const std::string& utf8_text) {
    return ensure_video() && SDL_SetClipboardText(utf8_text.c_str()) == 0;
}

bool sdl_windows::show_message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    Uint32 flags = icon == message_box_icon::error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    return ensure_video() && show_message_box_ending_on_signals(flags, caption, text);
}

int sdl_windows::screen_dpi() {
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (!ensure_video() || SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) != 0 || horizontal <= 0)
        return 96;
    return static_cast<int>(horizontal + 0.5f);
}

void sdl_windows::show_outline(const platform_rect& rect) {
    if (!ensure_video())
        return;
    m_outline_rect = rect;
    if (!m_outline) {
        SDL_Window* focus = SDL_GetKeyboardFocus();
        m_outline = SDL_CreateWindow("", rect.x, rect.y, std::max(rect.w, 1), std::max(rect.h, 1),
                                     SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR |
                                         SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_HIDDEN);
        if (!m_outline)
            return;
        SDL_ShowWindow(m_outline);
        if (focus)
            SDL_SetWindowInputFocus(focus);  // the band must never take the keys
    }
    draw_outline();
}

void sdl_windows::draw_outline() {
    if (!m_outline || !m_outline_rect)
        return;
    const platform_rect& r = *m_outline_rect;
    int w = std::max(r.w, 1), h = std::max(r.h, 1);
    SDL_SetWindowPosition(m_outline, r.x, r.y);
    SDL_SetWindowSize(m_outline, w, h);
    // A frame of two pixels, cut out by the shape extension where there is one.
    constexpr int t = 2;
    if (m_x11 && m_x11->usable()) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(m_outline, &info) && info.subsystem == SDL_SYSWM_X11) {
            x11_calls::rectangle rects[4] = {
                {0, 0, static_cast<unsigned short>(w), static_cast<unsigned short>(std::min(t, h))},
                {0, static_cast<short>(std::max(h - t, 0)), static_cast<unsigned short>(w), static_cast<unsigned short>(std::min(t, h))},
                {0, 0, static_cast<unsigned short>(std::min(t, w)), static_cast<unsigned short>(h)},
                {static_cast<short>(std::max(w - t, 0)), 0, static_cast<unsigned short>(std::min(t, w)), static_cast<unsigned short>(h)},
            };
            m_x11->combine_rectangles(info.info.x11.display, info.info.x11.window, 0, 0, 0, rects, 4, 0, 0);
            if (m_x11->flush)
                m_x11->flush(info.info.x11.display);
        }
    }
    SDL_Surface* s = SDL_GetWindowSurface(m_outline);
    if (!s)
        return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = ((x + y) & 1) ? 0x00FFFFFFu : 0x00000000u;
    }
    SDL_UpdateWindowSurface(m_outline);
}

void sdl_windows::hide_outline() {
    m_outline_rect.reset();
    if (m_outline && m_video.live()) {
        destroy_sdl_window(m_outline);
        m_outline = nullptr;
    }
}

platform_window sdl_windows::mouse_target(std::uint32_t sdl_id) {
    if (capture_holder())
        return capture_holder();
    sdl_record* source = find_sdl(sdl_id);
    return source ? source->id : 0;
}

platform_window sdl_windows::keyboard_target(std::uint32_t sdl_id) {
    sdl_record* source = find_sdl(sdl_id);
    platform_window target = source ? source->id : 0;
    // An owned window (a menu) takes no keys: they belong to its owner, as they would if
    // the popup had not taken the focus when it was shown.
    for (int depth = 0; depth < 16 && target; ++depth) {
        window_record* w = find(target);
        if (!w || !w->owner || !find(w->owner))
            break;
        target = w->owner;
    }
    if (!target)
        target = find(m_last_shown) ? m_last_shown : 0;
    return target;
}

void sdl_windows::translate_key(const SDL_Event& event, bool down) {
    platform_window target = keyboard_target(event.key.windowID);
    if (!find(target))
        return;
    platform_event e;
    e.type = down ? platform_event_type::key_down : platform_event_type::key_up;
    e.window = target;
    e.key = virtual_key(event.key.keysym);
    e.repeat = event.key.repeat != 0;
    if (e.key == 0)
        return;
    queue(e);
    if (!down)
        return;
    // The characters that the original platform's key translation makes from keys and that
    // text input does not deliver.
    SDL_Keycode k = event.key.keysym.sym;
    Uint16 mod = event.key.keysym.mod;
    bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
    bool extended = k == SDLK_KP_ENTER;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
        queue_character(target, 13, alt, extended);
    else if (k == SDLK_ESCAPE)
        queue_character(target, 27, alt, false);
    else if (k == SDLK_BACKSPACE)
        queue_character(target, 8, alt, false);
    else if (k == SDLK_TAB && !alt)
        queue_character(target, 9, false, false);
    else if (ctrl && !alt && k >= SDLK_a && k <= SDLK_z)
        queue_character(target, static_cast<std::uint32_t>(k - SDLK_a + 1), false, false);
    else if (alt && !ctrl && k >= 0x20 && k < 0x7F)
        queue_character(target, static_cast<std::uint32_t>(k), true, false);
}

void sdl_windows::mouse_event(std::uint32_t source_id, platform_event_type type, int button, int sx, int sy,
                              std::uint32_t buttons, int wheel) {
    m_mouse = {sx, sy};
    platform_window target = mouse_target(source_id);
    window_record* w = find(target);
    if (!w)
        return;  // an event for a window that is gone (or the rubber band)
    platform_event e;
    e.type = type;
    e.window = target;
    e.screen_x = sx;
    e.screen_y = sy;
    e.x = sx - w->rect.x;
    e.y = sy - w->rect.y;
    e.button = button;
    e.buttons = buttons;
    e.wheel = wheel;
    // Outside the outline the press belongs to what lies below; without the shape
    // extension the window is still rectangular, so drop it here at least.
    if (!capture_holder() && w->shape && !(m_x11 && m_x11->usable()) && !platform_outline_contains(*w->shape, e.x, e.y))
        return;
    if (type == platform_event_type::button_down)
        e.double_click = clicks().is_double(target, button, sx, sy, SDL_GetTicks());
    queue(e);
}

void sdl_windows::press_flags(int button, bool down) {
    std::uint32_t flag = platform_button_flag_of(button);
    if (down)
        m_buttons |= flag;
    else
        m_buttons &= ~flag;
}

void sdl_windows::translate_x11(const SDL_SysWMmsg& msg) {
    // The X events themselves: their root coordinates are exact, while SDL's mouse events
    // carry window coordinates that go stale while a window moves (and SDL drops a move
    // whose window coordinates did not change, which is every other step of a window that
    // follows the pointer).
    const XEvent& x = msg.msg.x11.event;
    constexpr int motion_notify = 6, button_press = 4, button_release = 5;
    constexpr unsigned button1_mask = 1u << 8, button2_mask = 1u << 9, button3_mask = 1u << 10;
    constexpr unsigned shift_mask = 1u << 0, control_mask = 1u << 2;
    auto flags_of = [&](unsigned state) {
        std::uint32_t f = 0;
        f |= (state & button1_mask) ? std::uint32_t{PLATFORM_BUTTON_LEFT} : 0u;
        f |= (state & button3_mask) ? std::uint32_t{PLATFORM_BUTTON_RIGHT} : 0u;
        f |= (state & button2_mask) ? std::uint32_t{PLATFORM_BUTTON_MIDDLE} : 0u;
        f |= (state & shift_mask) ? std::uint32_t{PLATFORM_BUTTON_SHIFT} : 0u;
        f |= (state & control_mask) ? std::uint32_t{PLATFORM_BUTTON_CONTROL} : 0u;
        return f;
    };
    std::uint32_t source = 0;
    for (const auto& [id, w] : windows())
        if (static_cast<sdl_record&>(*w).x11_window == x.xany.window)
            source = static_cast<sdl_record&>(*w).sdl_id;
    // While a window holds the capture, the pointer may be grabbed by another X window of
    // ours (the rubber band, once shown); what arrives there belongs to the capture holder.
    if (!source && capture_holder())
        if (sdl_record* holder = find_sdl_record(capture_holder()))
            source = holder->sdl_id;
    if (!source)
        return;
    if (x.type == motion_notify) {
        std::uint32_t f = flags_of(x.xmotion.state);
        m_buttons = f & (PLATFORM_BUTTON_LEFT | PLATFORM_BUTTON_RIGHT | PLATFORM_BUTTON_MIDDLE);
        mouse_event(source, platform_event_type::mouse_move, 0, x.xmotion.x_root, x.xmotion.y_root, f, 0);
        return;
    }
    if (x.type != button_press && x.type != button_release)
        return;
    bool down = x.type == button_press;
    unsigned b = x.xbutton.button;
    std::uint32_t modifiers = flags_of(x.xbutton.state) & (PLATFORM_BUTTON_SHIFT | PLATFORM_BUTTON_CONTROL);
    if (b == 4 || b == 5) {
        if (down)
            mouse_event(source, platform_event_type::wheel, 0, x.xbutton.x_root, x.xbutton.y_root,
                        m_buttons | modifiers, b == 4 ? 120 : -120);
        return;
    }
    int button = b == 1 ? 0 : b == 3 ? 1 : b == 2 ? 2 : -1;
    if (button < 0)
        return;
    // The state of an X button event is the one before it; the flags are the ones after.
    press_flags(button, down);
    mouse_event(source, down ? platform_event_type::button_down : platform_event_type::button_up, button,
                x.xbutton.x_root, x.xbutton.y_root, m_buttons | modifiers, 0);
}

void sdl_windows::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        close_for_quit();
        return;
    case SDL_SYSWMEVENT:
        if (m_raw_x11 && event.syswm.msg && event.syswm.msg->subsystem == SDL_SYSWM_X11)
            translate_x11(*event.syswm.msg);
        return;
    case SDL_MOUSEMOTION: {
        // With XInput 2 the server sends no core motion events while no button is held, so
        // the raw path sees only drags; plain moves (hovering) come from SDL.
        if (m_raw_x11 && event.motion.state != 0)
            return;
        sdl_record* source = find_sdl(event.motion.windowID);
        if (!source)
            return;
        std::uint32_t f = held_buttons(event.motion.state);
        m_buttons = f & (PLATFORM_BUTTON_LEFT | PLATFORM_BUTTON_RIGHT | PLATFORM_BUTTON_MIDDLE);
        mouse_event(source->sdl_id, platform_event_type::mouse_move, 0, source->rect.x + event.motion.x,
                    source->rect.y + event.motion.y, f, 0);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (m_raw_x11)
            return;
        sdl_record* source = find_sdl(event.button.windowID);
        if (!source)
            return;
        int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                     : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (button < 0)
            return;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        press_flags(button, down);
        mouse_event(source->sdl_id, down ? platform_event_type::button_down : platform_event_type::button_up, button,
                    source->rect.x + event.button.x, source->rect.y + event.button.y,
                    m_buttons | (held_buttons(0) & (PLATFORM_BUTTON_SHIFT | PLATFORM_BUTTON_CONTROL)), 0);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (m_raw_x11)
            return;
        int delta = static_cast<int>(event.wheel.preciseY * 120.0f);
        if (delta == 0)
            delta = event.wheel.y * 120;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            delta = -delta;
        if (delta != 0)
            mouse_event(event.wheel.windowID, platform_event_type::wheel, 0, m_mouse.x, m_mouse.y,
                        m_buttons | (held_buttons(0) & (PLATFORM_BUTTON_SHIFT | PLATFORM_BUTTON_CONTROL)), delta);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translate_key(event, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT: {
        if (SDL_GetModState() & KMOD_ALT)
            return;  // made from the key press instead, as an Alt character
        platform_window target = keyboard_target(event.text.windowID);
        if (!find(target))
            return;
        std::string_view text(event.text.text, strnlen(event.text.text, sizeof event.text.text));
        for (std::size_t i = 0; i < text.size();)
            queue_character(target, utf8_next(text, i), false, false);
        return;
    }
    case SDL_WINDOWEVENT: {
        sdl_record* w = find_sdl(event.window.windowID);
        if (!w)
            return;
        platform_window id = w->id;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            queue_close(id);
            return;
        case SDL_WINDOWEVENT_RESIZED:
            // X's confirmation of a new size; SIZE_CHANGED follows and repaints.
            w->size_pending = false;
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            w->size_pending = false;  // on the screen now, whatever was pending
            show_again(*w);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            show_again(*w);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // SDL drops the mouse capture when the keyboard focus moves (as it does for a
            // moment when the rubber band is shown); a capture still held here is taken again.
            if (capture_holder() && find(capture_holder()) == w)
                SDL_CaptureMouse(SDL_TRUE);
            return;
        case SDL_WINDOWEVENT_SHOWN:
            // Re-apply: a window manager may have re-parented the window since.
            if (w->shape)
                apply_shape(*w);
            return;
        default:
            return;
        }
    }
    default:
        return;
    }
}

void sdl_windows::queue_close(platform_window window) {
    platform_event e;
    e.type = platform_event_type::close;
    e.window = window;
    queue(e);
}

// SIGINT or SIGTERM (through SDL's handlers): the program ends as when the user closes its
// windows, through its own end. Owned windows (menus, message windows) go with their owner.
void sdl_windows::close_for_quit() {
    m_quit_requested = true;
    for (const auto& [id, w] : windows())
        if (w->shown && !w->owner)
            queue_close(id);
}

bool sdl_windows::native_poll() {
    SDL_Event event;
    if (!SDL_PollEvent(&event))
        return false;
    translate(event);
    return true;
}

void sdl_windows::native_round_done() { sdl_video::trace_ignored_errors(); }

void sdl_windows::native_wait(int timeout_ms) {
    if (!m_video.live()) {
        // No display: still wait, so that a caller's loop never spins.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
        return;
    }
    if (timeout_ms <= 0)
        return;
    // SDL's own wait, whenever an event arrives during it (or another thread pushes one),
    // sends a wake-up message through a second X connection to the window SDL created last:
    // often a menu, which the event that woke the loop may close at once. The two connections
    // are not ordered at the server, so the message can reach it after the window is gone,
    // and Xlib's default error handler then ends the program (BadWindow, X_SendEvent). Waiting
    // on the connection's socket ourselves sends nothing.
    if (m_x11_display && m_x11 && m_x11->can_wait()) {
        auto* display = static_cast<Display*>(m_x11_display);
        // Flushes what the program drew, and reads what has already arrived.
        if (m_x11->pending(display) > 0)
            return;
        // A signal (SDL turns SIGTERM into a quit) ends the wait early as well; the loop's
        // next round pumps SDL's events either way.
        pollfd watch{m_x11->connection_number(display), POLLIN, 0};
        poll(&watch, 1, timeout_ms);
        return;
    }
    SDL_WaitEventTimeout(nullptr, timeout_ms);
}
