// Drawing of flat fills.
#include "ovui/tw_fill.h"

#include "duvi/palette.h"

tw_fill::tw_fill(int pal_file, int pal_part, std::int8_t shade)
    : m_pal_file(pal_file), m_pal_part(pal_part), m_shade(shade) {}

void tw_fill::draw(bitmap* target, tw_rect clip, int, int) {
    if (!m_visible)
        return;
    // The shade is a signed byte, so the index stays within 0 to 255: -128 gives entry 0, 0 gives
    // 128 and 127 gives 255.
    const std::uint32_t colour = palette_get(m_pal_file, m_pal_part)[m_shade + 128];
    clip = clip_to_target(target, clip);
    if (tw_rect_empty(clip))
        return;
    // One colour needs no alignment, so the offsets go unused and the whole clip is painted.
    target->setrect(clip.x, clip.y, clip.w, clip.h, tw_color_of_pixel(colour));
}

tw_result tw_fill::on_notify(int msg, int a, int x, int y, void* ptr) {
    if (msg == NOTIFY_TYPE_SETPAL) {
        m_pal_file = a;
        m_pal_part = x;
        invalidate({0, 0, m_rect.w, m_rect.h});
        return 0;
    }
    return tw_ovpalwnd::on_notify(msg, a, x, y, ptr);
}
