// The elements of window templates this toolkit's controls provide: pictures, fills, nested
// templates, buttons, movers and sizers, scrollbars, labels, list views and gauges.
#pragma once

#include "duvi/template_elements.h"

// The builder of every element type.
const template_element_table& skin_elements();

// Makes the template builder use these elements. Every program (and test) that builds
// templates calls it once before the first template; calling it again does no harm.
void install_skin_elements();
