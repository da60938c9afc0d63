// Software rendering of templates, pictures and icons for the previews.
#include "tools/skin_compiler/preview.h"

#include "duvi/element_fields.h"
#include "duvi/palette.h"
#include "duvi/region_builder.h"
#include "duvi/template_elements.h"
#include "duvi/tw_region.h"
#include "duvi/tw_template.h"
#include "ovui/icon_part.h"
#include "ovui/picture_blend.h"
#include "ovui/tw_button.h"
#include "tools/skin_compiler/palette_builder.h"
#include "tools/skin_compiler/template_source.h"

#include <algorithm>

namespace {

// A pixel value 0x00RRGGBB as an opaque colour of the canvas.
rgba opaque(std::uint32_t pixel) {
    // Each cast keeps the low eight bits, so 0x00336699 gives r 0x33, g 0x66 and b 0x99, and the
    // top byte is dropped.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel), 255};
}

// Gives a pointer to the bytes inside the model's entry, not a copy, or null when the model has no
// such part. Callers choose their own fallback for null.
const std::string* part_bytes(const skin_model& model, part_ref ref) {
    const part_entry* entry = model.find(ref);
    return entry ? &entry->bytes : nullptr;
}

// As the toolkit reads them: a missing palette part reads as an empty one.
palette_table palette_of(const skin_model& model, int file, int part) {
    // File 0 does not look in the model at all: the part number then selects a built-in ramp.
    if (file == 0)
        return builtin_ramp(part);
    const std::string* bytes = part_bytes(model, {file, part});
    return read_palette_part(bytes ? *bytes : std::string()).entries;
}

// tw_ovback's drawing: a tiled picture, laid over the target by the toolkit's own mask blend.
void draw_picture(const skin_model& model, canvas& target, int x0, int y0, int w, int h, int pic_w, int pic_h,
                  part_ref image, part_ref pal, part_ref mask) {
    // The picture size is a divisor in the tiling below, so an empty picture has to stop here.
    if (pic_w <= 0 || pic_h <= 0)
        return;
    // A missing image draws nothing, whereas a missing mask further down only means that each
    // pixel is drawn at full strength.
    const std::string* pixels = part_bytes(model, image);
    if (!pixels)
        return;
    const std::string* mask_bytes = part_bytes(model, mask);
    palette_table palette = palette_of(model, pal.file, pal.part);
    // The loops are clipped to the target, but the tile position is still counted from x0 and y0,
    // so clipping does not shift the pattern. With x0 = -3 and pic_w = 8, drawing starts at x = 0
    // with picture column 3.
    for (int y = std::max(0, y0); y < std::min(target.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(target.width(), x0 + w); ++x) {
            std::size_t i = static_cast<std::size_t>((y - y0) % pic_h) * pic_w + (x - x0) % pic_w;
            // The mask shares the picture's index and so has to have the same row width. Pixels
            // past the end of a short mask count as 255.
            int m = mask_bytes && i < mask_bytes->size() ? static_cast<unsigned char>((*mask_bytes)[i]) : 255;
            // Skipping leaves the target pixel's alpha alone too, so a canvas that was transparent
            // here stays transparent.
            if (m == 0)
                continue;
            // An image part shorter than its stated size reads as colour index 0 past its end.
            int c = i < pixels->size() ? static_cast<unsigned char>((*pixels)[i]) : 0;
            const rgba d = target.pixel(x, y);
            // The target's alpha plays no part in the blend, and any pixel that is written becomes
            // opaque.
            const std::uint32_t under = std::uint32_t{d.r} << 16 | std::uint32_t{d.g} << 8 | d.b;
            const std::uint32_t p = blend_pixel(palette[static_cast<std::size_t>(c)], under, m);
            target.set_pixel(x, y, opaque(p));
        }
}

// Declared ahead because draw_record and draw_template call each other for nested templates and
// for buttons whose looks are templates.
void draw_template(const skin_model& model, canvas& target, int part, int ox, int oy, int depth, text_renderer* fonts);

// The fields are pointers to members, so one helper serves every element type. The offset reaches
// a part numbered relative to the named one, as the gauge does for its masks.
part_ref part_of(const skin_record& r, record_part fields, int offset = 0) {
    return {r.*fields.file, r.*fields.part + offset};
}

// The thumb in its starting state: maximum 100, thumb 25, value 50.
void draw_scrollbar(const skin_model& model, canvas& target, const skin_record& r, int x, int y) {
    namespace f = scrollbar_fields;
    bool vertical = r.tpe == ELEMENT_VSCROLLBAR;
    const int file = r.*f::file, first = r.*f::first_length, last = r.*f::last_length;
    const part_ref palette = part_of(r, f::palette);
    int length = vertical ? r.h : r.w;
    int track = length - first - last;
    // The divisor is maximum plus thumb, 100 + 25. A length of 145 with caps of 10 gives a track
    // of 125, a thumb of 25 and a position of (125 - 25) * 50 / 100 = 50.
    int thumb = 25 * track / 125;
    int pos = (track - thumb) * 50 / 100;
    const part_ref first_cap{file, r.*f::first}, first_mask{file, r.*f::first + f::cap_mask};
    const part_ref last_cap{file, r.*f::last}, last_mask{file, r.*f::last + f::cap_mask};
    const part_ref middle{file, r.*f::middle};
    if (vertical) {
        draw_picture(model, target, x, y + pos, r.w, first, r.w, first, first_cap, palette, first_mask);
        // The middle picture is one pixel long in the direction of the bar, and tiling repeats it
        // over the thumb's length. It is drawn without a mask.
        draw_picture(model, target, x, y + pos + first, r.w, thumb, r.w, 1, middle, palette, {0, 0});
        draw_picture(model, target, x, y + pos + first + thumb, r.w, last, r.w, first, last_cap, palette, last_mask);
    } else {
        draw_picture(model, target, x + pos, y, first, r.h, first, r.h, first_cap, palette, first_mask);
        draw_picture(model, target, x + pos + first, y, thumb, r.h, 1, r.h, middle, palette, {0, 0});
        draw_picture(model, target, x + pos + first + thumb, y, last, r.h, first, r.h, last_cap, palette, last_mask);
    }
}

// Record positions are relative to the template that holds them, so ox and oy carry the origin of
// that template on the target. Types without a case draw nothing.
void draw_record(const skin_model& model, canvas& target, const skin_record& r, int ox, int oy, int depth,
                 text_renderer* fonts) {
    int x = ox + r.x, y = oy + r.y;
    switch (r.tpe) {
    case ELEMENT_PICTURE: {
        namespace f = picture_fields;
        // The record's box and the picture's own size are separate here: a box larger than the
        // picture is filled with repeats.
        draw_picture(model, target, x, y, r.w, r.h, r.*f::size_w, r.*f::size_h, part_of(r, f::image),
                     part_of(r, f::palette), part_of(r, f::mask));
        break;
    }
    case ELEMENT_FILL: {
        palette_table palette = palette_of(model, r.*fill_fields::palette.file, r.*fill_fields::palette.part);
        // The shade is offset by 128 to index the palette: -128 selects entry 0 and 0 selects
        // entry 128.
        std::uint32_t c = palette[static_cast<std::size_t>(fill_fields::shade_of(r) + 128)];
        target.fill(rect_shape(x, y, r.w, r.h), paint::solid(opaque(c)));
        break;
    }
    case ELEMENT_TEMPLATE:
        if (r.*container_fields::nested.file == window_template_file)
            draw_template(model, target, r.*container_fields::nested.part, x, y, depth + 1, fonts);
        break;
    case ELEMENT_BUTTON: {
        namespace f = button_fields;
        // A button that starts pressed is shown with look 2, any other with look 0. The number
        // found is a template part or an image part, depending on the style bit tested next.
        int look = (r.*f::style & BUTTON_STYLE_INITIALLY_DOWN) ? r.*f::looks[2] : r.*f::looks[0];
        if (r.*f::style & BUTTON_STYLE_TEMPLATE_LOOKS)
            draw_template(model, target, look, x, y, depth + 1, fonts);
        else
            draw_picture(model, target, x, y, r.w, r.h, r.w, r.h, {r.*f::file, look}, part_of(r, f::palette),
                         {r.*f::file, r.*f::mask});
        break;
    }
    case ELEMENT_VSCROLLBAR:
    case ELEMENT_HSCROLLBAR:
        draw_scrollbar(model, target, r, x, y);
        break;
    case ELEMENT_GAUGE: {
        namespace f = gauge_fields;
        const int cap_w = r.*f::cap_width;
        const part_ref palette = part_of(r, f::palette);
        // The gauge is shown half full. A width of 110 with a cap of 10 gives a bar of 50, and the
        // cap covers the 10 pixels after it.
        int len = (r.w - cap_w) * 50 / 100;
        draw_picture(model, target, x, y, len, r.h, 1, r.h, part_of(r, f::bar), palette,
                     part_of(r, f::bar, f::mask_after));
        draw_picture(model, target, x + len, y, cap_w, r.h, cap_w, r.h, part_of(r, f::cap), palette,
                     part_of(r, f::cap, f::mask_after));
        break;
    }
    case ELEMENT_LABEL:
    case ELEMENT_LISTVIEW:
        // The running program fills these; the preview marks where they are.
        if (fonts && fonts->has("regular")) {
            const std::string id = r.id4;
            // A list view is tinted only over its header height, a label over its whole box.
            // Without the "regular" font neither the tint nor the id is drawn.
            target.fill(rect_shape(x, y, r.w, r.tpe == ELEMENT_LISTVIEW ? r.*list_fields::header : r.h),
                        paint::solid({40, 80, 160, 40}));
            fonts->draw(target, "regular", 11, x + 2, y + 12, id, paint::solid({30, 50, 110, 255}), blend_mode::over);
        }
        break;
    default:
        break;
    }
}

// Draws the records in stored order, so later ones cover earlier ones. Each level of nesting
// passes a depth one higher, with the record's position as the new origin.
void draw_template(const skin_model& model, canvas& target, int part, int ox, int oy, int depth, text_renderer* fonts) {
    const std::string* bytes = part_bytes(model, {3, part});
    int w = 0, h = 0;
    std::string title;
    std::vector<skin_record> records;
    // The depth limit is what ends the recursion when a template contains itself, directly or
    // through others. A missing or undecodable template is passed over silently, and the rest of
    // the preview is still drawn.
    if (!bytes || depth > template_max_depth || !decode_template(*bytes, w, h, title, records))
        return;
    for (const skin_record& r : records)
        if (!(r.opt & 1))
            draw_record(model, target, r, ox, oy, depth, fonts);
}

// The outline of a window of the given size as the toolkit combines its region shapes: the
// toolkit's own shapes and operations, so that the preview is cut exactly where the window is.
tw_region outline_of(const std::vector<skin_record>& shapes, tw_rect window) {
    tw_region outline;
    for (const skin_record& s : shapes) {
        // The combine value is cast straight to tw_region_op below, so values above 4 are dropped
        // first. A skipped shape leaves the outline built so far unchanged.
        if ((s.opt & shape_fields::option_off) || s.*shape_fields::combine > 4)
            continue;
        // Records hold a position and a size, while the region functions take two corners: x = 10
        // with w = 20 gives x1 = 30.
        const int x1 = s.x + s.w, y1 = s.y + s.h;
        tw_region shape;
        if (s.tpe == SHAPE_RECTANGLE)
            shape = tw_region::rectangle(s.x, s.y, x1, y1, window);
        else if (s.tpe == SHAPE_ELLIPSE)
            shape = tw_region::ellipse(s.x, s.y, x1, y1, window);
        else if (s.tpe == SHAPE_ROUNDED)
            shape = tw_region::rounded_rectangle(s.x, s.y, x1, y1, s.*shape_fields::corner_w, s.*shape_fields::corner_h,
                                                  window);
        else
            continue;
        // Each shape is combined with the result of all shapes before it, so the order of the
        // records matters.
        outline.combine(shape, static_cast<tw_region_op>(s.*shape_fields::combine));
    }
    return outline;
}

}  // namespace

// Uses the mask recorded with the image itself. A part that is missing or is not an image gives an
// empty canvas.
canvas render_image(const skin_model& model, part_ref image) {
    const part_entry* entry = model.find(image);
    if (!entry || entry->kind != part_kind::image)
        return {};
    return render_image_with_mask(model, image, entry->mask);
}

// The mask given here takes the place of the one in the image's entry, and file 0 stands for no
// mask.
canvas render_image_with_mask(const skin_model& model, part_ref image, part_ref mask_ref) {
    const part_entry* entry = model.find(image);
    if (!entry || entry->kind != part_kind::image)
        return {};
    canvas out(entry->width, entry->height);
    draw_picture(model, out, 0, 0, entry->width, entry->height, entry->width, entry->height, image, entry->palette,
                 mask_ref.file ? mask_ref : part_ref{0, 0});
    if (mask_ref.file) {
        // Keep the mask visible in the preview as transparency.
        const std::string* mask = part_bytes(model, mask_ref);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                std::size_t i = static_cast<std::size_t>(y) * out.width() + x;
                rgba p = out.pixel(x, y);
                // Drawing has set alpha to 255 wherever the mask was not 0, so the mask byte has
                // to be put back afterwards. A missing or short mask gives 255, the same fallback
                // draw_picture uses.
                p.a = mask && i < mask->size() ? static_cast<unsigned char>((*mask)[i]) : 255;
                out.set_pixel(x, y, p);
            }
    }
    return out;
}

