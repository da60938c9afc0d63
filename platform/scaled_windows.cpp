// The scaled window system.
#include "platform/scaled_windows.h"

#include "platform/window_support.h"

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Division that rounds toward minus infinity, so that points left of or above a window (while
// the pointer is captured) map to the right side of the pixel grid.
int floor_div(int v, int s) { return v >= 0 ? v / s : -((-v + s - 1) / s); }
// Rounds toward plus infinity by negating on both sides of floor_div: at s = 3, 7 gives
// -floor_div(-7, 3) = 3, and -7 gives -2. It is paired with floor_div wherever a rectangle's two
// edges must round in opposite directions.
int ceil_div(int v, int s) { return -floor_div(-v, s); }

}  // namespace

// Four pixels a round, written out: the compiler keeps the nested loops of a generic form
// as loops (at scale 3 about five times slower), while these rounds become a few register
// shuffles and whole-register stores.
void widen_row(const std::uint32_t* from, std::uint32_t* to, int count, int s) {
    // Shared by all the loops: whichever unrolled loop runs leaves x at the first pixel not yet
    // written and `to` just behind the last one that was.
    int x = 0;
    if (s == 2) {
        for (; x + 4 <= count; x += 4, to += 8) {
            const std::uint32_t a = from[x], b = from[x + 1], c = from[x + 2], d = from[x + 3];
            to[0] = a; to[1] = a; to[2] = b; to[3] = b; to[4] = c; to[5] = c; to[6] = d; to[7] = d;
        }
    } else if (s == 3) {
        for (; x + 4 <= count; x += 4, to += 12) {
            const std::uint32_t a = from[x], b = from[x + 1], c = from[x + 2], d = from[x + 3];
            to[0] = a; to[1] = a; to[2] = a; to[3] = b; to[4] = b; to[5] = b;
            to[6] = c; to[7] = c; to[8] = c; to[9] = d; to[10] = d; to[11] = d;
        }
    }
    // Finishes the 0 to 3 pixels left over by the unrolled rounds, and does the whole row for any
    // other factor, such as 1. With count = 10 and s = 3, two rounds write 24 pixels and this loop
    // the last 6.
    for (; x < count; ++x)
        for (int dx = 0; dx < s; ++dx)
            *to++ = from[x];
}

void enlarge_row(const std::uint32_t* from, std::uint32_t* first, int count, int scale, std::ptrdiff_t row_step) {
    // Only the first row is widened pixel by pixel; the others are block copies of it. The rows
    // must not overlap, so row_step has to be at least count * scale pixels in size, whatever its
    // sign. At scale 1 the copy loop does not run.
    widen_row(from, first, count, scale);
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(scale) * sizeof(std::uint32_t);
    for (int dy = 1; dy < scale; ++dy)
        std::memcpy(first + dy * row_step, first, bytes);
}

namespace {

bool fits(const window_scale_fit& fit, int scale) {
    if (fit.width <= 0 || fit.height <= 0)
        return true;  // nothing to fit
    // The products are taken in 64 bits, so a large window size cannot overflow int. A window
    // exactly as large as the work area still fits.
    return std::int64_t{fit.width} * scale <= fit.work_area.w && std::int64_t{fit.height} * scale <= fit.work_area.h;
}

}  // namespace

