// The part of a window system that is the same on every backend: the window table and its
// handles, owners, shapes, the posted and pending event queues, the capture, paint areas that
// merge until their paint event, the timers, and the loop that delivers all of it. A backend
// (sdl/, win32/, headless/) derives from it and supplies only the native operations below, as
// a table of calls over the one shared queue.
#pragma once

#include "platform/platform.h"
#include "platform/window_support.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class window_core : public window_system {
public:
    // What every backend keeps of a window; a backend's own record derives from it and adds
    // the native handles.
    struct window_record {
        virtual ~window_record() = default;
        platform_window id = 0;
        window_kind kind = window_kind::application;
        platform_window_handler* handler = nullptr;
        platform_window owner = 0;
        platform_rect rect;  // as the program last set it, in screen coordinates
        bool shown = false;
        std::optional<std::vector<platform_rect>> shape;
        platform_rect pending_paint;  // window coordinates
    };

    ~window_core() override;

    // [SECTION] window_system, once for every backend
    platform_window create_window(window_kind kind, platform_window_handler* handler, const platform_rect& rect) override;
    void destroy_window(platform_window window) override;
    void show_window(platform_window window, bool shown) override;
    void set_window_rect(platform_window window, const platform_rect& rect) override;
    platform_rect window_rect(platform_window window) override;
    void set_window_owner(platform_window window, platform_window owner) override;
    void set_window_shape(platform_window window, const std::vector<platform_rect>& outline) override;
    void clear_window_shape(platform_window window) override;
    bool window_shape_box(platform_window window, platform_rect& box) override;
    void invalidate_window(platform_window window, const platform_rect& area) override;
    void post_event(const platform_event& event) override;
    void set_capture(platform_window window) override;
    void release_capture() override;
    void set_timer(platform_window window, std::uintptr_t id, int period_ms, std::function<void()> callback) override;
    void kill_timer(platform_window window, std::uintptr_t id) override;
    // Posted events, then translated input, then native events, then paints (after all other
    // input), then due timers (each at most once a round), until nothing is left.
    void dispatch_events() override;
    // Returns at once while anything waits; else waits natively until input arrives, the next
    // timer falls due or `timeout_ms` passes.
    void wait_events(int timeout_ms) override;

protected:
    // A present showed `area` of the window's pixels: a paint still pending inside it (the
    // one a show or the toolkit's own invalidation asked for, painted at once since) would
    // only show the same pixels again.
    void presented(window_record& w, const platform_rect& area);

    // [SECTION] Native operations
    // A native window for a new record (the core fills in what it keeps); null on failure.
    virtual std::unique_ptr<window_record> native_create(window_kind kind, const platform_rect& rect) = 0;
    // Before the record leaves the table.
    virtual void native_destroy(window_record& w) = 0;
    // After `shown` changed (`changed` false: shown again as it was).
    virtual void native_show(window_record& w, bool changed) = 0;
    // After the rectangle changed; `resized` when its size did.
    virtual void native_move(window_record& w, bool resized) = 0;
    // The window's rectangle as the system has it (the kept one where the system's may lag).
    virtual platform_rect native_rect(window_record& w) { return w.rect; }
    // After the owner changed (null: none).
    virtual void native_set_owner(window_record& w, window_record* owner) = 0;
    // After the outline changed (w.shape; none: rectangular again).
    virtual void native_shape(window_record& w) = 0;
    // After the capture moved to `w` (null: released).
    virtual void native_capture(window_record* w) = 0;
    // Takes one native event and translates it (into queue()); false when none was there.
    virtual bool native_poll() = 0;
    // True while native input waits that native_poll would take without waiting.
    virtual bool native_input_waiting() { return false; }
    // Waits for native input for at most `timeout_ms` (0: not at all).
    virtual void native_wait(int timeout_ms) = 0;
    // False while the window system cannot be used (no display, or it went away): windows
    // are then no-ops and timers do not run.
    virtual bool native_live() const { return true; }
    // After each dispatch round.
    virtual void native_round_done() {}
    // The window whose pending paint comes next (the first shown one with a paint area, in
    // handle order, unless the backend keeps a stacking order of its own).
    virtual window_record* next_to_paint();

    // [SECTION] For the backends
    window_record* find(platform_window window);
    const window_record* find(platform_window window) const;
    template <class record>
    record* find_as(platform_window window) {
        return static_cast<record*>(find(window));
    }
    // Every window, in handle order.
    const std::map<platform_window, std::unique_ptr<window_record>>& windows() const { return m_windows; }
    // Translated input, delivered after posted events.
    void queue(const platform_event& event) { m_pending.push_back(event); }
    void queue_character(platform_window window, std::uint32_t character, bool alt, bool extended);
    void deliver(const platform_event& event);
    bool events_waiting() const { return !m_posted.empty() || !m_pending.empty(); }
    platform_window capture_holder() const { return m_capture; }
    // The system took the capture away itself: nothing to give back.
    void capture_lost() { m_capture = 0; }
    std::uint64_t round() const { return m_round; }
    timer_table& timers() { return m_timers; }
    const timer_table& timers() const { return m_timers; }
    click_tracker& clicks() { return m_clicks; }
    // Who takes the keyboard when `closing` hides or goes: the shown window without an owner
    // that was shown last, other than `closing` (0: none). Without a window manager nobody
    // else would, and the keys would reach no window until the user clicked one; the
    // backends hand the keyboard on when the closing window had it.
    platform_window keyboard_heir(platform_window closing) const;

private:
    bool deliver_one();

    std::map<platform_window, std::unique_ptr<window_record>> m_windows;
    std::deque<platform_event> m_posted;
    std::deque<platform_event> m_pending;
    timer_table m_timers;
    click_tracker m_clicks;
    std::uint64_t m_round = 0;
    platform_window m_capture = 0;
    std::vector<platform_window> m_shown_order;  // shown windows, the one shown last at the end
};
