// The window half on Windows: borderless top-level windows of the Win32 API, a GDI DIB
// section per window as the kept copy of what it shows, outlines through SetWindowRgn, the
// system's capture, cursors and icons made from the program's images, and the thread's
// message queue under the shared window-system core (window_core.h), whose timers run in the
// same order as on the other systems.
#pragma once

#include "platform/platform.h"
#include "platform/window_core.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class win32_windows : public window_core {
public:
    // A Windows session always has its desktop.
    bool start(std::string&) override { return true; }
    win32_windows();
    ~win32_windows() override;

    void set_window_title(platform_window window, const std::string& utf8_title) override;
    void set_window_icon(platform_window window, platform_icon icon) override;
    void minimize_window(platform_window window) override;
    void focus_window(platform_window window) override;
    platform_rect work_area() override;
    void present(platform_window window, const std::uint32_t* pixels, int width, int height,
                 const platform_rect& area) override;
    platform_point cursor_position() override;
    platform_cursor create_cursor(const platform_image& image, int hot_x, int hot_y) override;
    platform_icon create_icon(const platform_image& image) override;
    void set_cursor(platform_cursor cursor) override;
    std::uint32_t milliseconds() override;
    int screen_dpi() override;
    bool set_clipboard_text(const std::string& utf8_text) override;
    // The window's real system menu (GetSystemMenu), its states brought up to date first.
    std::vector<platform_system_command> system_menu(platform_window window) override;
    void run_system_command(platform_window window, std::uint32_t id) override;
    void show_outline(const platform_rect& rect) override;
    void hide_outline() override;

    // Ctrl+C or Ctrl+Break in the console, on the system's handler thread: every shown
    // window without an owner is asked to close, so the program ends through its own end as
    // when the user closes them. False (the system ends the program) when there is none.
    static bool close_for_console_break(unsigned long event);

    // The window procedure's way back into the object (public for the procedure only).
    std::intptr_t handle_message(void* hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

protected:
    std::unique_ptr<window_record> native_create(window_kind kind, const platform_rect& rect) override;
    void native_destroy(window_record& w) override;
    void native_show(window_record& w, bool changed) override;
    void native_move(window_record& w, bool resized) override;
    // The system's own: a window can be moved by the system (its menu's move command).
    platform_rect native_rect(window_record& w) override;
    void native_set_owner(window_record& w, window_record* owner) override;
    void native_shape(window_record& w) override;
    void native_capture(window_record* w) override;
    bool native_poll() override;
    void native_wait(int timeout_ms) override;

private:
    struct win32_record;

    win32_record* find_win32(platform_window window);
    win32_record* find_hwnd(void* hwnd);
    void mouse_event(win32_record& source, platform_event_type type, int button, std::intptr_t lparam,
                     std::uintptr_t wparam, bool screen_point, int wheel);
    void blit(win32_record& w, const platform_rect& area);

    std::vector<void*> m_cursors;  // HCURSOR
    std::vector<void*> m_icons;    // HICON
    platform_cursor m_cursor = 0;
    void* m_outline = nullptr;     // HWND of the rubber band
    std::uint16_t m_high_surrogate = 0;
};
