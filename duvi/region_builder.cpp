// Reading and combining of region records.
#include "duvi/region_builder.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/element_fields.h"
#include "duvi/tw_container.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<tw_region> make_shape(const skin_record& r, tw_rect clip) {
    const int x1 = r.x + r.w, y1 = r.y + r.h;
    switch (r.tpe) {
    case SHAPE_RECTANGLE:
        return tw_region::rectangle(r.x, r.y, x1, y1, clip);
    case SHAPE_ELLIPSE:
        return tw_region::ellipse(r.x, r.y, x1, y1, clip);
    case SHAPE_ROUNDED:
        return tw_region::rounded_rectangle(r.x, r.y, x1, y1, r.*shape_fields::corner_w, r.*shape_fields::corner_h,
                                            clip);
    default:
        return std::nullopt;
    }
}

}  // namespace

// Only the rectangle changes. With `ali` 5, a shape of 100 x 50 in a window grown by (20, 30)
// becomes 120 x 80 at the same corner.
void anchor_region_record(skin_record& r, int dw, int dh) {
    const tw_rect moved = tw_anchored({r.x, r.y, r.w, r.h}, r.ali, dw, dh);
    r.x = moved.x;
    r.y = moved.y;
    r.w = moved.w;
    r.h = moved.h;
}

built_region combine_region_records(const std::uint8_t* data, int length, int dw, int dh, int window_w,
                                    int window_h) {
    built_region out;
    // Every operation keeps a point outside all shapes outside, so cutting each shape to the
    // window leaves the outline inside it unchanged.
    const tw_rect window{0, 0, std::max(window_w, 1), std::max(window_h, 1)};
    const int records = length > 0 ? skin_record_count(static_cast<std::size_t>(length)) : 0;
    for (int n = 0; n < records; ++n) {
        skin_record r = read_skin_record(data + skin_header_size + n * skin_record_size);
        if (dw != 0 || dh != 0)
            anchor_region_record(r, dw, dh);
        DUVI_TRACE("Template Rgn: %-4.4s, tpe%02X opt%02X bf%02d bp%02d mf%02d mp%02d pf%02d pp%02d lw%03d lh%03d x%03d "
                   "y%03d w%03d h%03d",
                   r.id4, r.tpe, r.opt, r.bf, r.bp, r.mf, r.mp, r.pf, r.pp, r.lw, r.lh, r.x, r.y, r.w, r.h);
        std::optional<tw_region> shape = make_shape(r, window);
        const int combine = r.*shape_fields::combine;
        if (shape && combine >= 0 && combine <= 4 && !(r.opt & shape_fields::option_off)) {
            out.outline.combine(*shape, static_cast<tw_region_op>(combine));
            ++out.combined;
            DUVI_TRACE("Rgn loaded.\n");
        } else {
            output->print(settings.verbose ? "Rgn not loaded!\n" : "Region: Rgn not loaded!\n");
        }
    }
    return out;
}
