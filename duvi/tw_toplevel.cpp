// The top-level window: system events to tree operations, requests, painting.
//
// Mouse state machine (one per top-level window). `pressed`: a button is down and the mouse
// has not moved since, so a click is still possible; `dragging`: a drag is in progress.
//
//  event                 | state before       | calls, in order                                   | state after
//  ----------------------+--------------------+---------------------------------------------------+------------------
//  press of b at p       | any                | on_?down(p); if dragging: on_?dragcancel(p) for   | Pressed(b), capture;
//                        |                    | the old button; capture; post a move at p;        | a right press also
//                        |                    | TWM_OTHERPRESS to the other top-level windows     | posts its release
//  move to p             | any                | cursor 0; TWM_OTHERMOVE to the others;            |
//                        |                    | on_mousemove(last, p); then:                      |
//                        | Pressed/Dragging,  |   on_?dragcancel(p) if dragging                   | Idle
//                        | b no longer held   |                                                   |
//                        | Pressed            |   on_?dragstart(last, p), on_?drag(last, p)       | Dragging (a click
//                        |                    |                                                   | only if p == press)
//                        | Dragging           |   on_?drag(last, p); last = p                     | Dragging
//  release of b at p     | Pressed/Dragging   | (other button: its drag cancelled, no click);     | Idle, capture
//                        |                    | on_?drag(last, p), on_?dragend(press, p);         | released
//                        |                    | on_?click(p) if still Pressed; on_?up(p)          |
//                        | Idle               | on_?up(p)                                         | Idle
//
// So a click in place gives down, drag start, drag step, drag step, drag end, click, up; a
// one-pixel move between press and release gives the same without the click; a right click
// is over at once through its posted release, and the real release later gives a second up.
#include "duvi/tw_toplevel.h"

#include "base/app_resources.h"
#include "base/charset.h"
#include "duvi/duvi_log.h"
#include "duvi/tw_region.h"
#include "duvi/window_lists.h"

#include <algorithm>
#include <string>

namespace {

bool class_registered = false;

// The handlers of one mouse button, so that the state machine below is written once for the
// left button (0) and the right one (1).
struct button_handlers {
    bool (triwindow::*down)(int, int);
    bool (triwindow::*up)(int, int);
    bool (triwindow::*click)(int, int);
    bool (triwindow::*drag_start)(int, int, int, int);
    bool (triwindow::*drag)(int, int, int, int);
    bool (triwindow::*drag_end)(int, int, int, int);
    bool (triwindow::*drag_cancel)(int, int);
};

constexpr button_handlers left_button{&triwindow::on_ldown,      &triwindow::on_lup,   &triwindow::on_lclick,
                                      &triwindow::on_ldragstart, &triwindow::on_ldrag, &triwindow::on_ldragend,
                                      &triwindow::on_ldragcancel};
constexpr button_handlers right_button{&triwindow::on_rdown,      &triwindow::on_rup,   &triwindow::on_rclick,
                                       &triwindow::on_rdragstart, &triwindow::on_rdrag, &triwindow::on_rdragend,
                                       &triwindow::on_rdragcancel};

// Every button but the left one is handled as the right one.
const button_handlers& handlers(int b) { return b == 0 ? left_button : right_button; }

// Makes `receiver` the window that the drags of one button go to; the one that had them
// hears a cancel first.
void hand_drags_to(triwindow*& slot, const button_handlers& button, triwindow* receiver) {
    if (slot) {
        triwindow* previous = slot;
        slot = nullptr;
        (previous->*button.drag_cancel)(-1, -1);
    }
    slot = receiver;
}

}  // namespace

tw_toplevel::tw_toplevel() {
    set_id("{tl}");
    m_visible = false;
    duvi_lifecycle("*tw_toplevel");
    if (!class_registered) {
        if (!app_resources.instance) {
            duvi_error("--DUVI: The window could not be created.");
            duvi_error("--DUVI: Set the hinstance before creating windows!");
            return;
        }
        class_registered = true;
    }
    m_hwnd = the_windows().create_window(window_kind::application, this, {100, 100, 100, 100});
    if (!m_hwnd)
        return;
    if (app_resources.large_icon)
        the_windows().set_window_icon(m_hwnd, static_cast<platform_icon>(app_resources.large_icon));
    the_windows().set_window_title(m_hwnd, "DUVI");
    tw_interactive::set_rect({100, 100, 100, 100});
    update();
    m_list_index = toplevel_list().add(this);
}

void tw_toplevel::forget_window_class() { class_registered = false; }

tw_toplevel::~tw_toplevel() {
    m_lifetime.end();
    duvi_lifecycle("~tw_toplevel");
    if (m_hwnd) {
        if (m_pressed || m_dragging)
            the_windows().release_capture();
        the_windows().destroy_window(m_hwnd);
        m_hwnd = 0;
    }
    if (m_list_index >= 0 && toplevel_list().get(m_list_index) == this)
        toplevel_list().remove(m_list_index);
}