// An accepted variable returns early and so is never lowered to fit; a missing, empty or rejected
// one falls through to the density. A rejected value's warning stays in `choice` and is returned
// with the scale the density gives.
window_scale_choice choose_window_scale(const char* variable, int screen_dpi, const window_scale_fit& fit) {
    window_scale_choice choice;
    if (variable && *variable) {
        char* end = nullptr;
        // strtol sets errno only on failure, so an error left from an earlier call would otherwise
        // reject a good value.
        errno = 0;
        const long value = std::strtol(variable, &end, 10);
        // The test on *end refuses trailing text: "2x" stops at the x. Text without a number
        // leaves `end` at the start and is refused the same way.
        if (errno == 0 && end && *end == '\0' && value >= 1 && value <= window_scale_max) {
            choice.scale = static_cast<int>(value);
            if (!fits(fit, choice.scale))
                choice.warning = "--DUVI: At DUVI_SCALE " + std::to_string(value) + " the " +
                                 std::to_string(fit.width * choice.scale) + " x " +
                                 std::to_string(fit.height * choice.scale) + " window is larger than the " +
                                 std::to_string(fit.work_area.w) + " x " + std::to_string(fit.work_area.h) +
                                 " work area; it is placed so that its close key is on the screen.\n";
            return choice;
        }
        // The quoted value is cut to 20 characters, and control characters and double quotes
        // become question marks, so the warning stays one short line with its quotes intact.
        std::string shown;
        for (const char* p = variable; *p && shown.size() < 20; ++p)
            shown += (static_cast<unsigned char>(*p) < 32 || *p == '"') ? '?' : *p;
        choice.warning = "--DUVI: DUVI_SCALE \"" + shown + "\" is not 1, 2 or 3; the screen's density decides.\n";
    }
    if (screen_dpi >= 240)
        choice.scale = 3;
    else if (screen_dpi >= 144)
        choice.scale = 2;
    // For an 800 x 600 window on a 1920 x 1080 work area at 240 dpi, 3 fails on the width (2400),
    // 2 fails on the height (1200), and 1 is used. The loop ends at 1 even if the window is larger
    // than the work area. An unknown window size counts as fitting, so the density's factor stays.
    while (choice.scale > 1 && !fits(fit, choice.scale))
        --choice.scale;
    return choice;
}

// Stands in for the toolkit's handler at the inner system. It owns neither the scaled_windows nor
// the real handler, so both must outlive its use.
struct scaled_windows::handler_proxy final : platform_window_handler {
    handler_proxy(scaled_windows& owner_, platform_window_handler* real_) : owner(owner_), real(real_) {}
    void on_platform_event(const platform_event& event) override {
        if (!real)
            return;
        // The event arrives const, so the coordinates are changed in a copy.
        platform_event e = event;
        const int s = owner.m_scale;
        e.x = floor_div(e.x, s);
        e.y = floor_div(e.y, s);
        e.screen_x = floor_div(e.screen_x, s);
        e.screen_y = floor_div(e.screen_y, s);
        // The paint area is rounded outward, so a toolkit pixel of which only a part was exposed
        // is repainted whole.
        if (e.type == platform_event_type::paint)
            e.area = owner.from_screen(e.area);
        // This must stay the last step: a handler that destroys its own window here frees this
        // proxy through destroy_window, after which no member may be read.
        real->on_platform_event(e);
    }
    scaled_windows& owner;
    platform_window_handler* real;
};

// The sizes are those of `surface` in screen pixels; 0 x 0 means that no enlarged copy is held.
struct scaled_windows::window_record {
    std::unique_ptr<handler_proxy> proxy;
    std::vector<std::uint32_t> surface;  // the enlarged copy presented to the inner system
    int surface_w = 0;
    int surface_h = 0;
};

// The factor is clamped to 1..window_scale_max, so the divisions by m_scale can never meet zero.
scaled_windows::scaled_windows(std::unique_ptr<window_system> inner, int scale)
    : m_inner(std::move(inner)), m_scale(scale < 1 ? 1 : scale > window_scale_max ? window_scale_max : scale) {}

scaled_windows::~scaled_windows() = default;

platform_rect scaled_windows::to_screen(const platform_rect& r) const {
    return {r.x * m_scale, r.y * m_scale, r.w * m_scale, r.h * m_scale};
}

// Both edges are rounded outward, and the size is taken from the rounded edges rather than by
// dividing w and h. At scale 3, x = 4 and w = 4 cover 4 up to 8, which becomes 1 up to 3, so w is
// 2. A rectangle made by to_screen comes back unchanged.
platform_rect scaled_windows::from_screen(const platform_rect& r) const {
    const int x0 = floor_div(r.x, m_scale), y0 = floor_div(r.y, m_scale);
    return {x0, y0, ceil_div(r.x + r.w, m_scale) - x0, ceil_div(r.y + r.h, m_scale) - y0};
}

int scaled_windows::from_screen(int v) const { return floor_div(v, m_scale); }

bool scaled_windows::start(std::string& reason) { return m_inner->start(reason); }

platform_window scaled_windows::create_window(window_kind kind, platform_window_handler* handler,
                                              const platform_rect& rect) {
    auto record = std::make_unique<window_record>();
    // The proxy has to exist before the inner call, which takes its address. It lives on the heap,
    // so that address stays valid when the record moves into the map.
    record->proxy = std::make_unique<handler_proxy>(*this, handler);
    const platform_window id = m_inner->create_window(kind, record->proxy.get(), to_screen(rect));
    // An id of 0 is taken as failure: nothing is stored, and the record is freed with its proxy on
    // return. Any other id is the inner system's own, which is why the other methods pass window
    // ids on untranslated.
    if (id != 0)
        m_windows[id] = std::move(record);
    return id;
}