// Draws the template first and then clears whatever lies outside the region. A negative
// region_part means no cutting.
canvas render_template(const skin_model& model, int template_part, int region_part, text_renderer* fonts) {
    const std::string* bytes = part_bytes(model, {3, template_part});
    int w = 0, h = 0;
    std::string title;
    std::vector<skin_record> records;
    // This decoding is needed for the canvas size and to reject a zero size; draw_template decodes
    // the records again for itself.
    if (!bytes || !decode_template(*bytes, w, h, title, records) || w == 0 || h == 0)
        return {};
    // Transparent where the template draws nothing, so that nested templates can be laid
    // over one another when a preview is composed by hand.
    canvas out(w, h);
    draw_template(model, out, template_part, 0, 0, 1, fonts);
    const std::string* region = region_part >= 0 ? part_bytes(model, {4, region_part}) : nullptr;
    int rw = 0, rh = 0;
    std::vector<skin_record> shapes;
    // The region's own size is read but not used: the shapes are evaluated against the template's
    // w and h. A region that is missing or does not decode leaves the picture uncut.
    if (region && decode_template(*region, rw, rh, title, shapes)) {
        const tw_region inside = outline_of(shapes, {0, 0, w, h});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!inside.contains(x, y))
                    out.set_pixel(x, y, {0, 0, 0, 0});
    }
    return out;
}

// Bytes that do not decode as an icon give an empty canvas, and pixels that are skipped keep the
// canvas's initial value.
canvas render_icon(const std::string& bytes) {
    icon_view icon;
    if (decode_icon(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), icon) != icon_problem::none)
        return {};
    canvas out(icon.width, icon.height);
    for (int i = 0; i < icon.width * icon.height; ++i) {
        // As the toolkit draws it: colour 0 and colours past the palette are never drawn.
        const int k = icon.index(i);
        if (k == 0 || k >= icon.colors)
            continue;
        // Pixels are numbered row by row: in an icon 16 wide, i = 35 lands at x = 3, y = 2.
        out.set_pixel(i % icon.width, i / icon.width, opaque(icon.color(k)));
    }
    return out;
}
