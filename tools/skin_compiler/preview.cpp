// Software rendering of templates, pictures and icons for the previews.
#include "tools/skin_compiler/preview.h"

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
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel), 255};
}

// Returns a pointer into the model's own entry, with no copy made, so it must not outlive the
// model. Null means the model has no such part, which callers treat differently from a part with
// no bytes.
const std::string* part_bytes(const skin_model& model, part_ref ref) {
    const part_entry* entry = model.find(ref);
    return entry ? &entry->bytes : nullptr;
}

// As the toolkit reads them: a missing palette part reads as an empty one.
palette_table palette_of(const skin_model& model, int file, int part) {
    // File 0 stands for no archive here: the part number then picks one of the built-in ramps
    // instead of a palette part.
    if (file == 0)
        return builtin_ramp(part);
    const std::string* bytes = part_bytes(model, {file, part});
    return read_palette_part(bytes ? *bytes : std::string()).entries;
}

// tw_ovback's drawing: a tiled picture, laid over the target by the toolkit's own mask blend.
void draw_picture(const skin_model& model, canvas& target, int x0, int y0, int w, int h, int pic_w, int pic_h,
                  part_ref image, part_ref pal, part_ref mask) {
    // The tile sizes are divisors in the index below, so zero must be turned away before the loop.
    // Template records supply these numbers directly.
    if (pic_w <= 0 || pic_h <= 0)
        return;
    const std::string* pixels = part_bytes(model, image);
    if (!pixels)
        return;
    const std::string* mask_bytes = part_bytes(model, mask);
    palette_table palette = palette_of(model, pal.file, pal.part);
    // The loop is clipped to the canvas, but tile offsets still count from x0 and y0, so a picture
    // that starts off the canvas keeps its pattern in place. With x0 = -3 and pic_w = 8, the first
    // visible column shows tile column 3.
    for (int y = std::max(0, y0); y < std::min(target.height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(target.width(), x0 + w); ++x) {
            // Rows are stored one after another without padding. For a 10x4 tile at the origin,
            // target pixel (13, 6) falls on tile row 2, column 3, which is byte 23.
            std::size_t i = static_cast<std::size_t>((y - y0) % pic_h) * pic_w + (x - x0) % pic_w;
            // The mask is read at the picture's own index, so it tiles together with it. A missing
            // mask, or one that ends too early, counts as 255 from there on.
            int m = mask_bytes && i < mask_bytes->size() ? static_cast<unsigned char>((*mask_bytes)[i]) : 255;
            // Skipping is not the same as blending with 0: set_pixel below stores an opaque
            // colour, so only a skipped pixel keeps the transparency it had.
            if (m == 0)
                continue;
            int c = i < pixels->size() ? static_cast<unsigned char>((*pixels)[i]) : 0;
            const rgba d = target.pixel(x, y);
            // The target's alpha is left out of the blend, which works on 0x00RRGGBB values alone.
            // Whatever the mask value, the stored pixel ends up opaque.
            const std::uint32_t under = std::uint32_t{d.r} << 16 | std::uint32_t{d.g} << 8 | d.b;
            const std::uint32_t p = blend_pixel(palette[static_cast<std::size_t>(c)], under, m);
            target.set_pixel(x, y, opaque(p));
        }
}

// Declared early because draw_template and draw_record call each other: a record can hold another
// template. Each nesting passes depth + 1, and draw_template checks it against the limit.
void draw_template(const skin_model& model, canvas& target, int part, int ox, int oy, int depth, text_renderer* fonts);

void draw_record(const skin_model& model, canvas& target, const skin_record& r, int ox, int oy, int depth,
                 text_renderer* fonts) {
    // Record positions are relative to their template. The sums are canvas positions, and a nested
    // template receives them as its own origin.
    int x = ox + r.x, y = oy + r.y;
    switch (r.tpe) {
    case ELEMENT_PICTURE:
        draw_picture(model, target, x, y, r.w, r.h, r.lw, r.lh, {r.bf, r.bp}, {r.mf, r.mp}, {r.pf, r.pp});
        break;
    case ELEMENT_FILL: {
        palette_table palette = palette_of(model, r.mf, r.mp);
        // The low byte of pf is a signed colour number, moved up by 128 to index the table. So 0
        // gives entry 128, 127 gives 255, and the byte 128, which reads as -128, gives entry 0.
        std::uint32_t c = palette[static_cast<std::size_t>(static_cast<signed char>(r.pf & 255) + 128)];
        target.fill(rect_shape(x, y, r.w, r.h), paint::solid(opaque(c)));
        break;
    }
    case ELEMENT_TEMPLATE:
        // draw_template looks its part up in archive 3 alone, so a reference into another archive
        // is not drawn.
        if (r.bf == 3)
            draw_template(model, target, r.bp, x, y, depth + 1, fonts);
        break;
    case ELEMENT_BUTTON: {
        int look = (r.bp & BUTTON_STYLE_INITIALLY_DOWN) ? r.pf : r.mf;
        // With template looks, the chosen number is a template part. Otherwise it is a picture in
        // archive bf, drawn once at the button's size. In that case lw and lh name the palette,
        // unlike in a picture record, where they are the tile size.
        if (r.bp & BUTTON_STYLE_TEMPLATE_LOOKS)
            draw_template(model, target, look, x, y, depth + 1, fonts);
        else
            draw_picture(model, target, x, y, r.w, r.h, r.w, r.h, {r.bf, look}, {r.lw, r.lh}, {r.bf, r.pp});
        break;
    }
    case ELEMENT_VSCROLLBAR:
    case ELEMENT_HSCROLLBAR: {
        // The starting state: maximum 100, thumb 25, value 50.
        bool vertical = r.tpe == ELEMENT_VSCROLLBAR;
        int length = vertical ? r.h : r.w;
        // mf and pf are the lengths of the two end pieces, and the rest is the track. With a
        // length of 145 and ends of 10, the track is 125, the thumb 25 and pos 50, so the pieces
        // start at 50, 60 and 85.
        int track = length - r.mf - r.pf;
        int thumb = 25 * track / 125;
        int pos = (track - thumb) * 50 / 100;
        if (vertical) {
            draw_picture(model, target, x, y + pos, r.w, r.mf, r.w, r.mf, {r.bf, r.bp}, {r.lw, r.lh}, {r.bf, r.bp + 2});
            // The middle piece is a tile one pixel long, repeated to whatever length the thumb
            // has.
            draw_picture(model, target, x, y + pos + r.mf, r.w, thumb, r.w, 1, {r.bf, r.pp}, {r.lw, r.lh}, {0, 0});
            draw_picture(model, target, x, y + pos + r.mf + thumb, r.w, r.pf, r.w, r.mf, {r.bf, r.mp}, {r.lw, r.lh},
                         {r.bf, r.mp + 2});
        } else {
            draw_picture(model, target, x + pos, y, r.mf, r.h, r.mf, r.h, {r.bf, r.bp}, {r.lw, r.lh}, {r.bf, r.bp + 2});
            draw_picture(model, target, x + pos + r.mf, y, thumb, r.h, 1, r.h, {r.bf, r.pp}, {r.lw, r.lh}, {0, 0});
            draw_picture(model, target, x + pos + r.mf + thumb, y, r.pf, r.h, r.mf, r.h, {r.bf, r.mp}, {r.lw, r.lh},
                         {r.bf, r.mp + 2});
        }
        break;
    }
    case ELEMENT_GAUGE: {
        // The gauge is shown half full, with room kept for the end piece of width bp. For w = 110
        // and bp = 10 the bar is 50 wide and the end piece starts at x + 50. Each mask is the part
        // right after its picture.
        int len = (r.w - r.bp) * 50 / 100;
        draw_picture(model, target, x, y, len, r.h, 1, r.h, {r.pf, r.pp}, {r.mf, r.mp}, {r.pf, r.pp + 1});
        draw_picture(model, target, x + len, y, r.bp, r.h, r.bp, r.h, {r.lw, r.lh}, {r.mf, r.mp}, {r.lw, r.lh + 1});
        break;
    }
    case ELEMENT_LABEL:
    case ELEMENT_LISTVIEW:
        // The running program fills these; the preview marks where they are.
        if (fonts && fonts->has("regular")) {
            const std::string id = r.id4;
            target.fill(rect_shape(x, y, r.w, r.tpe == ELEMENT_LISTVIEW ? r.lh : r.h), paint::solid({40, 80, 160, 40}));
            fonts->draw(target, "regular", 11, x + 2, y + 12, id, paint::solid({30, 50, 110, 255}), blend_mode::over);
        }
        break;
    default:
        break;
    }
}

void draw_template(const skin_model& model, canvas& target, int part, int ox, int oy, int depth, text_renderer* fonts) {
    const std::string* bytes = part_bytes(model, {3, part});
    int w = 0, h = 0;
    std::string title;
    std::vector<skin_record> records;
    // The depth limit ends the recursion when a template contains itself, directly or through
    // others. A part that is absent or does not decode draws nothing.
    if (!bytes || depth > template_max_depth || !decode_template(*bytes, w, h, title, records))
        return;
    // Records are drawn in stored order, so later ones cover earlier ones. Those with bit 0 of opt
    // set are left out, as they are in outline_of.
    for (const skin_record& r : records)
        if (!(r.opt & 1))
            draw_record(model, target, r, ox, oy, depth, fonts);
}

// The outline of a window of the given size as the toolkit combines its region shapes: the
// toolkit's own shapes and operations, so that the preview is cut exactly where the window is.
tw_region outline_of(const std::vector<skin_record>& shapes, tw_rect window) {
    tw_region outline;
    for (const skin_record& s : shapes) {
        // An operation number above 4 is dropped here, before the cast to tw_region_op further
        // down.
        if ((s.opt & 1) || s.bf > 4)
            continue;
        const int x1 = s.x + s.w, y1 = s.y + s.h;
        tw_region shape;
        if (s.tpe == SHAPE_RECTANGLE)
            shape = tw_region::rectangle(s.x, s.y, x1, y1, window);
        else if (s.tpe == SHAPE_ELLIPSE)
            shape = tw_region::ellipse(s.x, s.y, x1, y1, window);
        else if (s.tpe == SHAPE_ROUNDED)
            shape = tw_region::rounded_rectangle(s.x, s.y, x1, y1, s.lw, s.lh, window);
        else
            continue;
        // Each shape is combined with the result so far, beginning with an empty region, so the
        // order of the records matters.
        outline.combine(shape, static_cast<tw_region_op>(s.bf));
    }
    return outline;
}

}  // namespace

