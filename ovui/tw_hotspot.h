// An invisible control over an area: it reports presses and pointer moves with the value its
// owner gave it, so a whole view (picture, name and all) answers as one.
//
//   event            | what the hotspot reports (and answers)
//   -----------------+------------------------------------------------------------
//   left click       | PRESSED a = value, x, y (handled)
//   pointer move     | MOUSEMOVE a = value, x, y of the pointer (handled)
//   anything else    | the container's behaviour
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"

#include <cstdint>

class tw_hotspot : public tw_interactive, public control {
public:
    tw_hotspot() = default;

    bool on_lclick(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // Draws nothing: whatever lies beneath shows through.
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;

    std::int32_t value() const { return m_value; }
    void set_value(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_value = 0;
};
