// In-process windows: pictures in memory, scripted input, a test clock.
#include "platform/headless/headless_window.h"

#include "platform/scaled_windows.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

// Simulates a window system in memory: windows are pixel arrays stacked in m_z_order, bottom
// first, and time is the counter m_now, moved by native_wait and advance. Scripted input joins one
// queue; native_poll takes one entry at a time, chooses its window at that moment and delivers it.
// present copies drawn pixels into a window's picture, and screen composes the pictures in
// stacking order. Showing, hiding and destroying keep m_z_order limited to existing, shown
// windows, which is why loops over it use state(id) without a null check.
headless_windows* headless_window_system() {
    window_system* windows = &the_windows();
    // A scaling layer may wrap the window system, so the search continues with its inner one. The
    // answer is null when another backend is in use.
    if (auto* scaled = dynamic_cast<scaled_windows*>(windows))
        windows = &scaled->inner();
    return dynamic_cast<headless_windows*>(windows);
}

headless_windows::headless_windows()
    : m_sleep([](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }) {
    // atoi gives 0 for text without a leading number, and 0 counts as a time already reached: the
    // close requests then go out at the first wait. A negative number turns the automatic closing
    // off.
    if (const char* after = std::getenv("DUVI_HEADLESS_CLOSE_MS"))
        m_close_after_ms = std::atoi(after);
}
headless_windows::~headless_windows() = default;

// The picture is at least 1 x 1 even for an empty rectangle. Whether a window keeps pixels is
// settled here, so a later change of m_keep_pictures affects only windows created after it.
std::unique_ptr<window_core::window_record> headless_windows::native_create(window_kind, const platform_rect& rect) {
    auto w = std::make_unique<window_state>();
    w->picture_w = std::max(rect.w, 1);
    w->picture_h = std::max(rect.h, 1);
    w->keeps_picture = m_keep_pictures;
    if (w->keeps_picture)
        w->picture.assign(static_cast<std::size_t>(w->picture_w) * w->picture_h, 0);
    return w;
}

// The id leaves m_z_order first, because pass_keyboard_from may fall back to the topmost entry and
// must not pick the closing window again.
void headless_windows::native_destroy(window_record& w) {
    m_z_order.erase(std::remove(m_z_order.begin(), m_z_order.end(), w.id), m_z_order.end());
    pass_keyboard_from(w.id);
}

// Does nothing unless the closing window has the keys. Otherwise they go to the heir named by
// keyboard_heir, then to the topmost window left, and to 0 when none remains.
void headless_windows::pass_keyboard_from(platform_window closing) {
    if (m_focus != closing)
        return;
    m_focus = keyboard_heir(closing);
    if (!m_focus)
        m_focus = m_z_order.empty() ? 0 : m_z_order.back();
}

// Erasing an id that is not in the list does nothing, so this also inserts a newly shown window.
// With the order A, B, P and P owned by A, raising A gives B, P, A and then, after the loop, B, A,
// P.
void headless_windows::raise(platform_window window) {
    m_z_order.erase(std::remove(m_z_order.begin(), m_z_order.end(), window), m_z_order.end());
    m_z_order.push_back(window);
    // Owned windows stay above their owner.
    for (const auto& [id, w] : windows())
        if (w->owner == window && w->shown) {
            m_z_order.erase(std::remove(m_z_order.begin(), m_z_order.end(), id), m_z_order.end());
            m_z_order.push_back(id);
        }
}

// w.shown already holds the new state here, and changed tells whether it differs from before.
// Showing a window that was already shown only ends its minimized state; the stacking order and
// the focus stay. An owned popup does take the keys when no window has them.
void headless_windows::native_show(window_record& record, bool changed) {
    auto& w = static_cast<window_state&>(record);
    if (w.shown) {
        w.minimized = false;
        if (changed) {
            raise(w.id);
            // Showing a window activates it, except an owned popup, which leaves the keys
            // with its owner.
            if (!w.owner || !m_focus)
                m_focus = w.id;
        }
        return;
    }
    if (!changed)
        return;
    // Hiding follows the same order as native_destroy, so the keys cannot fall back to the window
    // being hidden.
    m_z_order.erase(std::remove(m_z_order.begin(), m_z_order.end(), w.id), m_z_order.end());
    pass_keyboard_from(w.id);
}

