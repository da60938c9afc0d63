// The list view's template element.
#include "ovui/listview_element.h"

#include "ovui/listview.h"

// Turns a template record into a list view; lh precedes lw because the constructor takes height
// before spacing.
std::unique_ptr<triwindow> build_listview_element(const skin_record& r, const element_context& context) {
    auto list = std::make_unique<listview>(r.lh, r.lw, r.pf, r.pp, r.mf, r.mp);
    attach_element(*list, r, context.ca);
    return list;
}
