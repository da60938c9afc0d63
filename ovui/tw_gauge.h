// A horizontal bar showing a value between 0 and a maximum, ending in a cap picture.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"

class tw_ovback;

class tw_gauge : public tw_interactive, public control {
public:
    // The bar piece is one pixel wide and tiled to its length; both pieces are `piece_h`
    // high and tiled to the gauge's height.
    tw_gauge(int piece_h, int cap_w, int bar_file, int bar_part, int cap_file, int cap_part, int bar_mask_file,
             int bar_mask_part, int cap_mask_file, int cap_mask_part, int bar_pal_file, int bar_pal_part,
             int cap_pal_file, int cap_pal_part);

    // Clamped to 0 .. max; a change repaints and reports VALCHANGED.
    void set_value(int v);
    // At least 1; the value is clamped to it.
    void set_max(int m);

    // Places the bar and the cap for the value, then draws them.
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // CHANGEVAL, SETVAL, SETMAX, GETVAL, SHOW, HIDE; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int value() const { return m_value; }
    int max() const { return m_max; }
    int cap_w() const { return m_cap_w; }
    // Length of the bar for the present value and width.
    int bar_length() const;

private:
    int m_max = 100;
    int m_value = 50;
    int m_cap_w;
};
