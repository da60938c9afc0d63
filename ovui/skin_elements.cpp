// The table of element builders, and the builders of the simple elements.
#include "ovui/skin_elements.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/control.h"
#include "duvi/element_fields.h"
#include "duvi/tw_template.h"
#include "ovui/listview_element.h"
#include "ovui/tw_button.h"
#include "ovui/tw_fill.h"
#include "ovui/tw_gauge.h"
#include "ovui/tw_label.h"
#include "ovui/tw_mover.h"
#include "ovui/tw_ovback.h"
#include "ovui/tw_scrollbar.h"

namespace {

// Turns skin records into controls, with one builder per kind of element. The builders here read
// their settings through pointers to members of the record, construct the control, pass it to
// attach_element with the context's control array and return ownership to the caller. They meet in
// one constant table, which install_skin_elements registers with the template code, so that call
// has to come before a template is built.
std::unique_ptr<triwindow> build_picture(const skin_record& r, const element_context& context) {
    namespace f = picture_fields;
    auto picture = std::make_unique<tw_ovback>(r.*f::size_w, r.*f::size_h, r.*f::image.file, r.*f::image.part,
                                               r.*f::palette.file, r.*f::palette.part, r.*f::mask.file,
                                               r.*f::mask.part);
    attach_element(*picture, r, context.ca);
    return picture;
}

std::unique_ptr<triwindow> build_fill(const skin_record& r, const element_context& context) {
    namespace f = fill_fields;
    // The shade is narrowed to a signed byte, so a value above 127 turns negative: 200 arrives in
    // the fill as -56.
    auto fill = std::make_unique<tw_fill>(r.*f::palette.file, r.*f::palette.part,
                                          static_cast<std::int8_t>(f::shade_of(r)));
    attach_element(*fill, r, context.ca);
    return fill;
}

// One level deeper.
std::unique_ptr<triwindow> build_nested_template(const skin_record& r, const element_context& context) {
    namespace f = container_fields;
    DUVI_TRACE("\n{ - Loading Template Container '%s':\n", r.id4);
    // Constructed between the two traces, so that whatever the constructor logs appears inside the
    // braces.
    auto nested = std::make_unique<tw_template>(r.*f::nested.file, r.*f::nested.part, context.depth, context.ca);
    DUVI_TRACE("} -");
    attach_element(*nested, r, context.ca);
    return nested;
}

// The id's text.
std::unique_ptr<triwindow> build_label(const skin_record& r, const element_context& context) {
    auto label = std::make_unique<tw_label>(r.id4, r.*label_fields::style);
    attach_element(*label, r, context.ca);
    return label;
}

// The pieces as high as the element.
std::unique_ptr<triwindow> build_gauge(const skin_record& r, const element_context& context) {
    namespace f = gauge_fields;
    const int bar_file = r.*f::bar.file, bar = r.*f::bar.part, cap_file = r.*f::cap.file, cap = r.*f::cap.part;
    const int palette_file = r.*f::palette.file, palette = r.*f::palette.part;
    // Each mask lies in the same file as its picture, mask_after parts further on; the one palette
    // is passed twice.
    auto gauge = std::make_unique<tw_gauge>(r.h, r.*f::cap_width, bar_file, bar, cap_file, cap, bar_file,
                                            bar + f::mask_after, cap_file, cap + f::mask_after, palette_file,
                                            palette, palette_file, palette);
    attach_element(*gauge, r, context.ca);
    return gauge;
}

// The position is the element type, so the order must not change: the list view, type 8, sits at
// index 8.
const template_element_table builders = {
    build_picture,            // ELEMENT_PICTURE
    build_fill,               // ELEMENT_FILL
    build_nested_template,    // ELEMENT_TEMPLATE
    build_button_element,     // ELEMENT_BUTTON
    build_mover_element,      // ELEMENT_MOVER
    build_scrollbar_element,  // ELEMENT_VSCROLLBAR
    build_scrollbar_element,  // ELEMENT_HSCROLLBAR
    build_label,              // ELEMENT_LABEL
    build_listview_element,   // ELEMENT_LISTVIEW
    build_gauge,              // ELEMENT_GAUGE
};

}  // namespace

const template_element_table& skin_elements() {
    return builders;
}

// Hands over the table's address; the table has static storage, so the pointer holds for the whole
// run.
void install_skin_elements() {
    set_template_elements(&builders);
}