canvas render_image(const skin_model& model, part_ref image) {
    const part_entry* entry = model.find(image);
    if (!entry || entry->kind != part_kind::image)
        return {};
    return render_image_with_mask(model, image, entry->mask);
}

canvas render_image_with_mask(const skin_model& model, part_ref image, part_ref mask_ref) {
    const part_entry* entry = model.find(image);
    if (!entry || entry->kind != part_kind::image)
        return {};
    canvas out(entry->width, entry->height);
    // The tile has the size of the canvas, so the picture appears exactly once. Pixels under a
    // mask value of 0 are not written at all.
    draw_picture(model, out, 0, 0, entry->width, entry->height, entry->width, entry->height, image, entry->palette,
                 mask_ref.file ? mask_ref : part_ref{0, 0});
    if (mask_ref.file) {
        // Keep the mask visible in the preview as transparency.
        const std::string* mask = part_bytes(model, mask_ref);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                std::size_t i = static_cast<std::size_t>(y) * out.width() + x;
                rgba p = out.pixel(x, y);
                // draw_picture left its pixels opaque, so the alpha is set afterwards from the
                // same mask byte: 64 in the mask becomes alpha 64. Bytes past the end of the mask
                // count as 255, as in draw_picture.
                p.a = mask && i < mask->size() ? static_cast<unsigned char>((*mask)[i]) : 255;
                out.set_pixel(x, y, p);
            }
    }
    return out;
}

