// Moving a child while its parent draws: a move always asks for a repaint, so a place that did
// not change must not be set again, or every paint would ask for the next one.
#pragma once

#include "duvi/triwindow.h"

inline void move_if_changed(triwindow* window, tw_rect r) {
    if (window && !(window->rect() == r))
        window->move(r);
}