void scaled_windows::destroy_window(platform_window window) {
    // The inner window goes first, so that an event sent while it is being destroyed still finds
    // its proxy alive.
    m_inner->destroy_window(window);
    m_windows.erase(window);
}

void scaled_windows::show_window(platform_window window, bool shown) { m_inner->show_window(window, shown); }

void scaled_windows::set_window_rect(platform_window window, const platform_rect& rect) {
    m_inner->set_window_rect(window, to_screen(rect));
}

platform_rect scaled_windows::window_rect(platform_window window) { return from_screen(m_inner->window_rect(window)); }

void scaled_windows::set_window_owner(platform_window window, platform_window owner) {
    m_inner->set_window_owner(window, owner);
}

void scaled_windows::set_window_title(platform_window window, const std::string& utf8_title) {
    m_inner->set_window_title(window, utf8_title);
}

void scaled_windows::set_window_icon(platform_window window, platform_icon icon) { m_inner->set_window_icon(window, icon); }

void scaled_windows::minimize_window(platform_window window) { m_inner->minimize_window(window); }

void scaled_windows::focus_window(platform_window window) { m_inner->focus_window(window); }

platform_rect scaled_windows::work_area() {
    // Only whole toolkit pixels of the work area are usable.
    const platform_rect r = m_inner->work_area();
    // Rounded inward, the opposite of from_screen: at scale 3 a work area from y = 32 to 1080
    // becomes 11 to 360, a height of 349, so a window placed within it stays inside the real one.
    const int x0 = ceil_div(r.x, m_scale), y0 = ceil_div(r.y, m_scale);
    return {x0, y0, floor_div(r.x + r.w, m_scale) - x0, floor_div(r.y + r.h, m_scale) - y0};
}

void scaled_windows::set_window_shape(platform_window window, const std::vector<platform_rect>& outline) {
    std::vector<platform_rect> scaled;
    scaled.reserve(outline.size());
    for (const platform_rect& r : outline)
        scaled.push_back(to_screen(r));
    m_inner->set_window_shape(window, scaled);
}

void scaled_windows::clear_window_shape(platform_window window) { m_inner->clear_window_shape(window); }

bool scaled_windows::window_shape_box(platform_window window, platform_rect& box) {
    platform_rect inner_box;
    // On false `box` is left as the caller had it.
    if (!m_inner->window_shape_box(window, inner_box))
        return false;
    box = from_screen(inner_box);
    return true;
}

void scaled_windows::invalidate_window(platform_window window, const platform_rect& area) {
    m_inner->invalidate_window(window, to_screen(area));
}

void scaled_windows::present(platform_window window, const std::uint32_t* pixels, int width, int height,
                             const platform_rect& area) {
    auto it = m_windows.find(window);
    if (it == m_windows.end() || !pixels || width < 1 || height < 1)
        return;
    window_record& w = *it->second;
    const int s = m_scale;
    // A backend that enlarges into its own screen copy needs no second copy of the window
    // here (at scale 3 a Pokédex window's copy is 16 MB, every page of it a fault).
    if (m_inner->present_scaled(window, pixels, width, height, area, s)) {
        // Swapping with an empty vector gives the memory back, which clear() would not do. The
        // zero sizes make a later present build the surface anew if the backend then declines to
        // scale.
        std::vector<std::uint32_t>().swap(w.surface);
        w.surface_w = w.surface_h = 0;
        return;
    }
    const int big_w = width * s, big_h = height * s;
    // The surface is kept between calls, so a present need only enlarge the changed area. A new
    // size starts it at zero, and pixels outside `area` stay zero until a present covers them.
    if (w.surface_w != big_w || w.surface_h != big_h) {
        w.surface.assign(static_cast<std::size_t>(big_w) * static_cast<std::size_t>(big_h), 0);
        w.surface_w = big_w;
        w.surface_h = big_h;
    }
    // Clipping to the window keeps the row loop inside both buffers when `area` reaches past an
    // edge.
    const platform_rect r = platform_intersect(area, {0, 0, width, height});
    if (platform_rect_empty(r))
        return;
    // Both surfaces are bottom-up: source row y (from the top) is stored at height - 1 - y.
    for (int y = r.y; y < r.y + r.h; ++y) {
        // With height 10, scale 2 and y = 3, the source is stored row 6 and the first target is
        // stored row 19 - 6 = 13. The negative step puts the second copy in row 12, which is the
        // next row down on the screen.
        const std::uint32_t* from = pixels + static_cast<std::size_t>(height - 1 - y) * width + r.x;
        std::uint32_t* first = w.surface.data() + static_cast<std::size_t>(big_h - 1 - y * s) * big_w + r.x * s;
        enlarge_row(from, first, r.w, s, -static_cast<std::ptrdiff_t>(big_w));
    }
    m_inner->present(window, w.surface.data(), big_w, big_h, to_screen(r));
}

