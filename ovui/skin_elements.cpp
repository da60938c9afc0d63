// The table of element builders, and the builders of the simple elements.
#include "ovui/skin_elements.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/control.h"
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

// 0: size lw x lh, image bf/bp, palette mf/mp, mask pf/pp.
std::unique_ptr<triwindow> build_picture(const skin_record& r, const element_context& context) {
    auto picture = std::make_unique<tw_ovback>(r.lw, r.lh, r.bf, r.bp, r.mf, r.mp, r.pf, r.pp);
    attach_element(*picture, r, context.ca);
    return picture;
}

// 1: palette mf/mp, the shade is the low byte of pf as a signed byte.
std::unique_ptr<triwindow> build_fill(const skin_record& r, const element_context& context) {
    auto fill = std::make_unique<tw_fill>(r.mf, r.mp, static_cast<std::int8_t>(r.pf & 0xFF));
    attach_element(*fill, r, context.ca);
    return fill;
}

// 2: a nested container from template bf/bp, one level deeper.
std::unique_ptr<triwindow> build_nested_template(const skin_record& r, const element_context& context) {
    DUVI_TRACE("\n{ - Loading Template Container '%s':\n", r.id4);
    auto nested = std::make_unique<tw_template>(r.bf, r.bp, context.depth, context.ca);
    DUVI_TRACE("} -");
    attach_element(*nested, r, context.ca);
    return nested;
}

// 7: the id's text, style bf.
std::unique_ptr<triwindow> build_label(const skin_record& r, const element_context& context) {
    auto label = std::make_unique<tw_label>(r.id4, r.bf);
    attach_element(*label, r, context.ca);
    return label;
}

// 9: the bar picture pf/pp with its mask in the next part, the cap picture lw/lh with its
// mask in the next part, both with palette mf/mp; the cap is bp wide, the pieces h high.
std::unique_ptr<triwindow> build_gauge(const skin_record& r, const element_context& context) {
    auto gauge = std::make_unique<tw_gauge>(r.h, r.bp, r.pf, r.pp, r.lw, r.lh, r.pf, r.pp + 1, r.lw, r.lh + 1, r.mf,
                                            r.mp, r.mf, r.mp);
    attach_element(*gauge, r, context.ca);
    return gauge;
}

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

void install_skin_elements() {
    set_template_elements(&builders);
}