canvas render_template(const skin_model& model, int template_part, int region_part, text_renderer* fonts) {
    const std::string* bytes = part_bytes(model, {3, template_part});
    int w = 0, h = 0;
    std::string title;
    std::vector<skin_record> records;
    if (!bytes || !decode_template(*bytes, w, h, title, records) || w == 0 || h == 0)
        return {};
    // Transparent where the template draws nothing, so that nested templates can be laid
    // over one another when a preview is composed by hand.
    canvas out(w, h);
    // Depth starts at 1 for the outermost template.
    draw_template(model, out, template_part, 0, 0, 1, fonts);
    // A negative region part asks for no outline. A region that is absent or does not decode also
    // leaves the picture uncut.
    const std::string* region = region_part >= 0 ? part_bytes(model, {4, region_part}) : nullptr;
    int rw = 0, rh = 0;
    std::vector<skin_record> shapes;
    if (region && decode_template(*region, rw, rh, title, shapes)) {
        // The outline is built for the template's size. The size stored in the region part is
        // decoded but not used.
        const tw_region inside = outline_of(shapes, {0, 0, w, h});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!inside.contains(x, y))
                    out.set_pixel(x, y, {0, 0, 0, 0});
    }
    return out;
}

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
        // The running index is split into column and row: for a 32 pixel wide icon, index 70 is
        // column 6 of row 2.
        out.set_pixel(i % icon.width, i / icon.width, opaque(icon.color(k)));
    }
    return out;
}
