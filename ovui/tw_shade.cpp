// Drawing of shades.
#include "ovui/tw_shade.h"

#include "ovui/picture_blend.h"

// Darkens what is already in the target by halving each pixel inside the clip, so whatever it
// shades must be drawn first.
void tw_shade::draw(bitmap* target, tw_rect clip, int, int) {
    if (!m_visible)
        return;
    clip = clip_to_target(target, clip);
    if (tw_rect_empty(clip))
        return;
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        std::uint32_t* p = target->pixels() + target->index(clip.x, y);
        for (int n = 0; n < clip.w; ++n, ++p)
            *p = halve_pixel(*p);
    }
}
