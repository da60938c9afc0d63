// The skin pieces of menus and the message window (UI file 1, shown through built-in ramp
// 9): the background, the rounded frame with its corners and edge strips, the joints and
// lines between columns, separator lines, the highlight bar, and the marks and the arrow.
#pragma once

#include "duvi/menu_layout.h"
#include "duvi/tw_rect.h"

class tw_container;
class triwindow;

// Part numbers in UI file 1.
inline constexpr int menu_ui_file = 1;
inline constexpr int menu_part_corner = 0;       // 0..3: top left, top right, bottom left, bottom right
inline constexpr int menu_part_corner_mask = 4;  // 4..7
inline constexpr int menu_part_joint = 8;        // 8..11
inline constexpr int menu_part_edge_v = 12;      // 8 x 1: the left and right edges, column lines
inline constexpr int menu_part_edge_h = 13;      // 1 x 8: the top and bottom edges, separator lines
inline constexpr int menu_part_bar = 14;         // 4 x 17: the highlight bar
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
// The background shade of the ramp (entry 230, the frame pieces' inner colour) and the
// entries of the title and of disabled items.
inline constexpr int menu_background_shade = 102;
inline constexpr int menu_title_entry = 200;
inline constexpr int menu_disabled_entry = 100;
inline constexpr int menu_title_strip_shade = -38;

// A picture of UI file 1 through a built-in ramp, linked into `layer` at `place` (tiled when
// larger than the picture); mask part -1 for none.
triwindow* add_menu_picture(tw_container& layer, int pic_w, int pic_h, int part, int mask_part, int ramp,
                            tw_rect place);

// The flat background over the whole window.
void add_menu_background(tw_container& layer, int width, int height);
// The pieces under the rows: the top and bottom edges and joints, and the title strip.
void add_menu_frame_under(tw_container& layer, const menu_layout& layout, bool title);
// The pieces over the rows (so that the highlight bar passes under them): the corners, the
// left and right edges, and the lines between columns.
void add_menu_frame_over(tw_container& layer, const menu_layout& layout);
// The line of a separator in `column` at `y`.
void add_menu_separator(tw_container& layer, const menu_column& column, int y);
