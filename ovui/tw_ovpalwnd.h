// The base of the picture windows: a background window with the control mix-in, through
// which an owner shows, hides and moves it, or puts another window in its place.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_background.h"

class tw_ovpalwnd : public tw_background, public control {
public:
    tw_ovpalwnd() = default;

    // COVERWITH, MOVE, SHOW and HIDE; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

protected:
    // The part of `clip` that lies inside `target`; empty when nothing can be painted.
    static tw_rect clip_to_target(const bitmap* target, tw_rect clip);
};

// Links `cover` into `window`'s parent (which takes ownership) at `window`'s rectangle, with
// the cover trace of `what`; 1, or -4 without a parent container or a cover.
tw_result cover_window(triwindow* window, triwindow* cover, const char* what);
