// The window table, the queues and the loop that every window backend shares.
#include "platform/window_core.h"

#include <algorithm>

namespace {
// Handles are never reused, not even by a later window system, so a window that outlived its
// window system cannot reach a newer window with its old handle.
platform_window next_window_id = 1;
}  // namespace

window_core::~window_core() = default;

// Handle 0 and the handle of a destroyed window give null as well, so callers need only the one
// null test.
window_core::window_record* window_core::find(platform_window window) {
    if (!native_live())
        return nullptr;  // without the display every operation on a window is a no-op
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : it->second.get();
}

// The cast does no harm: the other overload only reads the table.
const window_core::window_record* window_core::find(platform_window window) const {
    return const_cast<window_core*>(this)->find(window);
}

// The handle is drawn only after the native window exists, so a failed creation returns 0 and uses
// none up. While native_create runs, the record has no id or handler yet and is not in the table.
platform_window window_core::create_window(window_kind kind, platform_window_handler* handler,
                                           const platform_rect& rect) {
    std::unique_ptr<window_record> record = native_create(kind, rect);
    if (!record)
        return 0;
    record->id = next_window_id++;
    record->kind = kind;
    record->handler = handler;
    record->rect = rect;
    platform_window id = record->id;
    m_windows[id] = std::move(record);
    return id;
}

// Looks in the table itself rather than through find(), so a window can still be destroyed when
// the display is gone. A second call with the same handle does nothing.
void window_core::destroy_window(platform_window window) {
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    if (m_capture == window)
        release_capture();
    // Owned windows do not go with their owner: the program destroys them itself.
    for (auto& [id, other] : m_windows)
        if (other->owner == window) {
            other->owner = 0;
            if (native_live())
                native_set_owner(*other, nullptr);
        }
    // Done before native_destroy, which still finds the record in the table but no longer among
    // the shown windows.
    m_shown_order.erase(std::remove(m_shown_order.begin(), m_shown_order.end(), window), m_shown_order.end());
    native_destroy(*it->second);
    m_windows.erase(it);
    m_timers.kill_window(window);
    // The queues are cleared last, so events that native_destroy itself queued for this window go
    // too.
    auto of_window = [window](const platform_event& e) { return e.window == window; };
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), of_window), m_posted.end());
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(), of_window), m_pending.end());
}

// Walks from the window shown last to the first. With 1, 2 and 3 shown in that order and 3 owned
// by 1, closing 2 skips 3 (owned) and 2 (closing) and returns 1.
platform_window window_core::keyboard_heir(platform_window closing) const {
    for (auto it = m_shown_order.rbegin(); it != m_shown_order.rend(); ++it) {
        const window_record* w = find(*it);
        if (*it != closing && w && w->shown && !w->owner)
            return *it;
    }
    return 0;
}

void window_core::show_window(platform_window window, bool shown) {
    window_record* w = find(window);
    if (!w)
        return;
    const bool changed = w->shown != shown;
    w->shown = shown;
    if (changed) {
        // Erasing before the push keeps a window in the list at most once. The list is up to date
        // before native_show, so a backend that asks for keyboard_heir there gets the new order.
        m_shown_order.erase(std::remove(m_shown_order.begin(), m_shown_order.end(), window), m_shown_order.end());
        if (shown)
            m_shown_order.push_back(window);
    }
    native_show(*w, changed);
    if (shown && changed) {
        // Read after native_show, so the paint area has the size the window has once it is shown.
        const platform_rect r = native_rect(*w);
        invalidate_window(window, {0, 0, r.w, r.h});
    }
}

void window_core::set_window_rect(platform_window window, const platform_rect& rect) {
    window_record* w = find(window);
    if (!w)
        return;
    // Must be read before w->rect is overwritten: the default native_rect returns w->rect, and the
    // sizes would then always compare equal. A move that keeps the size asks for no paint.
    const platform_rect old = native_rect(*w);
    const bool resized = rect.w != old.w || rect.h != old.h;
    w->rect = rect;
    native_move(*w, resized);
    if (resized)
        invalidate_window(window, {0, 0, rect.w, rect.h});
}

platform_rect window_core::window_rect(platform_window window) {
    window_record* w = find(window);
    return w ? native_rect(*w) : platform_rect{};
}

void window_core::set_window_owner(platform_window window, platform_window owner) {
    window_record* w = find(window);
    window_record* o = find(owner);
    if (!w || w == o)
        return;
    // An owner handle that is not in the table counts as no owner, while a window named as its own
    // owner leaves things as they were.
    w->owner = o ? owner : 0;
    native_set_owner(*w, o);
}

void window_core::set_window_shape(platform_window window, const std::vector<platform_rect>& outline) {
    if (window_record* w = find(window)) {
        // An empty outline is still a shape, unlike the reset in clear_window_shape:
        // window_shape_box goes on returning true for it.
        w->shape = outline;
        native_shape(*w);
    }
}