void tw_toplevel::on_descendant_destroyed(const triwindow* window) {
    if (m_ldrag_receiver == window)
        m_ldrag_receiver = nullptr;
    if (m_rdrag_receiver == window)
        m_rdrag_receiver = nullptr;
}

// [SECTION] Drag redirection

void tw_toplevel::to_receiver(const triwindow* receiver, int& x, int& y) const {
    for (const triwindow* w = receiver; w && w != this && w->parent(); w = w->parent()) {
        x -= w->rect().x;
        y -= w->rect().y;
    }
}

bool tw_toplevel::forward_drag(triwindow* receiver, drag_handler step, int x0, int y0, int x, int y) const {
    to_receiver(receiver, x0, y0);
    to_receiver(receiver, x, y);
    return (receiver->*step)(x0, y0, x, y);
}

bool tw_toplevel::forward_drag_end(triwindow*& receiver, drag_handler end, int x0, int y0, int x, int y) {
    triwindow* last = receiver;
    receiver = nullptr;
    return forward_drag(last, end, x0, y0, x, y);
}

bool tw_toplevel::forward_drag_cancel(triwindow*& receiver, point_handler cancel, int x, int y) {
    triwindow* last = receiver;
    receiver = nullptr;
    to_receiver(last, x, y);
    return (last->*cancel)(x, y);
}

bool tw_toplevel::on_ldrag(int x0, int y0, int x, int y) {
    if (!m_ldrag_receiver)
        return tw_interactive::on_ldrag(x0, y0, x, y);
    return forward_drag(m_ldrag_receiver, left_button.drag, x0, y0, x, y);
}

bool tw_toplevel::on_rdrag(int x0, int y0, int x, int y) {
    if (!m_rdrag_receiver)
        return tw_interactive::on_rdrag(x0, y0, x, y);
    return forward_drag(m_rdrag_receiver, right_button.drag, x0, y0, x, y);
}

bool tw_toplevel::on_ldragcancel(int x, int y) {
    if (!m_ldrag_receiver)
        return tw_interactive::on_ldragcancel(x, y);
    return forward_drag_cancel(m_ldrag_receiver, left_button.drag_cancel, x, y);
}

bool tw_toplevel::on_rdragcancel(int x, int y) {
    if (!m_rdrag_receiver)
        return tw_interactive::on_rdragcancel(x, y);
    return forward_drag_cancel(m_rdrag_receiver, right_button.drag_cancel, x, y);
}

bool tw_toplevel::on_ldragend(int x0, int y0, int x, int y) {
    if (!m_ldrag_receiver)
        return tw_interactive::on_ldragend(x0, y0, x, y);
    return forward_drag_end(m_ldrag_receiver, left_button.drag_end, x0, y0, x, y);
}

bool tw_toplevel::on_rdragend(int x0, int y0, int x, int y) {
    if (!m_rdrag_receiver)
        return tw_interactive::on_rdragend(x0, y0, x, y);
    return forward_drag_end(m_rdrag_receiver, right_button.drag_end, x0, y0, x, y);
}

// [SECTION] Requests, geometry, visibility

tw_result tw_toplevel::request(int code, void* data) {
    switch (code) {
    case TWR_TAKELDRAG:
        hand_drags_to(m_ldrag_receiver, left_button, static_cast<triwindow*>(data));
        return 1;
    case TWR_TAKERDRAG:
        hand_drags_to(m_rdrag_receiver, right_button, static_cast<triwindow*>(data));
        return 1;
    case TWR_GETHWND:
        return m_hwnd;
    case TWR_SETCURSOR:
        m_cursor_no = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        return 1;
    case TWR_BUSY:
        m_busy = true;
        if (m_hwnd)
            the_windows().set_cursor(platform_cursor_wait);
        message(TWM_BUSY, nullptr);
        return 0;
    case TWR_IDLE:
        m_busy = false;
        message(TWM_IDLE, nullptr);
        return 0;
    default:
        return tw_container::message(code, data);
    }
}

void tw_toplevel::move(tw_rect r) {
    if (r.w == m_rect.w && r.h == m_rect.h) {
        m_rect = r;
    } else {
        set_rect(r);
        invalidate({0, 0, m_rect.w, m_rect.h});
    }
    if (m_hwnd)
        the_windows().set_window_rect(m_hwnd, {r.x, r.y, r.w, r.h});
}

void tw_toplevel::invalidate(tw_rect r) {
    add_dirty(r);
    if (m_hwnd && !tw_rect_empty(m_dirty))
        the_windows().invalidate_window(m_hwnd, {m_dirty.x, m_dirty.y, m_dirty.w, m_dirty.h});
}

