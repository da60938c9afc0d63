// Checking and drawing of icon parts.
#include "ovui/tw_ovico.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/ui_data.h"
#include "ovui/icon_part.h"

#include <algorithm>

// Each repaint looks the part up and decodes it afresh, then paints every icon pixel as a square
// of zoom by zoom screen pixels. A missing part is reported by tw_ovico::draw and a damaged one by
// draw_icon_part; in both cases the window stays visible, so a later switch can bring a good
// picture. Switching stores the new numbers and asks for a repaint, and the new part is not
// checked before that.
tw_ovico::tw_ovico(int file, int part, int zoom) : m_file(file), m_part(part), m_zoom(zoom == 0 ? 1 : zoom) {}

bool draw_icon_part(bitmap& target, tw_rect clip, int ox, int oy, const std::string& part_bytes, int zoom,
                    int window_w, int window_h, const char* id, int file, int part) {
    icon_view icon;
    icon_problem problem =
        decode_icon(reinterpret_cast<const std::uint8_t*>(part_bytes.data()), part_bytes.size(), icon);
    // Stays null when the part was accepted; any other outcome sets the reason to print.
    const char* why = nullptr;
    switch (problem) {
    case icon_problem::none:
        break;
    case icon_problem::no_header:
        why = "neni cely header";
        break;
    case icon_problem::width:
        why = "width reality check";
        break;
    case icon_problem::height:
        why = "height reality check";
        break;
    case icon_problem::no_palette:
        why = "neni paleta";
        break;
    case icon_problem::not_enough_data:
        why = "neni dost dat";
        break;
    }
    if (why) {
        output->print_info("--OVUI: Spatny obrazek pro vykresleni ikonky v [tw_ovico] - %s (ID='%4s',file=%d,part=%d)!!\n",
                           why, id, file, part);
        return false;
    }
    // Computed in 64 bits, so that a large zoom cannot overflow.
    const std::int64_t zw = std::int64_t{zoom} * icon.width;
    const std::int64_t zh = std::int64_t{zoom} * icon.height;
    std::int64_t left = ox, top = oy;
    // An icon 32 wide at zoom 2 takes 64 pixels and is moved right by 18 in a window 100 wide. One
    // that is wider than the window keeps its left edge at ox, and the clip cuts off the rest.
    if (zw < window_w)
        left += (window_w - zw) / 2;
    if (zh < window_h)
        top += (window_h - zh) / 2;
    if (icon.depth == 4)
        DUVI_TRACE("--OVUI: Setting bitdepth to 4 in a tw_ovico (ID='%4s',file=%d,part=%d)!!\n", id, file, part);
    // The constructor replaces only 0, so a negative zoom can get here. Nothing is drawn, but the
    // part itself was good, hence true.
    if (zoom <= 0)
        return true;
    // The clip is cut down to the magnified icon, which keeps the rows and columns computed below
    // inside the picture. If the two do not meet, the loops do not run.
    const std::int64_t x0 = std::max<std::int64_t>(clip.x, left);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{clip.x} + clip.w, left + zw);
    const std::int64_t y0 = std::max<std::int64_t>(clip.y, top);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{clip.y} + clip.h, top + zh);
    for (std::int64_t y = y0; y < y1; ++y) {
        // At zoom 2 the screen rows 0 and 1 show icon row 0, and rows 2 and 3 show icon row 1.
        const int row = static_cast<int>((y - top) / zoom);
        for (std::int64_t x = x0; x < x1; ++x) {
            const int k = icon.index(row * icon.width + static_cast<int>((x - left) / zoom));
            // Index 0 is transparent, and an index past the icon's own palette is skipped instead
            // of being looked up.
            if (k != 0 && k < icon.colors)
                target.setpixel(static_cast<int>(x), static_cast<int>(y), icon.color(k));
        }
    }
    return true;
}

void tw_ovico::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    DUVI_TRACE("--OVUI: Drawing a tw_ovico (ID='%4s',file=%d,part=%d)!!\n", m_id, m_file, m_part);
    clip = clip_to_target(target, clip);
    if (tw_rect_empty(clip))
        return;
    const std::string* bytes = ui_data_part(m_file, m_part);
    if (!bytes || bytes == bad_part_data()) {
        output->print_info("--OVUI: Nebyl nalezen obrazek pro vykresleni ikonky v [tw_ovico] (ID='%4s',file=%d,part=%d)!!\n",
                           m_id, m_file, m_part);
        return;
    }
    if (draw_icon_part(*target, clip, ox, oy, *bytes, m_zoom, m_rect.w, m_rect.h, m_id, m_file, m_part))
        DUVI_TRACE("--OVUI: Successfully drawn the tw_ovico.\n");
}

void tw_ovico::switch_file(int file, int part, int zoom) {
    // Since 0 means keep, (0, 7, 0) changes the part alone, and file 0 cannot be chosen this way.
    if (file != 0)
        m_file = file;
    if (part != 0)
        m_part = part;
    if (zoom != 0)
        m_zoom = zoom;
    invalidate({0, 0, m_rect.w, m_rect.h});
}

tw_result tw_ovico::on_notify(int msg, int a, int x, int y, void* ptr) {
    // The general arguments a, x and y carry the file, the part and the zoom here.
    if (msg == NOTIFY_TYPE_SWITCHFILE) {
        switch_file(a, x, y);
        return 0;
    }
    return tw_ovpalwnd::on_notify(msg, a, x, y, ptr);
}
