// The desktop window backend on SDL2: borderless windows on X11 (and so under Xvfb), shaped
// through the X shape extension where it is available and through SDL's shape call elsewhere.
#pragma once

#include "platform/platform.h"
#include "platform/sdl/sdl_video.h"
#include "platform/window_core.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Window;
struct SDL_SysWMmsg;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;
struct x11_server_scaling_calls;

class sdl_windows : public window_core {
public:
    sdl_windows();
    ~sdl_windows() override;

    void set_window_title(platform_window window, const std::string& utf8_title) override;
    void set_window_icon(platform_window window, platform_icon icon) override;
    void minimize_window(platform_window window) override;
    void focus_window(platform_window window) override;
    platform_rect work_area() override;
    void present(platform_window window, const std::uint32_t* pixels, int width, int height,
                 const platform_rect& area) override;
    bool present_scaled(platform_window window, const std::uint32_t* pixels, int width, int height,
                        const platform_rect& area, int scale) override;
    platform_point cursor_position() override;
    platform_cursor create_cursor(const platform_image& image, int hot_x, int hot_y) override;
    platform_icon create_icon(const platform_image& image) override;
    void set_cursor(platform_cursor cursor) override;
    std::uint32_t milliseconds() override;
    int screen_dpi() override;
    bool set_clipboard_text(const std::string& utf8_text) override;
    // SDL's box; it starts SDL's video for itself when no window did yet.
    bool show_message_box(const std::string& text, const std::string& caption, message_box_icon icon) override;
    void show_outline(const platform_rect& rect) override;
    void hide_outline() override;
    bool start(std::string& reason) override;

    // The X connection (a Display) and the X window of a window, where SDL runs on X11 (null
    // and 0 elsewhere): for checks of the backend on a real X server.
    void* x11_display() const { return m_x11_display; }
    unsigned long x11_window(platform_window window);
    // The X calls of scaled presents through the server (x11_server_scaling.h), once SDL runs
    // on X11 (null before and elsewhere); a check may clear one to see the fallback. And
    // whether a window's scaled presents went through the server.
    x11_server_scaling_calls* server_scaling_calls() { return m_server_scaling.get(); }
    bool scales_on_server(platform_window window);

protected:
    std::unique_ptr<window_record> native_create(window_kind kind, const platform_rect& rect) override;
    void native_destroy(window_record& w) override;
    void native_show(window_record& w, bool changed) override;
    void native_move(window_record& w, bool resized) override;
    void native_set_owner(window_record& w, window_record* owner) override;
    void native_shape(window_record& w) override;
    void native_capture(window_record* w) override;
    bool native_poll() override;
    void native_wait(int timeout_ms) override;
    bool native_live() const override { return m_video.live(); }
    void native_round_done() override;

private:
    struct sdl_record;
    struct x11_calls;

    bool ensure_video();
    sdl_record* find_sdl_record(platform_window window);
    sdl_record* find_sdl(std::uint32_t sdl_id);
    void translate(const SDL_Event& event);
    void translate_x11(const SDL_SysWMmsg& msg);
    // One mouse event at a screen point, for the window of `source_id` (SDL's id) or the
    // capture holder.
    void mouse_event(std::uint32_t source_id, platform_event_type type, int button, int sx, int sy,
                     std::uint32_t buttons, int wheel);
    void press_flags(int button, bool down);
    void translate_key(const SDL_Event& event, bool down);
    void apply_shape(sdl_record& w);
    // Frees what the X server holds for a window's scaled presents; before the window goes.
    void release_server_scaling(sdl_record& w);
    // The SDL window of a record first shown; false (traced) when SDL cannot make it.
    bool make_sdl_window(sdl_record& w);
    // After an exposure or a size change: the window's last frame again, or a repaint.
    void show_again(sdl_record& w);
    // A present the X server enlarges (scale 1: copies) from a pixmap of the window's size;
    // false where it cannot, for the window surface's path.
    bool present_on_server(sdl_record& w, const std::uint32_t* pixels, int width, int height, const platform_rect& area,
                           int scale);
    // Gives the native window the size it needs for the window's rectangle and outline.
    void resize_native(sdl_record& w);
    // Whether a window that hides or goes (shown until now: `was_shown`) holds the keyboard,
    // and the keyboard handed on from it to its heir (window_core.h).
    bool had_keyboard_of(const sdl_record& w, bool was_shown) const;
    void pass_keyboard_from(platform_window closing);
    void queue_close(platform_window window);
    void close_for_quit();
    void draw_outline();
    struct cursor_entry;
    // The SDL cursor of an entry, made now if it was not yet (null when SDL cannot make it).
    SDL_Cursor* made_cursor(cursor_entry& entry);
    platform_window keyboard_target(std::uint32_t sdl_id);
    platform_window mouse_target(std::uint32_t sdl_id);

    sdl_video m_video;
    bool m_ready = false;  // this half's own set-up after SDL started
    bool m_quit_requested = false;
    bool m_raw_x11 = false;  // mouse input from the X events rather than SDL's mouse events
    platform_window m_last_shown = 0;
    platform_point m_mouse;
    std::uint32_t m_buttons = 0;
    // The program's cursors, each made in SDL when it is first set: the program makes all of
    // them at its start, and each X cursor costs a round of requests that most runs never
    // need for most cursors.
    struct cursor_entry {
        platform_image image;  // until SDL was asked to make it
        int hot_x = 0;
        int hot_y = 0;
        SDL_Cursor* made = nullptr;
    };
    std::vector<cursor_entry> m_cursors;
    std::vector<SDL_Surface*> m_icons;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_wait = nullptr;
    platform_cursor m_cursor = 0;
    std::optional<platform_rect> m_outline_rect;
    SDL_Window* m_outline = nullptr;
    std::unique_ptr<x11_calls> m_x11;
    std::unique_ptr<x11_server_scaling_calls> m_server_scaling;
    void* m_x11_display = nullptr;  // SDL's X connection (a Display), once it made a window
};
