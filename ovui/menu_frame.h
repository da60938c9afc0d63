// The skin pieces of menus and the message window (UI file 1, shown through built-in ramp
// 9): the background, the rounded frame with its corners and edge strips, the joints and
// lines between columns, separator lines, the highlight bar, and the marks and the arrow.
#pragma once

#include "duvi/tw_rect.h"
#include "ovui/menu_layout.h"

class tw_container;
class triwindow;

// Part numbers in UI file 1.
inline constexpr int menu_ui_file = 1;
inline constexpr int menu_part_corner = 0;       // 0..3: top left, top right, bottom left, bottom right
inline constexpr int menu_part_corner_mask = 4;  // 4..7
inline constexpr int menu_part_edge_left = 8;    // 8 x 8 tiles along the frame
inline constexpr int menu_part_edge_right = 9;
inline constexpr int menu_part_edge_top = 10;
inline constexpr int menu_part_edge_bottom = 11;
inline constexpr int menu_part_column_line = 12;  // 8 x 1: the line between two columns
inline constexpr int menu_part_separator = 13;    // 1 x 8: the line of a separator
inline constexpr int menu_part_bar = 14;          // 4 x 16: the highlight bar
inline constexpr int menu_part_mark_back = 107;
inline constexpr int menu_part_mark_back_mask = 108;
inline constexpr int menu_part_mark = 109;
inline constexpr int menu_part_mark_mask = 110;
inline constexpr int menu_part_arrow = 122;
inline constexpr int menu_part_arrow_mask = 123;

// Built-in ramps (palette file 0): the frame and everything else, the check mark, the radio
// mark.
inline constexpr int menu_ramp = 9;
inline constexpr int menu_check_ramp = 10;
inline constexpr int menu_radio_ramp = 11;
// The background shade of the ramp (entry 230, the colour the frame pieces end in) and the
// entries of the title and of disabled items.
inline constexpr int menu_background_shade = 102;
inline constexpr int menu_title_entry = 200;
inline constexpr int menu_disabled_entry = 100;
// The title strip continues the frame's band (entry 90) down to the first item, closed by
// the band's inner line (entry 48).
inline constexpr int menu_title_strip_shade = 90 - 128;
inline constexpr int menu_title_line_shade = 48 - 128;
// The visible band of the frame; the rest of its 8 pixels is background.
inline constexpr int menu_band = 5;

// Where the highlight bar lies over a row: inside the frame's band, over the row's text.
tw_rect menu_bar_place(const tw_rect& row);

// A picture of UI file 1 through a built-in ramp, linked into `layer` at `place` (tiled when
// larger than the picture); mask part -1 for none.
triwindow* add_menu_picture(tw_container& layer, int pic_w, int pic_h, int part, int mask_part, int ramp,
                            tw_rect place);

// The flat background over the whole window.
void add_menu_background(tw_container& layer, int width, int height);
// The pieces under the rows: the four edges and the title strip.
void add_menu_frame_under(tw_container& layer, const menu_layout& layout, bool title);
// The pieces over the rows, which nothing may cover: the rounded corners and the lines
// between columns.
void add_menu_frame_over(tw_container& layer, const menu_layout& layout);
// The line of a separator in `column` at `y`.
void add_menu_separator(tw_container& layer, const menu_column& column, int y);
