// A flat area of one palette shade.
#pragma once

#include "ovui/tw_ovpalwnd.h"

#include <cstdint>

class tw_fill : public tw_ovpalwnd {
public:
    // The colour is palette entry shade + 128.
    tw_fill(int pal_file, int pal_part, std::int8_t shade);

    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // SETPAL, then as every picture window.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int pal_file() const { return m_pal_file; }
    int pal_part() const { return m_pal_part; }
    std::int8_t shade() const { return m_shade; }

private:
    int m_pal_file;
    int m_pal_part;
    std::int8_t m_shade;
};