void tw_toplevel::show(bool v) {
    tw_interactive::show(v);
    if (!m_hwnd)
        return;
    the_windows().show_window(m_hwnd, v);
    update();
}

void tw_toplevel::set_title(const char* text) {
    if (m_hwnd)
        the_windows().set_window_title(m_hwnd, charset_to_utf8(text ? text : ""));
}

void tw_toplevel::set_owner(tw_toplevel* owner) {
    if (m_hwnd)
        the_windows().set_window_owner(m_hwnd, owner ? owner->hwnd() : 0);
}

void tw_toplevel::update() {
    if (m_hwnd && m_visible && !tw_rect_empty(m_dirty))
        repaint({m_dirty.x, m_dirty.y, m_dirty.w, m_dirty.h});
}

void tw_toplevel::set_window_region(const tw_region& region) {
    if (!m_hwnd)
        return;
    std::vector<platform_rect> outline;
    for (const tw_rect& r : region.rectangles())
        outline.push_back({r.x, r.y, r.w, r.h});
    const tw_rect box = region.bounds();
    m_region_right = std::max(box.x + box.w, 0);
    m_region_bottom = std::max(box.y + box.h, 0);
    the_windows().set_window_shape(m_hwnd, outline);
    refit_surface();
}

void tw_toplevel::clear_window_region() {
    if (!m_hwnd)
        return;
    m_region_right = m_region_bottom = -1;
    the_windows().clear_window_shape(m_hwnd);
    refit_surface();
}

void tw_toplevel::surface_size(int& w, int& h) const {
    w = m_rect.w;
    h = m_rect.h;
    if (m_region_right >= 0) {
        w = std::min(w, m_region_right);
        h = std::min(h, m_region_bottom);
    }
    bitmap::fit_size(w, h);
}

void tw_toplevel::refit_surface() {
    int w = 0, h = 0;
    surface_size(w, h);
    if (w != m_surface.width() || h != m_surface.height())
        invalidate({0, 0, m_rect.w, m_rect.h});
}

bool tw_toplevel::fit_surface() {
    int w = 0, h = 0;
    surface_size(w, h);
    if (w == m_surface.width() && h == m_surface.height())
        return false;
    m_surface.resize(w, h);
    return true;
}

bool tw_toplevel::window_region_box(tw_rect& box) {
    platform_rect b;
    if (!m_hwnd || !the_windows().window_shape_box(m_hwnd, b))
        return false;
    box = {b.x, b.y, b.w, b.h};
    return true;
}

tw_rect tw_toplevel::window_rect() {
    if (!m_hwnd)
        return m_rect;
    platform_rect r = the_windows().window_rect(m_hwnd);
    return {r.x, r.y, r.w, r.h};
}

// [SECTION] Painting

void tw_toplevel::repaint(const platform_rect& asked) {
    duvi_debug("Drawing a top-level window.");
    platform_rect area = asked;
    if (fit_surface()) {
        // A surface of a new size holds nothing yet: all of it is painted and shown.
        m_dirty = {0, 0, m_rect.w, m_rect.h};
        area = {0, 0, m_rect.w, m_rect.h};
    }
    if (m_dirty.w != 0 && m_dirty.h != 0) {
        tw_rect clip = tw_intersect(m_dirty, {0, 0, m_rect.w, m_rect.h});
        // The surface may be smaller than the window when the window is absurdly large.
        clip = tw_intersect(clip, {0, 0, m_surface.width(), m_surface.height()});
        if (clip.w > 0 && clip.h > 0) {
            m_surface.setrect(clip.x, clip.y, clip.w, clip.h, {0, 0, 0});
            draw(&m_surface, clip, 0, 0);
        }
    }
    // The backend keeps what it was given last (the screen bitmap), so an area that the
    // system asks for again without a change here is shown from the same pixels.
    m_dirty = {};
    the_windows().present(m_hwnd, m_surface.pixels(), m_surface.width(), m_surface.height(), area);
    if (m_visible)
        m_presented = true;
}

// [SECTION] Events

void tw_toplevel::broadcast(int code) { toplevel_list().broadcast(code, this, m_list_index); }

void tw_toplevel::cancel_drag(int b, int x, int y) { (this->*handlers(b).drag_cancel)(x, y); }

void tw_toplevel::press(int b, const platform_event& event) {
    tw_weak<tw_toplevel> self(this);
    int x = event.x, y = event.y;
    (this->*handlers(b).down)(x, y);
    if (!self)
        return;
    if (m_dragging) {
        cancel_drag(m_button, x, y);
        if (!self)
            return;
    }
    m_last_x = m_press_x = x;
    m_last_y = m_press_y = y;
    m_dragging = false;
    m_pressed = true;
    m_button = b;
    the_windows().set_capture(m_hwnd);
    platform_event moved = event;
    moved.type = platform_event_type::mouse_move;
    moved.window = m_hwnd;
    moved.double_click = false;
    the_windows().post_event(moved);
    broadcast(TWM_OTHERPRESS);
}

