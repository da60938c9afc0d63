// The skin's push button: three looks from the skin, a left-button press followed to its
// release, latching toggles and radio groups, and a repeat while held.
//
// What a button reports (through its control array), by what the user does:
//
// | user action                          | push button            | toggle, UP            | toggle, DOWN            |
// |--------------------------------------|------------------------|-----------------------|-------------------------|
// | press on an opaque point             | TMRPRESSED(x, y)       | TMRPRESSED(x, y)      | TMRPRESSED(x, y)        |
// | hold inside: 500 ms, then every 50   | TMRPRESSED(press x, y) | same                  | same                    |
// | hold outside                         | nothing (timer runs)   | nothing               | nothing                 |
// | release inside                       | PRESSED(x, y)          | [radio: UNPRESSED(-1, -1) from the whole group] PRESSED(x, y), latches | UNPRESSED(x, y), unlatches; sticky: nothing |
// | release outside, or drag cancelled   | nothing                | nothing               | nothing                 |
// | pointer moves over the shape         | MOUSEMOVE(x, y)        | MOUSEMOVE(x, y)       | MOUSEMOVE(x, y)         |
//
// The look: the hover look while held with the pointer inside (a latched sticky toggle keeps
// its down look), else the down look when latched, else the up look.
#pragma once

#include "duvi/control.h"
#include "duvi/skin_record.h"
#include "duvi/tw_interactive.h"
#include "duvi/tw_template.h"

#include <cstdint>
#include <memory>

struct element_context;

enum tw_button_state : int { BUTTON_STATE_UP = 0, BUTTON_STATE_DOWN = 1, BUTTON_STATE_HOVER = 2 };

enum tw_button_style : std::uint32_t {
    BUTTON_STYLE_TOGGLE = 0x001,
    BUTTON_STYLE_RADIO = 0x002,
    BUTTON_STYLE_STICKY = 0x004,
    BUTTON_STYLE_INITIALLY_DOWN = 0x008,  // read by the template builder only
    BUTTON_STYLE_TEMPLATE_LOOKS = 0x100,  // looks are template containers; no shape test
};

inline constexpr int button_first_repeat_ms = 500;
inline constexpr int button_repeat_ms = 50;

class tw_button : public tw_interactive, public control {
public:
    tw_button();
    ~tw_button() override;

    void set_style(std::uint32_t style) { m_style = style; }
    // Ignored outside 0 to 2 or when unchanged; latching a radio button releases its group.
    void set_state(int s);

    bool on_lclick(int x, int y) override;
    bool on_rclick(int x, int y) override;
    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // TWM_RELEASE releases a radio button.
    tw_result message(int code, void* data) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // SETVAL, GETVAL, SETPAL, SHOW, HIDE; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    tw_template& look_up() { return m_look_up; }
    tw_template& look_hover() { return m_look_hover; }
    tw_template& look_down() { return m_look_down; }
    int state() const { return m_state; }
    std::uint32_t style() const { return m_style; }
    bool held_inside() const { return m_held_inside; }
    bool timer_running() const { return m_timer_id != 0; }

private:
    bool transparent(int x, int y);
    bool inside(int x, int y);
    void kill_timer();
    void first_repeat();
    void repeat();
    void release_group();
    void invalidate_all() { invalidate({0, 0, m_rect.w, m_rect.h}); }

    tw_template m_look_up;
    tw_template m_look_hover;
    tw_template m_look_down;
    int m_state = BUTTON_STATE_UP;
    std::uint32_t m_style = 0;
    bool m_held_inside = false;
    bool m_repeat_inside = false;
    std::uintptr_t m_timer_id = 0;
    tw_result m_timer_hwnd = 0;
    int m_press_x = 0;
    int m_press_y = 0;
};

// Element type 3: `bp` style, `bf` the file of every picture, `mf`/`mp`/`pf` the up, hover
// and down looks, `pp` the mask, `lw`/`lh` the palette.
std::unique_ptr<triwindow> build_button_element(const skin_record& record, const element_context& context);
