// The element types of window templates and the table from `tpe` to the function that builds
// each one. The template builder (tw_template.cpp) reads the table; the layer that defines the
// elements (the controls) installs it, so the toolkit core never names a control.
#pragma once

#include "duvi/skin_record.h"

#include <array>
#include <memory>

class controlarray;
class control;
class triwindow;

// What every builder gets besides its record: the nesting depth of the container being
// built (nested templates go one level deeper from there) and the control array.
struct element_context {
    int depth = 0;
    controlarray* ca = nullptr;
};

// Builds the element of one record, attaching it to the array when the record's options ask
// for it; null when nothing could be made. The caller places, links and shows it.
using element_builder = std::unique_ptr<triwindow> (*)(const skin_record& record, const element_context& context);

inline constexpr int template_element_types = 10;

enum template_element_type : int {
    ELEMENT_PICTURE = 0,
    ELEMENT_FILL = 1,
    ELEMENT_TEMPLATE = 2,
    ELEMENT_BUTTON = 3,
    ELEMENT_MOVER = 4,
    ELEMENT_VSCROLLBAR = 5,
    ELEMENT_HSCROLLBAR = 6,
    ELEMENT_LABEL = 7,
    ELEMENT_LISTVIEW = 8,
    ELEMENT_GAUGE = 9,
};

// One builder per element type, indexed by `tpe`; a null entry builds nothing.
using template_element_table = std::array<element_builder, template_element_types>;

// Installs the table the template builder reads; it must outlive every template built with it.
// Until a table is installed no element is built.
void set_template_elements(const template_element_table* table);

// The builder of `tpe`, or null for a type that builds nothing (10 and above, or no table).
element_builder template_element_builder(int tpe);

// Option bits of an element record.
inline constexpr int element_option_hidden = 0x01;
inline constexpr int element_option_attach = 0x02;

// Registers `c` with the array under the record's id when option bit 1 asks for it.
void attach_element(control& c, const skin_record& record, controlarray* ca);
