// The installed table of element builders, and the attachment every builder shares.
#include "duvi/template_elements.h"

#include "duvi/control.h"

namespace {

const template_element_table* installed_table = nullptr;

}  // namespace

void set_template_elements(const template_element_table* table) {
    installed_table = table;
}

element_builder template_element_builder(int tpe) {
    if (!installed_table || tpe < 0 || tpe >= template_element_types)
        return nullptr;
    return (*installed_table)[static_cast<std::size_t>(tpe)];
}

void attach_element(control& c, const skin_record& record, controlarray* ca) {
    if (record.opt & element_option_attach)
        c.attach(ca, record.id4);
}
