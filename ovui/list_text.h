// Text in the boxes of a list view (captions and cells): aligned in the box, cut at its right
// edge, with the list's colour codes.
//
// Colour codes inside a text: bytes 1, 2 and 3 take the next byte as a new red, green or blue
// value of the pen; byte 4 restores the colour the text was drawn with. Codes and their
// parameters are neither drawn nor measured. They work only in texts drawn in the list's
// default colour, black, so that the selected and highlighted rows keep their own colours.
#pragma once

#include "duvi/bitmap.h"
#include "duvi/font.h"
#include "duvi/tw_rect.h"

#include <string_view>

enum list_text_align : int { LIST_ALIGN_LEFT = 0, LIST_ALIGN_CENTRE = 1, LIST_ALIGN_RIGHT = 2 };

inline constexpr tw_color list_default_text_colour{0, 0, 0};

// The width the text takes when drawn (codes and parameters excluded).
int list_text_width(const font_set& font, std::string_view text);

// Draws `text` in the box of width `box_w` at (x, y) with alignment `align`; a text that does
// not fit starts at the box's left edge and is cut at its right edge. Paints only inside
// `clip` and the target.
void draw_list_text(bitmap& target, tw_rect clip, int x, int y, int box_w, int align, std::string_view text,
                    tw_color colour, const font_set& font);
// The same with font 0; nothing without a font.
void draw_list_text(bitmap& target, tw_rect clip, int x, int y, int box_w, int align, std::string_view text,
                    tw_color colour);