// A move without a new size needs no work, since screen and window_at read w.rect each time.
void headless_windows::native_move(window_record& record, bool resized) {
    if (!resized)
        return;
    auto& w = static_cast<window_state&>(record);
    int new_w = std::max(w.rect.w, 1), new_h = std::max(w.rect.h, 1);
    if (!w.keeps_picture) {
        w.picture_w = new_w;
        w.picture_h = new_h;
        return;
    }
    // The overlapping top left part is kept and new pixels start at 0. Growing from 4 x 3 to 6 x 2
    // copies two rows of four pixels and leaves columns 4 and 5 at 0. The old picture_w is the
    // stride of the source rows, so it is replaced only after the copy.
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(new_w) * new_h, 0);
    for (int y = 0; y < std::min(new_h, w.picture_h); ++y)
        std::memcpy(&picture[static_cast<std::size_t>(y) * new_w], &w.picture[static_cast<std::size_t>(y) * w.picture_w],
                    sizeof(std::uint32_t) * static_cast<std::size_t>(std::min(new_w, w.picture_w)));
    w.picture = std::move(picture);
    w.picture_w = new_w;
    w.picture_h = new_h;
}

void headless_windows::set_window_title(platform_window window, const std::string& utf8_title) {
    if (window_state* w = state(window))
        w->title = utf8_title;
}

void headless_windows::set_window_icon(platform_window window, platform_icon icon) {
    if (window_state* w = state(window))
        w->icon = icon;
}

void headless_windows::minimize_window(platform_window window) {
    if (window_state* w = state(window))
        w->minimized = true;
}

// A hidden window is refused, which keeps the focus among the windows in m_z_order.
void headless_windows::focus_window(platform_window window) {
    window_state* w = state(window);
    if (w && w->shown)
        m_focus = window;
}

void headless_windows::present(platform_window window, const std::uint32_t* pixels, int width, int height,
                               const platform_rect& area) {
    window_state* found = state(window);
    if (!found || !pixels || width < 1 || height < 1)
        return;
    window_state& w = *found;
    // Counted before the keeps_picture test, so presents can be checked for windows that store no
    // pixels.
    ++w.presents;
    if (!w.keeps_picture)
        return;
    // Nothing is scaled: the area is cut to both the source and the stored picture, so neither
    // copy range runs past its buffer.
    platform_rect r = platform_intersect(platform_intersect(area, {0, 0, width, height}), {0, 0, w.picture_w, w.picture_h});
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The source rows run from bottom to top, the stored ones from top to bottom. With a
        // height of 100, picture row 0 comes from source row 99.
        const std::uint32_t* row = pixels + static_cast<std::size_t>(height - 1 - y) * width;
        std::memcpy(&w.picture[static_cast<std::size_t>(y) * w.picture_w + r.x], row + r.x,
                    sizeof(std::uint32_t) * static_cast<std::size_t>(r.w));
    }
}

// A handle is the position in m_cursors plus one, which leaves 0 free to report an incomplete
// image. Icons are numbered the same way in their own list.
platform_cursor headless_windows::create_cursor(const platform_image& image, int hot_x, int hot_y) {
    if (!platform_image_complete(image))
        return 0;
    m_cursors.emplace_back(image, platform_point{hot_x, hot_y});
    return static_cast<platform_cursor>(m_cursors.size());
}

platform_icon headless_windows::create_icon(const platform_image& image) {
    if (!platform_image_complete(image))
        return 0;
    m_icons.push_back(image);
    return static_cast<platform_icon>(m_icons.size());
}

