// The in-process window backend: windows paint into pictures held in memory, input is
// scripted, timers run on a test clock, and any frame or the whole screen can be saved.
#pragma once

#include "platform/platform.h"
#include "platform/window_core.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class headless_windows : public window_core {
public:
    struct window_state : window_record {
        bool minimized = false;
        std::string title;
        platform_icon icon = 0;
        // What the window shows: rows top-down, 0x00RRGGBB, rect.w x rect.h (empty while the
        // backend keeps no pictures).
        std::vector<std::uint32_t> picture;
        int picture_w = 0;
        int picture_h = 0;
        int presents = 0;
        bool keeps_picture = true;
    };

    headless_windows();
    ~headless_windows() override;

    // window_system: what the core leaves to the backend
    void set_window_title(platform_window window, const std::string& utf8_title) override;
    void set_window_icon(platform_window window, platform_icon icon) override;
    void minimize_window(platform_window window) override;
    void focus_window(platform_window window) override;
    platform_rect work_area() override { return m_work_area; }
    void present(platform_window window, const std::uint32_t* pixels, int width, int height,
                 const platform_rect& area) override;
    platform_point cursor_position() override { return m_mouse; }
    platform_cursor create_cursor(const platform_image& image, int hot_x, int hot_y) override;
    platform_icon create_icon(const platform_image& image) override;
    void set_cursor(platform_cursor cursor) override { m_cursor = cursor; }
    void show_outline(const platform_rect& rect) override;
    void hide_outline() override { m_outline.reset(); }
    bool set_clipboard_text(const std::string& utf8_text) override {
        if (m_refuse_clipboard)
            return false;
        m_clipboard = utf8_text;
        return true;
    }
    // There is always a display: the backend paints into its own bitmaps.
    bool start(std::string&) override { return true; }
    // Nothing arrives on its own here: waiting (wait_events) moves the test clock to the next
    // due timer (at most the timeout), and passes as much real time, so that a program idling
    // on this backend idles as it would on a desktop instead of running its clock (and its
    // timers) as fast as the processor allows. A run with a close time (below) is a scripted
    // one that ends on the clock: its waits move the clock alone.
    // How a wait passes real time (tests record the waits here instead of sleeping).
    using sleeper = std::function<void(int milliseconds)>;
    void set_sleeper(sleeper sleep) { m_sleep = std::move(sleep); }
    // From `milliseconds` on the test clock, every wait asks the shown top-level windows
    // that have no owner to close, so that a program run without a display comes to its end
    // (-1: never, the default; the environment variable DUVI_HEADLESS_CLOSE_MS sets it).
    void close_windows_after(int milliseconds);
    // Whether each window keeps what was presented to it (on, the default). The pictures are
    // for whoever looks at the windows (tests, tools that save them); a program that never
    // does turns them off before it makes its windows, as each would be a second copy of its
    // window's bitmap. Windows made while they are off keep none, and show as the desktop.
    void keep_pictures(bool keep) { m_keep_pictures = keep; }

    // [SECTION] Scripted input, in screen coordinates. Each call queues what the real
    // devices would produce; dispatch_events() delivers it. The target window is chosen at
    // delivery: the capture holder, else the topmost shown window whose shape holds the point.
    void move_mouse(int screen_x, int screen_y);
    void press_button(int button);  // 0 left, 1 right, 2 middle
    void release_button(int button);
    void turn_wheel(int delta);
    void press_key(int key, bool repeat = false);
    void release_key(int key);
    void type_character(std::uint32_t character, bool alt = false, bool extended = false);
    void request_close(platform_window window);
    // The system asks for a repaint without any change by the program (another window
    // uncovered part of this one).
    void uncover(platform_window window, const platform_rect& area);

    // [SECTION] Test clock
    std::uint32_t now() const { return m_now; }
    std::uint32_t milliseconds() override { return m_now; }
    // Moves the clock forward, running each timer at its due time and dispatching the
    // events that follow from it before the clock moves on.
    void advance(std::uint32_t milliseconds);

    // [SECTION] What a test can inspect
    const window_state* window(platform_window window) const;
    std::vector<platform_window> z_order() const { return m_z_order; }  // bottom to top, shown only
    platform_window capture() const { return capture_holder(); }
    platform_window focus() const { return m_focus; }
    platform_cursor cursor() const { return m_cursor; }
    const platform_image* cursor_image(platform_cursor cursor) const;
    platform_point cursor_hot_spot(platform_cursor cursor) const;
    std::optional<platform_rect> outline() const { return m_outline; }
    const std::string& clipboard() const { return m_clipboard; }
    // A clipboard that refuses every text, as a window system may.
    void refuse_clipboard(bool refuse) { m_refuse_clipboard = refuse; }
    bool has_timer(platform_window window, std::uintptr_t id) const { return timers().contains(window, id); }
    // The window's presented picture (rows top-down, 0xFFRRGGBB); empty for a window that
    // keeps none.
    platform_image frame(platform_window window) const;
    // The whole screen: the desktop colour, then the shown windows bottom to top, each cut
    // to its shape.
    platform_image screen() const;
    // One area of that screen, which is made just large enough to hold it first (a window's
    // picture as the desktop shows it: its pixels inside the outline, the desktop outside).
    platform_image screen_area(const platform_rect& area);
    void set_screen_size(int width, int height);
    void set_work_area(const platform_rect& area) { m_work_area = area; }
    // Which window a press at this screen point would reach without capture (0: none).
    platform_window window_at(int screen_x, int screen_y) const;

    static constexpr std::uint32_t desktop_colour = 0x204060;

protected:
    std::unique_ptr<window_record> native_create(window_kind kind, const platform_rect& rect) override;
    void native_destroy(window_record& w) override;
    void native_show(window_record& w, bool changed) override;
    void native_move(window_record& w, bool resized) override;
    void native_set_owner(window_record&, window_record*) override {}
    void native_shape(window_record&) override {}
    void native_capture(window_record*) override {}
    // Delivers one scripted input, its target chosen now.
    bool native_poll() override;
    bool native_input_waiting() override { return !m_input.empty(); }
    void native_wait(int timeout_ms) override;
    // Paints go bottom to top.
    window_record* next_to_paint() override;

private:
    struct input {
        platform_event event;
        bool mouse = false;  // target chosen at delivery from the point
    };
    window_state* state(platform_window window) { return find_as<window_state>(window); }
    const window_state* state(platform_window window) const { return static_cast<const window_state*>(find(window)); }
    bool inside_shape(const window_state& w, int screen_x, int screen_y) const;
    void raise(platform_window window);
    // The keyboard goes from a window that hides or goes to its heir (window_core.h).
    void pass_keyboard_from(platform_window closing);
    void queue_mouse(platform_event_type type, int button, int wheel);

    std::vector<platform_window> m_z_order;
    std::deque<input> m_input;
    std::uint32_t m_now = 0;
    platform_window m_focus = 0;
    platform_point m_mouse;
    std::uint32_t m_buttons = 0;
    platform_cursor m_cursor = 0;
    std::vector<std::pair<platform_image, platform_point>> m_cursors;
    std::vector<platform_image> m_icons;
    std::optional<platform_rect> m_outline;
    std::string m_clipboard;
    bool m_refuse_clipboard = false;
    int m_close_after_ms = -1;
    bool m_keep_pictures = true;
    sleeper m_sleep;
    int m_screen_w = 1024;
    int m_screen_h = 768;
    platform_rect m_work_area{0, 0, 1024, 740};
};

// The backend's window system when the headless backend is in use, else null.
headless_windows* headless_window_system();
