// Reading the evolution box back.
#include "tests/dex_window/evolution_drawing.h"

#include "duvi/tw_template.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_label.h"
#include "ovui/tw_ovback.h"

#include <cstring>

namespace {

// Turns the child windows of the evolution box into plain data that tests can compare.
// read_drawing walks the direct children in order and sorts them by dynamic type into background,
// members and labels, so members and labels keep the order of the windows. For a member it looks
// inside the view, where child_with_id matches the first four bytes of an id. The pointers in the
// result still refer to the live windows and own nothing.
triwindow* child_with_id(tw_container& c, const char* id) {
    for (int i = 0; i < c.children().size(); ++i)
        if (triwindow* w = c.children().get(i); w && std::strncmp(w->id(), id, 4) == 0)
            return w;
    return nullptr;
}

}  // namespace

evolution_drawing read_drawing(tw_container& box) {
    evolution_drawing d;
    for (int i = 0; i < box.children().size(); ++i) {
        triwindow* w = box.children().get(i);
        if (auto* back = dynamic_cast<tw_ovback*>(w)) {
            d.background = back;
        } else if (auto* view = dynamic_cast<tw_template*>(w)) {
            evolution_drawing::member m;
            m.view = view;
            m.place = {view->rect().x, view->rect().y};
            if (auto* name = dynamic_cast<tw_label*>(child_with_id(*view, "eNAM")))
                m.name = name->text();
            if (auto* card = dynamic_cast<tw_ovback*>(child_with_id(*view, "GRAY")))
                m.highlighted = card->pal_file() == 0 && card->pal_part() == 12;
            const int last = view->children().size() - 1;
            // If the last child is no hotspot, the value stays -1, which a test can tell from a
            // record number such as 1.
            if (auto* hot = dynamic_cast<tw_hotspot*>(view->children().get(last)))
                m.hotspot_value = hot->value();
            d.members.push_back(m);
        } else if (auto* label = dynamic_cast<tw_label*>(w)) {
            d.labels.push_back({label->rect(), label->text(), label->content_w()});
        }
    }
    return d;
}
