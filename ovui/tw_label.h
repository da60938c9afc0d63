// The text control of the skins: one line aligned left, right or centred (scrolled back and
// forth when it does not fit), or several lines with word wrap.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"
#include "ovui/tw_text.h"

#include <cstdint>
#include <string>

// Style bits.
enum tw_label_style : int {
    LABEL_RIGHT = 0x01,      // single line, right-aligned
    LABEL_CENTRE = 0x02,     // single line, centred (when not right-aligned)
    LABEL_SCROLL = 0x10,     // single line: scroll the text when it is wider than the label
    LABEL_MULTILINE = 0x20,  // word wrap; every other bit is then ignored
};

class tw_label : public tw_interactive, public control {
public:
    tw_label(const char* text, int style);
    tw_label(const std::string& text, int style);
    ~tw_label() override;

    void set_text(const std::string& text);
    // Nothing for null.
    void set_caption(const char* text);
    void set_caption(const char* text, int length);

    int content_w() const { return m_text_w; }
    int content_h() const { return m_text_h; }

    // Every size change lays the text out again.
    void on_rect_changed() override;
    bool on_lclick(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // TWM_SETCOLOR colours the text (until the next layout); other codes go to the children.
    tw_result message(int code, void* data) override;
    // SETCAPTION, SHOW, HIDE; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    // One step of the scrolling text (the 50 ms timer calls it).
    void marquee_tick();

    int style() const { return m_style; }
    const std::string& text() const { return m_text; }
    tw_text* text_child() const { return m_text_child; }
    bool timer_on() const { return m_timer_on; }
    int scroll_dir() const { return m_scroll_dir; }

private:
    void relayout();
    void layout_single_line();
    void layout_lines();
    void stop_timer();

    int m_text_w = 0;
    int m_text_h = 0;
    int m_style = 0;
    std::string m_text;
    tw_text* m_text_child = nullptr;  // owned through the children
    tw_result m_timer_hwnd = 0;
    bool m_timer_on = false;
    int m_scroll_dir = 0;
    std::uint32_t m_pause_start = 0;
};
