// Building the frame of menus and the message window from skin pieces.
#include "duvi/menu_frame.h"

#include "duvi/tw_container.h"
#include "ovui/tw_fill.h"
#include "ovui/tw_ovback.h"

namespace {

constexpr int corner = 16;
constexpr int band = menu_margin;

}  // namespace

triwindow* add_menu_picture(tw_container& layer, int pic_w, int pic_h, int part, int mask_part, int ramp,
                            tw_rect place) {
    // Mask file 0 has no parts, which makes a picture without a mask opaque.
    auto* picture = new tw_ovback(pic_w, pic_h, menu_ui_file, part, 0, ramp, mask_part < 0 ? 0 : menu_ui_file,
                                  mask_part < 0 ? 0 : mask_part);
    layer.link(picture);
    picture->move(place);
    return picture;
}

void add_menu_background(tw_container& layer, int width, int height) {
    auto* fill = new tw_fill(0, menu_ramp, static_cast<std::int8_t>(menu_background_shade));
    layer.link(fill);
    fill->move({0, 0, width, height});
}

void add_menu_frame_under(tw_container& layer, const menu_layout& layout, bool title) {
    const int w = layout.width, h = layout.height;
    if (title) {
        auto* strip = new tw_fill(0, menu_ramp, static_cast<std::int8_t>(menu_title_strip_shade));
        layer.link(strip);
        // Under the title row, which reaches from y = 2 into the top edge, down to its end.
        strip->move({band, band, w - 2 * band, band - menu_title_lift + menu_row_h - band});
    }
    add_menu_picture(layer, 1, band, menu_part_edge_h, -1, menu_ramp, {corner, 0, w - 2 * corner, band});
    add_menu_picture(layer, 1, band, menu_part_edge_h, -1, menu_ramp, {corner, h - band, w - 2 * corner, band});
}

void add_menu_frame_over(tw_container& layer, const menu_layout& layout) {
    const int w = layout.width, h = layout.height;
    add_menu_picture(layer, band, 1, menu_part_edge_v, -1, menu_ramp, {0, corner, band, h - 2 * corner});
    add_menu_picture(layer, band, 1, menu_part_edge_v, -1, menu_ramp, {w - band, corner, band, h - 2 * corner});
    for (std::size_t c = 1; c < layout.columns.size(); ++c) {
        // Between two column slots: a line over the 16 pixels the slots leave, with joints
        // where it meets the top and bottom edges.
        const int x = layout.columns[c].x - band / 2;
        add_menu_picture(layer, band, 1, menu_part_edge_v, -1, menu_ramp, {x, band, band, h - 2 * band});
        add_menu_picture(layer, band, band, menu_part_joint + 2, -1, menu_ramp, {x, 0, band, band});
        add_menu_picture(layer, band, band, menu_part_joint + 2, -1, menu_ramp, {x, h - band, band, band});
    }
    const tw_rect corners[4] = {
        {0, 0, corner, corner}, {w - corner, 0, corner, corner}, {0, h - corner, corner, corner},
        {w - corner, h - corner, corner, corner}};
    for (int i = 0; i < 4; ++i)
        add_menu_picture(layer, corner, corner, menu_part_corner + i, menu_part_corner_mask + i, menu_ramp, corners[i]);
}

void add_menu_separator(tw_container& layer, const menu_column& column, int y) {
    // A band like the top and bottom edges, across the column's items.
    add_menu_picture(layer, 1, band, menu_part_edge_h, -1, menu_ramp,
                     {column.x + band, y, column.width + menu_slot_extra - 2 * band, band});
}
