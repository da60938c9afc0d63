// The list view's template element.
#include "ovui/listview_element.h"

#include "duvi/element_fields.h"
#include "ovui/listview.h"

// Builds the list view from the record's header, spacing, separator and palette fields, attaches
// it to the context's control array and hands ownership to the caller.
std::unique_ptr<triwindow> build_listview_element(const skin_record& r, const element_context& context) {
    namespace l = list_fields;
    auto list = std::make_unique<listview>(r.*l::header, r.*l::spacing, r.*l::separator.file, r.*l::separator.part,
                                           r.*l::separator_palette.file, r.*l::separator_palette.part);
    attach_element(*list, r, context.ca);
    return list;
}
