// The window half on Windows: borderless top-level windows of the Win32 API, a GDI DIB
// section per window as the kept copy of what it shows, outlines through SetWindowRgn, the
// system's capture, cursors and icons made from the program's images, and the loop's timers
// kept by the shared timer table (so they run in the same order as on the other systems).
#pragma once

#include "platform/platform.h"
#include "platform/window_support.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class win32_windows : public window_system {
public:
    // A Windows session always has its desktop.
    bool start(std::string&) override { return true; }
    win32_windows();
    ~win32_windows() override;

    platform_window create_window(window_kind kind, platform_window_handler* handler, const platform_rect& rect) override;
    void destroy_window(platform_window window) override;
    void show_window(platform_window window, bool shown) override;
    void set_window_rect(platform_window window, const platform_rect& rect) override;
    platform_rect window_rect(platform_window window) override;
    void set_window_owner(platform_window window, platform_window owner) override;
    void set_window_title(platform_window window, const std::string& utf8_title) override;
    void set_window_icon(platform_window window, platform_icon icon) override;
    void minimize_window(platform_window window) override;
    void focus_window(platform_window window) override;
    platform_rect work_area() override;
    void set_window_shape(platform_window window, const std::vector<platform_rect>& outline) override;
    void clear_window_shape(platform_window window) override;
    bool window_shape_box(platform_window window, platform_rect& box) override;
    void invalidate_window(platform_window window, const platform_rect& area) override;
    void present(platform_window window, const std::uint32_t* pixels, int width, int height,
                 const platform_rect& area) override;
    void post_event(const platform_event& event) override;
    void set_capture(platform_window window) override;
    void release_capture() override;
    platform_point cursor_position() override;
    platform_cursor create_cursor(const platform_image& image, int hot_x, int hot_y) override;
    platform_icon create_icon(const platform_image& image) override;
    void set_cursor(platform_cursor cursor) override;
    void set_timer(platform_window window, std::uintptr_t id, int period_ms, std::function<void()> callback) override;
    void kill_timer(platform_window window, std::uintptr_t id) override;
    std::uint32_t milliseconds() override;
    int screen_dpi() override;
    bool set_clipboard_text(const std::string& utf8_text) override;
    // The window's real system menu (GetSystemMenu), its states brought up to date first.
    std::vector<platform_system_command> system_menu(platform_window window) override;
    void run_system_command(platform_window window, std::uint32_t id) override;
    void show_outline(const platform_rect& rect) override;
    void hide_outline() override;
    void dispatch_events() override;
    void wait_events(int timeout_ms) override;

    // Ctrl+C or Ctrl+Break in the console, on the system's handler thread: every shown
    // window without an owner is asked to close, so the program ends through its own end as
    // when the user closes them. False (the system ends the program) when there is none.
    static bool close_for_console_break(unsigned long event);

    // The window procedure's way back into the object (public for the procedure only).
    std::intptr_t handle_message(void* hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

private:
    struct window_record;

    window_record* find(platform_window window);
    window_record* find_hwnd(void* hwnd);
    bool deliver_one();
    void deliver(const platform_event& event);
    void mouse_event(window_record& source, platform_event_type type, int button, std::intptr_t lparam,
                     std::uintptr_t wparam, bool screen_point, int wheel);
    void queue_character(platform_window window, std::uint32_t character, bool alt, bool extended);
    void blit(window_record& w, const platform_rect& area);

    std::map<platform_window, std::unique_ptr<window_record>> m_windows;
    std::deque<platform_event> m_posted;
    std::deque<platform_event> m_pending;  // translated input waiting behind posted events
    timer_table m_timers;
    click_tracker m_clicks;
    std::uint64_t m_round = 0;
    platform_window m_next_id = 1;
    platform_window m_capture = 0;
    std::vector<void*> m_cursors;  // HCURSOR
    std::vector<void*> m_icons;    // HICON
    platform_cursor m_cursor = 0;
    void* m_outline = nullptr;     // HWND of the rubber band
    std::uint16_t m_high_surrogate = 0;
};
