// A tiled 8-bit picture of the skin with its mask and palette.
#pragma once

#include "ovui/tw_ovpalwnd.h"

#include <string>

class tw_ovback : public tw_ovpalwnd {
public:
    tw_ovback(int pic_w, int pic_h, int file, int part, int pal_file, int pal_part, int mask_file, int mask_part);

    // The picture repeated across the window through its mask. A missing image hides the
    // window (without a repaint) until somebody shows it again.
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // TWM_ISTRANSPARENT, TWM_SETPALFILE, TWM_SETPALPART; 0 for anything else.
    tw_result message(int code, void* data) override;
    // SETPAL, then as every picture window.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int pic_w() const { return m_pic_w; }
    int pic_h() const { return m_pic_h; }
    int pal_file() const { return m_pal_file; }
    int pal_part() const { return m_pal_part; }
    int file() const { return m_file; }
    int part() const { return m_part; }
    int mask_file() const { return m_mask_file; }
    int mask_part() const { return m_mask_part; }

private:
    int m_pic_w;
    int m_pic_h;
    int m_pal_file;
    int m_pal_part;
    int m_file;
    int m_part;
    int m_mask_file;
    int m_mask_part;
};

// Draws a picture of pic_w x pic_h palette indexes tiled from (ox, oy) through `clip`
// (already inside `target`). Pixels beyond the image take pseudo-random indexes (visible
// noise); pixels beyond the mask are opaque.
void draw_tiled_picture(bitmap& target, tw_rect clip, int ox, int oy, int pic_w, int pic_h,
                        const std::string& image, const std::string& mask, const std::uint32_t* palette);
