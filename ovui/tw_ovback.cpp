// Drawing and hit testing of tiled pictures.
#include "ovui/tw_ovback.h"

#include "base/output_channel.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "ovui/picture_blend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A pixel of the window finds its pixel in the picture by wrapping its distance from the tile
// origin; the byte there picks a palette colour, and the mask byte says how strongly it is blended
// in. The window keeps only file and part numbers and looks the data up at each draw. That is why
// the palette messages merely store new numbers and ask for a repaint.
const std::string no_bytes;

// Modulo that stays in range for points left of or above the tile origin.
int wrap(std::int64_t v, int n) {
    // The remainder takes the sign of v: for n = 10, v = -3 gives -3 and is moved up to 7. n must
    // be positive.
    std::int64_t r = v % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// The general case: a picture whose image or mask is shorter than the picture, pixel by pixel.
void draw_short_picture(bitmap& target, tw_rect clip, int first_col, int oy, int pic_w, int pic_h,
                        const std::string& image, const std::string& mask, const std::uint32_t* palette) {
    const auto* img = reinterpret_cast<const std::uint8_t*>(image.data());
    const auto* msk = reinterpret_cast<const std::uint8_t*>(mask.data());
    const std::int64_t image_len = static_cast<std::int64_t>(image.size());
    const std::int64_t mask_len = static_cast<std::int64_t>(mask.size());
    // Rows are contiguous in the surface, so the picture is painted a row at a time; only
    // the order in which noise is drawn differs from painting column by column.
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const std::int64_t row_start = std::int64_t{wrap(std::int64_t{y} - oy, pic_h)} * pic_w;
        std::uint32_t* out = target.pixels() + target.index(clip.x, y);
        int col = first_col;
        for (int n = 0; n < clip.w; ++n, ++out) {
            const std::int64_t i = row_start + col;
            if (++col == pic_w)
                col = 0;
            const int m = i < mask_len ? msk[i] : 255;
            if (m == 0)
                continue;
            const int c = i < image_len ? img[i] : std::rand() % 256;
            *out = blend_pixel(palette[c], *out, m);
        }
    }
}

// `count` pixels of one picture row from `image` (and `mask`, or opaque without one).
void paint_run(std::uint32_t* out, const std::uint8_t* image, const std::uint8_t* mask, int count,
               const std::uint32_t* palette) {
    if (!mask) {
        for (int k = 0; k < count; ++k)
            out[k] = palette[image[k]];
        return;
    }
    for (int k = 0; k < count; ++k) {
        const int m = mask[k];
        if (m == 255)
            out[k] = palette[image[k]];
        else if (m != 0)
            out[k] = blend_pixel(palette[image[k]], out[k], m);
    }
}

}  // namespace

tw_ovback::tw_ovback(int pic_w, int pic_h, int file, int part, int pal_file, int pal_part, int mask_file,
                     int mask_part)
    : m_pic_w(pic_w), m_pic_h(pic_h), m_pal_file(pal_file), m_pal_part(pal_part), m_file(file), m_part(part),
      m_mask_file(mask_file), m_mask_part(mask_part) {}

