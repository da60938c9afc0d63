// What the evolution box shows, read back from its windows for the tests.
#pragma once

#include "duvi/tw_container.h"
#include "duvi/tw_rect.h"

#include <string>
#include <vector>

class tw_ovback;
class tw_template;

// A place in the box.
struct box_point {
    int x = 0, y = 0;
    bool operator==(const box_point&) const = default;
};

struct evolution_drawing {
    struct member {
        tw_template* view = nullptr;
        box_point place;
        std::string name;
        bool highlighted = false;  // the card shows through palette part 12
        int hotspot_value = -1;    // the value of its "cEVO" hotspot (its last child)
    };
    struct label {
        tw_rect rect;
        std::string text;
        int text_w = 0;  // the width of the laid-out text
    };
    tw_ovback* background = nullptr;
    std::vector<member> members;
    std::vector<label> labels;
};

evolution_drawing read_drawing(tw_container& box);
