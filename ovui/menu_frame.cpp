// Building the frame of menus and the message window from skin pieces.
#include "ovui/menu_frame.h"

#include "duvi/tw_container.h"
#include "ovui/tw_fill.h"
#include "ovui/tw_ovback.h"

namespace {

constexpr int corner = 16;
constexpr int band = menu_margin;

// A flat shade of the menu ramp over `place`.
void add_menu_fill(tw_container& layer, int shade, tw_rect place) {
    layer.add<tw_fill>(0, menu_ramp, static_cast<std::int8_t>(shade)).move(place);
}

}  // namespace

triwindow* add_menu_picture(tw_container& layer, int pic_w, int pic_h, int part, int mask_part, int ramp,
                            tw_rect place) {
    // Mask file 0 has no parts, which makes a picture without a mask opaque.
    auto& picture = layer.add<tw_ovback>(pic_w, pic_h, menu_ui_file, part, 0, ramp, mask_part < 0 ? 0 : menu_ui_file,
                                         mask_part < 0 ? 0 : mask_part);
    picture.move(place);
    return &picture;
}

void add_menu_background(tw_container& layer, int width, int height) {
    add_menu_fill(layer, menu_background_shade, {0, 0, width, height});
}

tw_rect menu_bar_place(const tw_rect& row) {
    return {row.x + menu_band, row.y + 1, row.w - 2 * menu_band, menu_row_h - 1};
}

void add_menu_frame_under(tw_container& layer, const menu_layout& layout, bool title) {
    const int w = layout.width, h = layout.height;
    add_menu_picture(layer, band, band, menu_part_edge_top, -1, menu_ramp, {corner, 0, w - 2 * corner, band});
    add_menu_picture(layer, band, band, menu_part_edge_bottom, -1, menu_ramp, {corner, h - band, w - 2 * corner, band});
    add_menu_picture(layer, band, band, menu_part_edge_left, -1, menu_ramp, {0, corner, band, h - 2 * corner});
    add_menu_picture(layer, band, band, menu_part_edge_right, -1, menu_ramp, {w - band, corner, band, h - 2 * corner});
    if (title) {
        // The title row reaches from y = 2 into the top band; the strip under it carries the
        // band on down to the first item's row (y = 18), across the first column only (the
        // others begin higher).
        const int strip_h = menu_margin - menu_title_lift + menu_row_h - 1 - menu_band;
        const int strip_end = layout.columns.size() > 1 ? layout.columns[1].x - band / 2 : w - menu_band;
        add_menu_fill(layer, menu_title_strip_shade, {menu_band, menu_band, strip_end - menu_band, strip_h});
        add_menu_fill(layer, menu_title_line_shade, {menu_band, menu_band + strip_h, strip_end - menu_band, 1});
    }
}

void add_menu_frame_over(tw_container& layer, const menu_layout& layout) {
    const int w = layout.width, h = layout.height;
    for (std::size_t c = 1; c < layout.columns.size(); ++c) {
        // Between two column slots: a groove in the middle of the 16 pixels they leave.
        const int x = layout.columns[c].x - band / 2;
        add_menu_picture(layer, band, 1, menu_part_column_line, -1, menu_ramp, {x, menu_band, band, h - 2 * menu_band});
    }
    const tw_rect corners[4] = {
        {0, 0, corner, corner}, {w - corner, 0, corner, corner}, {0, h - corner, corner, corner},
        {w - corner, h - corner, corner, corner}};
    for (int i = 0; i < 4; ++i)
        add_menu_picture(layer, corner, corner, menu_part_corner + i, menu_part_corner_mask + i, menu_ramp, corners[i]);
}

void add_menu_separator(tw_container& layer, const menu_column& column, int y) {
    add_menu_picture(layer, 1, band, menu_part_separator, -1, menu_ramp,
                     {column.x + menu_band, y, column.width + menu_slot_extra - 2 * menu_band, band});
}