const platform_image* headless_windows::cursor_image(platform_cursor cursor) const {
    if (cursor < 1 || cursor > static_cast<int>(m_cursors.size()))
        return nullptr;
    return &m_cursors[cursor - 1].first;
}

platform_point headless_windows::cursor_hot_spot(platform_cursor cursor) const {
    if (cursor < 1 || cursor > static_cast<int>(m_cursors.size()))
        return {};
    return m_cursors[cursor - 1].second;
}

void headless_windows::show_outline(const platform_rect& rect) { m_outline = rect; }

// The shape is in window coordinates, hence the subtraction; a window without one fills its whole
// rectangle.
bool headless_windows::inside_shape(const window_state& w, int screen_x, int screen_y) const {
    if (!platform_rect_contains(w.rect, screen_x, screen_y))
        return false;
    return !w.shape || platform_outline_contains(*w.shape, screen_x - w.rect.x, screen_y - w.rect.y);
}

// Searches from the top of the stack down. A point in a gap of a shaped window falls through to
// the window beneath, and 0 means that no window is there.
platform_window headless_windows::window_at(int screen_x, int screen_y) const {
    for (auto it = m_z_order.rbegin(); it != m_z_order.rend(); ++it) {
        const window_state& w = *state(*it);
        if (!w.minimized && inside_shape(w, screen_x, screen_y))
            return *it;
    }
    return 0;
}

// True means that an entry was taken from the queue, even if no window got it, so a click on the
// bare desktop does not look like an empty queue.
bool headless_windows::native_poll() {
    if (m_input.empty())
        return false;
    // The entry is copied and removed before delivery, so code run by deliver can queue more input
    // without disturbing this one.
    input in = m_input.front();
    m_input.pop_front();
    platform_event& e = in.event;
    if (in.mouse) {
        // A window holding the capture gets the mouse wherever the pointer is, so its coordinates
        // may be negative or beyond its size. For a window at 100, 50 a pointer at 130, 70 becomes
        // 30, 20. A wheel turn over no window goes to the focus instead.
        e.window = capture_holder() ? capture_holder() : window_at(e.screen_x, e.screen_y);
        if (e.type == platform_event_type::wheel && !e.window)
            e.window = m_focus;
        const window_state* w = state(e.window);
        if (!w)
            return true;
        e.x = e.screen_x - w->rect.x;
        e.y = e.screen_y - w->rect.y;
        // Double clicks are judged by the test clock, so a script decides them by how far it
        // advances time between two presses.
        if (e.type == platform_event_type::button_down)
            e.double_click = clicks().is_double(e.window, e.button, e.screen_x, e.screen_y, m_now);
    } else if (e.type != platform_event_type::close && e.type != platform_event_type::paint) {
        e.window = m_focus;
    }
    deliver(e);
    return true;
}

// Goes from the bottom of the stack to the top. Hidden windows are not in m_z_order, so their
// pending areas wait until they are shown.
window_core::window_record* headless_windows::next_to_paint() {
    for (platform_window id : m_z_order) {
        window_state* w = state(id);
        if (!platform_rect_empty(w->pending_paint))
            return w;
    }
    return nullptr;
}

void headless_windows::native_wait(int timeout_ms) {
    // With a closing time set there is no real sleep: the clock just jumps ahead, and the run
    // reaches its end without waiting.
    if (m_close_after_ms < 0 && timeout_ms > 0 && m_sleep)
        m_sleep(timeout_ms);
    m_now += static_cast<std::uint32_t>(timeout_ms);
    // Nobody can close a window here: a run without a display asks the shown windows to
    // close once the set time has passed on the clock.
    if (m_close_after_ms >= 0 && m_now >= static_cast<std::uint32_t>(m_close_after_ms))
        for (platform_window id : m_z_order)
            if (!state(id)->owner)
                request_close(id);
}

// The time is compared with m_now itself, not counted from this call: 500 set when the clock
// stands at 400 leaves 100 milliseconds.
void headless_windows::close_windows_after(int milliseconds) { m_close_after_ms = milliseconds; }

