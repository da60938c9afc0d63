// The list view as an element of a window template (element type 8).
#pragma once

#include "duvi/template_elements.h"

// A list view with caption height `lh`, spacing `lw`, separator picture `pf`/`pp` and its
// palette `mf`/`mp`, attached to the array when the record's options ask for it.
std::unique_ptr<triwindow> build_listview_element(const skin_record& record, const element_context& context);
