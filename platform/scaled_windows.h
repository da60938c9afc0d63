// A whole-window scale for screens of high density: a window system in front of another one
// that shows every window `scale` times larger. The toolkit keeps drawing at 1:1 in its own
// coordinates; here rectangles, outlines and cursors are enlarged on the way out, surfaces are
// enlarged by whole pixels (nearest neighbour) when they are presented, and pointer positions
// and paint areas are brought back on the way in.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

inline constexpr int window_scale_max = 3;

// Each of `count` pixels `scale` times side by side (nearest-neighbour enlarging of one row).
void widen_row(const std::uint32_t* from, std::uint32_t* to, int count, int scale);
// Row `from` widened into `first`, then copied into the scale - 1 rows after it, each
// `row_step` pixels from the one before (negative for a bottom-up surface).
void enlarge_row(const std::uint32_t* from, std::uint32_t* first, int count, int scale, std::ptrdiff_t row_step);

struct window_scale_choice {
    int scale = 1;
    std::string warning;  // one log line when DUVI_SCALE held something unusable
};

// The largest window the program shows, at scale 1 (0 x 0: not known), and the screen's
// work area, which it should fit at the chosen scale.
struct window_scale_fit {
    int width = 0;
    int height = 0;
    platform_rect work_area;
};

// DUVI_SCALE ("1", "2" or "3") when set; else the screen's density in dots per inch, 96 per
// step (144 and more gives 2, 240 and more 3), lowered to the largest factor at which the
// window of `fit` fits its work area. A value outside 1..3 or not a number is ignored (the
// density decides) and explained in `warning`. A DUVI_SCALE at which the window does not fit
// is kept, as the user asked for it, and said in `warning` (the window is then placed so
// that its top right corner, with the close key, is on the screen).
window_scale_choice choose_window_scale(const char* variable, int screen_dpi, const window_scale_fit& fit = {});

class scaled_windows : public window_system {
public:
    scaled_windows(std::unique_ptr<window_system> inner, int scale);
    ~scaled_windows() override;

    int scale() const { return m_scale; }
    window_system& inner() { return *m_inner; }

    bool start(std::string& reason) override;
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
    bool set_clipboard_text(const std::string& utf8_text) override;
    bool show_message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;
    std::vector<platform_system_command> system_menu(platform_window window) override;
    void run_system_command(platform_window window, std::uint32_t id) override;
    void show_outline(const platform_rect& rect) override;
    void hide_outline() override;
    void dispatch_events() override;
    void wait_events(int timeout_ms) override;

    // The coordinate mapping, for tests: a rectangle as the screen shows it, and a point of
    // the screen in the toolkit's coordinates.
    platform_rect to_screen(const platform_rect& r) const;
    platform_rect from_screen(const platform_rect& r) const;
    int from_screen(int v) const;

private:
    // Receives the inner system's events for one window and hands them on scaled down.
    struct handler_proxy;
    struct window_record;

    std::unique_ptr<window_system> m_inner;
    int m_scale;
    std::map<platform_window, std::unique_ptr<window_record>> m_windows;
};
