// The windows of the toolkit demo: painted panels that report every operation they receive,
// a text line in the skin font, and a handle that drags the whole window.
#pragma once

#include "duvi/tw_interactive.h"
#include "duvi/tw_mainwindow.h"

#include <cstdio>
#include <string>

// Where the demo writes what its windows received, one line each, flushed at once.
void demo_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void set_demo_log(std::FILE* file);

// A flat panel that changes colour with every click; it asks for its own cursor on moves.
class demo_panel : public tw_interactive {
public:
    demo_panel(std::string name, tw_color colour, tw_color clicked, int cursor);

    bool on_ldown(int x, int y) override;
    bool on_lup(int x, int y) override;
    bool on_lclick(int x, int y) override;
    bool on_rdown(int x, int y) override;
    bool on_rup(int x, int y) override;
    bool on_rclick(int x, int y) override;
    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;

private:
    std::string m_name;
    tw_color m_colour;
    tw_color m_clicked;
    bool m_toggled = false;
    int m_cursor;
};

// One line of text in the skin font on a light strip.
class demo_text : public triwindow {
public:
    explicit demo_text(std::string text) : m_text(std::move(text)) {}
    void set_text(std::string text);
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;

private:
    std::string m_text;
};

// A title strip: dragging it moves the top-level window, as a skin's mover does.
class demo_handle : public tw_interactive {
public:
    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;

private:
    // The pointer at the press in screen coordinates and the window's place then.
    int m_start_x = 0, m_start_y = 0, m_origin_x = 0, m_origin_y = 0;
    bool m_dragging = false;
};

// The demo's top-level window: logs the keys, characters and wheel steps it receives, ends
// on Escape, and writes its painted frame as PNG on F12.
class demo_window : public tw_mainwindow {
public:
    explicit demo_window(std::string frame_path) : m_frame_path(std::move(frame_path)) {}
    tw_result message(int code, void* data) override;
    void on_platform_event(const platform_event& event) override;

    demo_text* status = nullptr;

private:
    std::string m_frame_path;
};