void scaled_windows::post_event(const platform_event& event) {
    // Posted events come back through the proxy, which scales them down again.
    platform_event e = event;
    // Multiplying is exact, so the proxy's division restores the same position: 5 becomes 15 at
    // scale 3 and then 5 again.
    e.x *= m_scale;
    e.y *= m_scale;
    e.screen_x *= m_scale;
    e.screen_y *= m_scale;
    e.area = to_screen(e.area);
    m_inner->post_event(e);
}

void scaled_windows::set_capture(platform_window window) { m_inner->set_capture(window); }

void scaled_windows::release_capture() { m_inner->release_capture(); }

platform_point scaled_windows::cursor_position() {
    const platform_point p = m_inner->cursor_position();
    // On a screen left of the origin, x = -1 has to give -1; plain division would give 0.
    return {floor_div(p.x, m_scale), floor_div(p.y, m_scale)};
}

platform_cursor scaled_windows::create_cursor(const platform_image& image, int hot_x, int hot_y) {
    // An incomplete image may have fewer pixels than its size claims, so it is not enlarged, and
    // the inner system decides what to return.
    if (!platform_image_complete(image))
        return m_inner->create_cursor(image, hot_x, hot_y);
    platform_image big;
    big.width = image.width * m_scale;
    big.height = image.height * m_scale;
    big.pixels.resize(static_cast<std::size_t>(big.width) * static_cast<std::size_t>(big.height));
    // Unlike in present, the rows keep their stored order, so the step is a positive row width.
    // Source row y starts at target row y * m_scale.
    for (int y = 0; y < image.height; ++y)
        enlarge_row(image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    big.pixels.data() + static_cast<std::size_t>(y) * m_scale * big.width, image.width, m_scale,
                    big.width);
    return m_inner->create_cursor(big, hot_x * m_scale, hot_y * m_scale);
}

// Icons go on at their own size, unlike cursors.
platform_icon scaled_windows::create_icon(const platform_image& image) { return m_inner->create_icon(image); }

void scaled_windows::set_cursor(platform_cursor cursor) { m_inner->set_cursor(cursor); }

void scaled_windows::set_timer(platform_window window, std::uintptr_t id, int period_ms,
                               std::function<void()> callback) {
    // The callback carries no coordinates, so it needs no proxy and is handed on directly.
    m_inner->set_timer(window, id, period_ms, std::move(callback));
}

void scaled_windows::kill_timer(platform_window window, std::uintptr_t id) { m_inner->kill_timer(window, id); }

std::uint32_t scaled_windows::milliseconds() { return m_inner->milliseconds(); }

bool scaled_windows::set_clipboard_text(const std::string& utf8_text) { return m_inner->set_clipboard_text(utf8_text); }

bool scaled_windows::show_message_box(const std::string& text, const std::string& caption, message_box_icon icon) {
    return m_inner->show_message_box(text, caption, icon);
}

std::vector<platform_system_command> scaled_windows::system_menu(platform_window window) {
    // The commands keep the inner system's ids, so run_system_command can pass an id back
    // unchanged.
    return m_inner->system_menu(window);
}

void scaled_windows::run_system_command(platform_window window, std::uint32_t id) {
    m_inner->run_system_command(window, id);
}

void scaled_windows::show_outline(const platform_rect& rect) { m_inner->show_outline(to_screen(rect)); }

void scaled_windows::hide_outline() { m_inner->hide_outline(); }

void scaled_windows::dispatch_events() { m_inner->dispatch_events(); }

void scaled_windows::wait_events(int timeout_ms) { m_inner->wait_events(timeout_ms); }