void tw_toplevel::release(int b, int x, int y) {
    tw_weak<tw_toplevel> self(this);
    if (m_pressed || m_dragging) {
        if (m_button != b) {
            m_pressed = false;
            if (m_dragging) {
                cancel_drag(m_button, x, y);
                if (!self)
                    return;
            }
            m_dragging = false;
        }
        if (m_dragging) {
            (this->*handlers(b).drag)(m_last_x, m_last_y, x, y);
            if (!self)
                return;
            (this->*handlers(b).drag_end)(m_press_x, m_press_y, x, y);
            if (!self)
                return;
        }
    }
    if (m_pressed) {
        (this->*handlers(b).click)(x, y);
        if (!self)
            return;
    }
    m_dragging = false;
    m_pressed = false;
    (this->*handlers(b).up)(x, y);
    if (!self)
        return;
    the_windows().release_capture();
}

void tw_toplevel::mouse_move(const platform_event& event) {
    tw_weak<tw_toplevel> self(this);
    int x = event.x, y = event.y;
    m_cursor_no = 0;
    broadcast(TWM_OTHERMOVE);
    if (!self)
        return;
    on_mousemove(m_last_x, m_last_y, x, y);
    if (!self)
        return;
    if (m_pressed || m_dragging) {
        bool left = (event.buttons & PLATFORM_BUTTON_LEFT) != 0;
        bool right = (event.buttons & PLATFORM_BUTTON_RIGHT) != 0;
        if ((left && m_button != 0) || (right && m_button != 1) || (!left && !right)) {
            m_pressed = false;
            if (m_dragging) {
                cancel_drag(m_button, x, y);
                if (!self)
                    return;
            }
            m_dragging = false;
        }
    }
    if (m_pressed && !m_dragging) {
        m_dragging = true;
        (this->*handlers(m_button).drag_start)(m_last_x, m_last_y, x, y);
        if (!self)
            return;
    }
    if (x != m_last_x || y != m_last_y)
        m_pressed = false;
    if (m_dragging) {
        (this->*handlers(m_button).drag)(m_last_x, m_last_y, x, y);
        if (!self)
            return;
        m_last_x = x;
        m_last_y = y;
    }
    if (m_busy)
        the_windows().set_cursor(platform_cursor_wait);
    else
        the_windows().set_cursor(static_cast<platform_cursor>(app_resources.cursor(m_cursor_no)));
}

void tw_toplevel::on_platform_event(const platform_event& event) {
    tw_weak<tw_toplevel> self(this);
    switch (event.type) {
    case platform_event_type::paint:
        repaint(event.area);
        return;
    case platform_event_type::close:
        show(false);
        return;
    case platform_event_type::key_down: {
        std::int32_t key = event.key;
        if (!event.repeat) {
            message(TWM_KEYPRESS, &key);
            if (!self)
                return;
            key = event.key;
        }
        message(TWM_KEYDOWN, &key);
        return;
    }
    case platform_event_type::key_up: {
        std::int32_t key = event.key;
        message(TWM_KEYUP, &key);
        return;
    }
    case platform_event_type::character: {
        if (event.extended)
            return;
        // Characters travel in the program's character set; one it lacks is not typed.
        int code = event.character < 0x80 ? static_cast<int>(event.character)
                                          : unicode_to_charset(static_cast<char32_t>(event.character));
        if (code < 0)
            return;
        std::int32_t character = code;
        message(event.alt ? TWM_SYSCHAR : TWM_CHAR, &character);
        return;
    }
    case platform_event_type::mouse_move:
        mouse_move(event);
        return;
    case platform_event_type::button_down:
        // The second press of a double click is left to the system: only its release counts.
        if (event.double_click || event.button > 1)
            return;
        press(event.button, event);
        if (!self)
            return;
        if (event.button == 1) {
            platform_event up = event;
            up.type = platform_event_type::button_up;
            up.window = m_hwnd;
            the_windows().post_event(up);
        }
        return;
    case platform_event_type::button_up:
        if (event.button <= 1)
            release(event.button, event.x, event.y);
        return;
    case platform_event_type::wheel: {
        m_wheel_rest += event.wheel;
        std::int32_t steps = m_wheel_rest / 120;
        if (steps != 0) {
            std::int32_t sent = steps;
            message(TWM_WHEEL, &sent);
            if (!self)
                return;
            m_wheel_rest -= steps * 120;
        }
        return;
    }
    }
}