void window_core::clear_window_shape(platform_window window) {
    if (window_record* w = find(window)) {
        w->shape.reset();
        native_shape(*w);
    }
}

bool window_core::window_shape_box(platform_window window, platform_rect& box) {
    window_record* w = find(window);
    if (!w || !w->shape)
        return false;
    box = platform_outline_box(*w->shape);
    return true;
}

// Keeps one box per window, not a list. In a 100 x 100 window, {0,0,10,10} and then {90,90,10,10}
// become {0,0,100,100}. A hidden window keeps its box, but next_to_paint passes over it until it
// is shown.
void window_core::invalidate_window(platform_window window, const platform_rect& area) {
    window_record* w = find(window);
    if (!w)
        return;
    const platform_rect r = native_rect(*w);
    w->pending_paint = platform_union(w->pending_paint, platform_intersect(area, {0, 0, r.w, r.h}));
}

void window_core::presented(window_record& w, const platform_rect& area) {
    const platform_rect& p = w.pending_paint;
    if (platform_rect_empty(p))
        return;
    // All or nothing: pending {10,10,20,20} ends at 30, so a present of {0,0,40,40} clears it,
    // while {0,0,25,40} leaves the whole box pending.
    if (p.x >= area.x && p.y >= area.y && p.x + p.w <= area.x + area.w && p.y + p.h <= area.y + area.h)
        w.pending_paint = {};
}

void window_core::queue_character(platform_window window, std::uint32_t character, bool alt, bool extended) {
    platform_event e;
    e.type = platform_event_type::character;
    e.window = window;
    e.character = character;
    e.alt = alt;
    e.extended = extended;
    queue(e);
}

// The handle is not checked here; deliver() drops the event if the window is unknown by then.
void window_core::post_event(const platform_event& event) { m_posted.push_back(event); }

void window_core::set_capture(platform_window window) {
    window_record* w = find(window);
    if (!w)
        return;
    m_capture = window;
    native_capture(w);
}

void window_core::release_capture() {
    // Forgotten even without a display, where there is no native capture to give back.
    m_capture = 0;
    if (native_live())
        native_capture(nullptr);
}

void window_core::set_timer(platform_window window, std::uintptr_t id, int period_ms, std::function<void()> callback) {
    // A timer on an unknown handle is refused, since no destroy_window would come to remove it.
    if (!find(window))
        return;
    m_timers.set(window, id, period_ms, std::move(callback), milliseconds());
}

void window_core::kill_timer(platform_window window, std::uintptr_t id) { m_timers.kill(window, id); }

void window_core::deliver(const platform_event& event) {
    window_record* w = find(event.window);
    // Nothing may use `w` after this call, because the handler can destroy its own window.
    if (w && w->handler)
        w->handler->on_platform_event(event);  // else the window went away while its event waited
}

window_core::window_record* window_core::next_to_paint() {
    for (auto& [id, w] : m_windows)
        if (w->shown && !platform_rect_empty(w->pending_paint))
            return w.get();
    return nullptr;
}

// Delivers at most one event or paint and returns, so each call starts again at the posted queue:
// an event posted by a paint handler goes out before the next window's paint.
bool window_core::deliver_one() {
    if (!m_posted.empty()) {
        // Copied and popped before delivery, because the handler may post more events or destroy a
        // window, and both change the queue.
        platform_event e = m_posted.front();
        m_posted.pop_front();
        deliver(e);
        return true;
    }
    if (!m_pending.empty()) {
        platform_event e = m_pending.front();
        m_pending.pop_front();
        deliver(e);
        return true;
    }
    if (!native_live())
        return false;
    if (native_poll())
        return true;
    if (window_record* w = next_to_paint()) {
        platform_event e;
        e.type = platform_event_type::paint;
        e.window = w->id;
        e.area = w->pending_paint;
        // Cleared before delivery, so an area the handler invalidates while painting is kept for
        // another paint event.
        w->pending_paint = {};
        deliver(e);
        return true;
    }
    return m_timers.run_due(milliseconds(), m_round);
}

void window_core::dispatch_events() {
    ++m_round;
    while (deliver_one()) {
    }
    native_round_done();
}

void window_core::wait_events(int timeout_ms) {
    // A negative timeout counts as 0.
    timeout_ms = std::max(timeout_ms, 0);
    if (native_live()) {
        if (events_waiting() || native_input_waiting())
            return;
        const int left = m_timers.time_to_next(milliseconds());
        // With a timeout of 100 and a timer due in 30 the wait is 30; an overdue timer gives 0,
        // and -1 (no timers) leaves the 100. Without a display timers do not run, so they do not
        // shorten the wait.
        if (left >= 0 && left < timeout_ms)
            timeout_ms = left;
    }
    native_wait(timeout_ms);
}