void draw_tiled_picture(bitmap& target, tw_rect clip, int ox, int oy, int pic_w, int pic_h,
                        const std::string& image, const std::string& mask, const std::uint32_t* palette) {
    if (pic_w <= 0 || pic_h <= 0 || tw_rect_empty(clip))
        return;
    const int first_col = wrap(std::int64_t{clip.x} - ox, pic_w);
    const std::int64_t area = std::int64_t{pic_w} * pic_h;
    const bool has_mask = !mask.empty();
    if (static_cast<std::int64_t>(image.size()) < area || (has_mask && static_cast<std::int64_t>(mask.size()) < area)) {
        draw_short_picture(target, clip, first_col, oy, pic_w, pic_h, image, mask, palette);
        return;
    }
    // The whole picture is there: each row is runs of one picture row. Without a mask the
    // pixels do not depend on what lies beneath, so a row repeats what it painted one tile to
    // the left, and a row one tile below an opaque row is a copy of it.
    const auto* img = reinterpret_cast<const std::uint8_t*>(image.data());
    const auto* msk = has_mask ? reinterpret_cast<const std::uint8_t*>(mask.data()) : nullptr;
    std::uint32_t* const pixels = target.pixels();
    const auto w = static_cast<std::size_t>(clip.w);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        std::uint32_t* out = pixels + target.index(clip.x, y);
        if (!msk && y - clip.y >= pic_h) {
            std::memcpy(out, pixels + target.index(clip.x, y - pic_h), w * sizeof(std::uint32_t));
            continue;
        }
        const std::int64_t row_start = std::int64_t{wrap(std::int64_t{y} - oy, pic_h)} * pic_w;
        const std::uint8_t* image_row = img + row_start;
        const std::uint8_t* mask_row = msk ? msk + row_start : nullptr;
        // The first run, from the first column to the picture's right edge or the clip's.
        int done = std::min(pic_w - first_col, clip.w);
        paint_run(out, image_row + first_col, mask_row ? mask_row + first_col : nullptr, done, palette);
        if (msk) {
            for (int n = done; n < clip.w; n += pic_w)
                paint_run(out + n, image_row, mask_row, std::min(pic_w, clip.w - n), palette);
            continue;
        }
        if (done == clip.w)
            continue;
        // One whole picture row, then copies of what is painted, doubling.
        const int whole = std::min(pic_w, clip.w - done);
        paint_run(out + done, image_row, nullptr, whole, palette);
        const int period_start = done;
        done += whole;
        while (done < clip.w) {
            // Copies whole periods only, so that the columns stay in step with the picture.
            const int periods = std::max(1, (done - period_start) / pic_w);
            const int count = std::min(periods * pic_w, clip.w - done);
            std::memcpy(out + done, out + period_start, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            done += count;
        }
    }
}

void tw_ovback::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible || m_pic_w == 0 || m_pic_h == 0)
        return;
    clip = clip_to_target(target, clip);
    if (tw_rect_empty(clip))
        return;
    const std::uint32_t* palette = palette_get(m_pal_file, m_pal_part);
    const std::string* image = ui_data_part(m_file, m_part);
    // There are two kinds of failure: null, and the shared bad-part object, which is recognised by
    // its address.
    if (!image || image == bad_part_data()) {
        output->print_info("--OVUI: Nebyl nalezen obrazek pro vykresleni obrazku v [tw_ovback] (ID='%4s',file=%d,part=%d)!!\n",
                           m_id, m_file, m_part);
        output->print_info("                => Vypinam zobrazeni tohoto obrazku\n");
        // This also keeps the message from being printed again at every repaint.
        m_visible = false;
        return;
    }
    // A missing mask is no error: each pixel then counts as beyond the mask and is drawn opaque.
    const std::string* mask = ui_data_part(m_mask_file, m_mask_part);
    draw_tiled_picture(*target, clip, ox, oy, m_pic_w, m_pic_h, *image, mask ? *mask : no_bytes, palette);
}

tw_result tw_ovback::message(int code, void* data) {
    switch (code) {
    case TWM_ISTRANSPARENT: {
        if (!data)
            return 0;
        const auto* point = static_cast<const tw_rect*>(data);
        const std::string* mask = ui_data_part(m_mask_file, m_mask_part);
        if (!mask)
            return 0;
        // No tiling here: a point beyond the first tile reads past it, as the mask is laid out.
        const std::uint64_t i = static_cast<std::uint64_t>(std::int64_t{m_pic_w} * point->y + point->x);
        // In a picture 20 wide, the point (3, 2) reads byte 43. A negative index turns into a huge
        // unsigned one and fails the size test, so it answers 0 like any point beyond the mask.
        return i < mask->size() && static_cast<std::uint8_t>((*mask)[i]) < 128 ? 1 : 0;
    }
    case TWM_SETPALFILE:
        // The number travels in the pointer value itself, so null simply means file 0.
        m_pal_file = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        invalidate({0, 0, m_rect.w, m_rect.h});
        return 0;
    case TWM_SETPALPART:
        m_pal_part = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        invalidate({0, 0, m_rect.w, m_rect.h});
        return 0;
    default:
        return 0;
    }
}

tw_result tw_ovback::on_notify(int msg, int a, int x, int y, void* ptr) {
    if (msg == NOTIFY_TYPE_SETPAL) {
        // Both numbers change together, with a single repaint, unlike the two separate messages.
        m_pal_file = a;
        m_pal_part = x;
        invalidate({0, 0, m_rect.w, m_rect.h});
        return 0;
    }
    return tw_ovpalwnd::on_notify(msg, a, x, y, ptr);
}
