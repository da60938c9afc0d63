// What the fields of a template record mean for each element type and for region shapes:
// the one description that the elements' builders read and the skin compiler writes.
//
// A record has three (file, part) pairs `bf`/`bp`, `mf`/`mp`, `pf`/`pp` and two numbers
// `lw`, `lh` whose meaning depends on the type, beside the place `x y w h`, the anchor `ali`
// and the options `opt` that every element shares. A field here is a pointer to the record's
// member, read and written as `record.*field`.
#pragma once

#include "duvi/skin_record.h"

#include <cstdint>

using record_field = int skin_record::*;

// Two fields that hold a UI archive number (1 to 8, 0 for a built-in ramp where a palette
// may be one) and a part number in it.
struct record_part {
    record_field file;
    record_field part;
};

// Type 0, a picture: image `size_w` x `size_h`, tiled over the element's w x h.
namespace picture_fields {
inline constexpr record_part image{&skin_record::bf, &skin_record::bp};
inline constexpr record_part palette{&skin_record::mf, &skin_record::mp};
inline constexpr record_part mask{&skin_record::pf, &skin_record::pp};
inline constexpr record_field size_w = &skin_record::lw;
inline constexpr record_field size_h = &skin_record::lh;
}  // namespace picture_fields

// Type 1, a flat fill in one palette entry: the shade is the low byte of `pf` taken as a
// signed byte, and the entry drawn is shade + 128.
namespace fill_fields {
inline constexpr record_part palette{&skin_record::mf, &skin_record::mp};
inline constexpr record_field shade = &skin_record::pf;

inline int shade_of(const skin_record& r) {
    return static_cast<std::int8_t>(r.*shade & 0xFF);
}
inline void set_shade(skin_record& r, int value) {
    r.*shade = value & 0xFF;
}
}  // namespace fill_fields

// The UI archive of window templates, which nested containers and the looks of template-look
// buttons name.
inline constexpr int window_template_file = 3;

// Type 2, a nested template container; the nested template's own size replaces w and h.
namespace container_fields {
inline constexpr record_part nested{&skin_record::bf, &skin_record::bp};
}  // namespace container_fields

// Type 3, a button: `style` holds its style flags (the button's own header names them).
// Its three looks UP, HOVER and DOWN are parts `looks` of archive `file`: pictures of the
// button's w x h with the mask part `mask` and the palette `palette`, or, with the
// template-looks style, window templates (file 3).
namespace button_fields {
inline constexpr record_field style = &skin_record::bp;
inline constexpr record_field file = &skin_record::bf;
inline constexpr record_field looks[3] = {&skin_record::mf, &skin_record::mp, &skin_record::pf};
inline constexpr record_field mask = &skin_record::pp;
inline constexpr record_part palette{&skin_record::lw, &skin_record::lh};
}  // namespace button_fields

// Type 4, a mover: a non-zero `sizer` makes it a sizer.
namespace mover_fields {
inline constexpr record_field sizer = &skin_record::bf;
}  // namespace mover_fields

// Types 5 and 6, a vertical and a horizontal scrollbar. The thumb's pieces are parts of
// archive `file` through the palette `palette`: the first cap `first`, the last cap `last`
// and the middle piece `middle`, each followed by its dragged look; the caps' masks come
// after that. The caps are `first_length` and `last_length` long along the bar.
namespace scrollbar_fields {
inline constexpr record_field file = &skin_record::bf;
inline constexpr record_field first = &skin_record::bp;
inline constexpr record_field last = &skin_record::mp;
inline constexpr record_field middle = &skin_record::pp;
inline constexpr record_part palette{&skin_record::lw, &skin_record::lh};
inline constexpr record_field first_length = &skin_record::mf;
inline constexpr record_field last_length = &skin_record::pf;
// Part offsets from a piece's own part.
inline constexpr int dragged_look = 1;
inline constexpr int cap_mask = 2;
}  // namespace scrollbar_fields

// Type 7, a text label: its first text is the record's id4.
namespace label_fields {
inline constexpr record_field style = &skin_record::bf;
}  // namespace label_fields

// Type 8, a list view: the separator picture, `spacing` x `header` with its palette, is drawn
// between the column captions.
namespace list_fields {
inline constexpr record_field header = &skin_record::lh;
inline constexpr record_field spacing = &skin_record::lw;
inline constexpr record_part separator{&skin_record::pf, &skin_record::pp};
inline constexpr record_part separator_palette{&skin_record::mf, &skin_record::mp};
}  // namespace list_fields

// Type 9, a gauge: the bar picture (1 pixel wide, tiled) and the cap picture, `cap_width`
// wide, each with its mask in the next part, both through `palette` and as high as the element.
namespace gauge_fields {
inline constexpr record_part bar{&skin_record::pf, &skin_record::pp};
inline constexpr record_part cap{&skin_record::lw, &skin_record::lh};
inline constexpr record_part palette{&skin_record::mf, &skin_record::mp};
inline constexpr record_field cap_width = &skin_record::bp;
inline constexpr int mask_after = 1;
}  // namespace gauge_fields

// A region shape (`tpe` 200 to 202): how it is combined into the outline (0 union,
// 1 intersection, 2 exclusive or, 3 replace, 4 subtract) and the corner ellipse of a rounded
// rectangle; option bit 0 switches it off.
namespace shape_fields {
inline constexpr record_field combine = &skin_record::bf;
inline constexpr record_field corner_w = &skin_record::lw;
inline constexpr record_field corner_h = &skin_record::lh;
inline constexpr int option_off = 0x01;
}  // namespace shape_fields