// Stops at each due time so that timers run with the clock they asked for: from 100, advancing 50
// with timers due at 120 and 140 dispatches at 120, 140 and 150. The signed differences keep the
// order right when the 32-bit clock wraps. The loop ends only if dispatch_events moves next_due
// forward.
void headless_windows::advance(std::uint32_t milliseconds) {
    std::uint32_t target = m_now + milliseconds;
    std::uint32_t due = 0;
    while (timers().next_due(due) && static_cast<std::int32_t>(target - due) >= 0) {
        // A timer that is already overdue runs at the present time; the clock never goes back to
        // meet it.
        if (static_cast<std::int32_t>(due - m_now) > 0)
            m_now = due;
        dispatch_events();
    }
    m_now = target;
    // Needed even when no timer was due, so that queued input is handled as well.
    dispatch_events();
}

// Position and buttons are recorded now, so later moves do not alter entries still waiting. The
// window is chosen only in native_poll.
void headless_windows::queue_mouse(platform_event_type type, int button, int wheel) {
    input in;
    in.mouse = true;
    in.event.type = type;
    in.event.screen_x = m_mouse.x;
    in.event.screen_y = m_mouse.y;
    in.event.button = button;
    in.event.buttons = m_buttons;
    in.event.wheel = wheel;
    m_input.push_back(in);
}

void headless_windows::move_mouse(int screen_x, int screen_y) {
    m_mouse = {screen_x, screen_y};
    queue_mouse(platform_event_type::mouse_move, 0, 0);
}

void headless_windows::press_button(int button) {
    // Updated before queuing, so a press reports its own button as held; release_button clears the
    // flag first for the same reason.
    m_buttons |= platform_button_flag_of(button);
    queue_mouse(platform_event_type::button_down, button, 0);
}

void headless_windows::release_button(int button) {
    m_buttons &= ~platform_button_flag_of(button);
    queue_mouse(platform_event_type::button_up, button, 0);
}

void headless_windows::turn_wheel(int delta) { queue_mouse(platform_event_type::wheel, 0, delta); }

// The event names no window: native_poll gives it to whichever has the focus at delivery. No
// character is queued with it; a script that needs one also calls type_character.
void headless_windows::press_key(int key, bool repeat) {
    input in;
    in.event.type = platform_event_type::key_down;
    in.event.key = key;
    in.event.repeat = repeat;
    m_input.push_back(in);
}

void headless_windows::release_key(int key) {
    input in;
    in.event.type = platform_event_type::key_up;
    in.event.key = key;
    m_input.push_back(in);
}

void headless_windows::type_character(std::uint32_t character, bool alt, bool extended) {
    input in;
    in.event.type = platform_event_type::character;
    in.event.character = character;
    in.event.alt = alt;
    in.event.extended = extended;
    m_input.push_back(in);
}

// Unlike a key, a close request carries its window, and native_poll leaves that unchanged. Nothing
// closes until the entry is polled.
void headless_windows::request_close(platform_window window) {
    input in;
    in.event.type = platform_event_type::close;
    in.event.window = window;
    m_input.push_back(in);
}

void headless_windows::uncover(platform_window window, const platform_rect& area) {
    invalidate_window(window, area);
}

const headless_windows::window_state* headless_windows::window(platform_window window) const { return state(window); }

// Gives the whole rectangle, ignoring the window's shape, with each pixel made opaque. An unknown
// window or one without a picture gives the default image.
platform_image headless_windows::frame(platform_window window) const {
    platform_image image;
    const window_state* found = state(window);
    if (!found || !found->keeps_picture)
        return image;
    const window_state& w = *found;
    image.width = w.picture_w;
    image.height = w.picture_h;
    image.pixels.resize(w.picture.size());
    for (std::size_t i = 0; i < w.picture.size(); ++i)
        image.pixels[i] = 0xFF000000u | w.picture[i];
    return image;
}

