// The outline of a skinned window from a region template: shapes moved by their anchors to
// the window's present size and combined in file order.
#pragma once

#include "duvi/skin_record.h"
#include "duvi/tw_region.h"

#include <cstdint>

// The shape a region record draws (its `tpe`); records of other types are skipped.
enum region_shape : int { SHAPE_RECTANGLE = 200, SHAPE_ELLIPSE = 201, SHAPE_ROUNDED = 202 };

// `r`'s shape moved and sized by its anchor when the window is (dw, dh) larger than its skin.
void anchor_region_record(skin_record& r, int dw, int dh);

struct built_region {
    tw_region outline;
    int combined = 0;  // how many shapes went into the outline
};

// Reads every record of a region part (with the region log lines) and combines its shapes,
// each cut to the window's own area (window_w x window_h, at least one pixel each way): the
// system ignores the outline outside the window, and the combined outline inside it is the
// same as that of the uncut shapes, while a shape of tens of thousands of rows costs no more
// than the window's height.
built_region combine_region_records(const std::uint8_t* data, int length, int dw, int dh, int window_w,
                                    int window_h);