void headless_windows::set_screen_size(int width, int height) {
    m_screen_w = std::max(width, 1);
    m_screen_h = std::max(height, 1);
}

// Resizes the simulated screen to end at the area's far corner and leaves it so: an area at 10, 20
// of 300 x 200 makes it 310 x 220. The area must not start at negative coordinates, because they
// index the composed picture directly.
platform_image headless_windows::screen_area(const platform_rect& area) {
    set_screen_size(area.x + area.w, area.y + area.h);
    const platform_image whole = screen();
    platform_image out;
    out.width = area.w;
    out.height = area.h;
    out.pixels.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x)
            out.pixels[static_cast<std::size_t>(y) * area.w + x] =
                whole.pixels[static_cast<std::size_t>(area.y + y) * whole.width + (area.x + x)];
    return out;
}

platform_image headless_windows::screen() const {
    platform_image image;
    image.width = m_screen_w;
    image.height = m_screen_h;
    image.pixels.assign(static_cast<std::size_t>(m_screen_w) * m_screen_h, 0xFF000000u | desktop_colour);
    for (platform_window id : m_z_order) {
        const window_state& w = *state(id);
        // A window without a stored picture is left out here, although window_at can still find
        // it.
        if (w.minimized || !w.keeps_picture)
            continue;
        platform_rect r = platform_intersect(w.rect, {0, 0, m_screen_w, m_screen_h});
        if (platform_rect_empty(r))
            continue;
        // The shape as a mask over `r`, filled rectangle by rectangle (in window coordinates):
        // asking the shape about every pixel costs the pixels times its rectangles, minutes
        // for a large window shaped row by row.
        const platform_rect local{r.x - w.rect.x, r.y - w.rect.y, r.w, r.h};
        std::vector<std::uint8_t> inside;
        if (w.shape) {
            inside.assign(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h), 0);
            for (const platform_rect& part : *w.shape) {
                // The mask starts at the visible corner, not the window's. For a window at x =
                // -20, local.x is 20, so a shape part covering columns 30 to 39 sets mask columns
                // 10 to 19.
                platform_rect c = platform_intersect(part, local);
                for (int y = c.y; y < c.y + c.h; ++y)
                    std::fill_n(inside.begin() + static_cast<std::ptrdiff_t>(
                                                     static_cast<std::size_t>(y - local.y) * r.w + (c.x - local.x)),
                                c.w, std::uint8_t{1});
            }
        }
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                int wx = x - w.rect.x, wy = y - w.rect.y;
                // Where the rectangle is larger than the stored picture, whatever lies beneath
                // stays visible.
                if (wx >= w.picture_w || wy >= w.picture_h)
                    continue;
                if (w.shape && !inside[static_cast<std::size_t>(y - r.y) * r.w + (x - r.x)])
                    continue;
                image.pixels[static_cast<std::size_t>(y) * m_screen_w + x] =
                    0xFF000000u | w.picture[static_cast<std::size_t>(wy) * w.picture_w + wx];
            }
    }
    if (m_outline) {
        const platform_rect& o = *m_outline;
        // Inverts the colour and keeps the alpha, so the outline shows on light and dark alike.
        // The outline may reach past the screen, hence the bounds test.
        auto put = [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < m_screen_w && y < m_screen_h)
                image.pixels[static_cast<std::size_t>(y) * m_screen_w + x] ^= 0x00FFFFFFu;
        };
        // Inverting a pixel twice would restore it. The height and width tests and the shortened
        // vertical run make sure each pixel is touched once, so an outline one pixel high or wide
        // stays visible.
        for (int x = o.x; x < o.x + o.w; ++x) {
            put(x, o.y);
            if (o.h > 1)
                put(x, o.y + o.h - 1);
        }
        for (int y = o.y + 1; y < o.y + o.h - 1; ++y) {
            put(o.x, y);
            if (o.w > 1)
                put(o.x + o.w - 1, y);
        }
    }
    return image;
}
