// Notifications shared by every picture window.
#include "ovui/tw_ovpalwnd.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/tw_container.h"

// Handles what an owner sends to a picture window. Covering links the new window into the same
// parent first and then moves it onto this window's rectangle, while messages other than covering
// and moving go on to show_or_hide.
tw_result cover_window(triwindow* window, triwindow* cover, const char* what) {
    auto* parent = dynamic_cast<tw_container*>(window->parent());
    if (!parent || !cover)
        return -4;
    DUVI_TRACE("--OVUI: Cover a %s with a different window: {\n", what);
    parent->link(cover);
    DUVI_TRACE("--OVUI:  -- Child linked\n");
    cover->move(window->rect());
    DUVI_TRACE("--OVUI:  -- Child moved\n");
    DUVI_TRACE("--OVUI: } Success\n");
    return 1;
}

tw_result tw_ovpalwnd::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_COVERWITH:
        return cover_window(this, static_cast<triwindow*>(ptr), "tw_ovpalwnd");
    case NOTIFY_TYPE_MOVE:
        move({x, y, m_rect.w, m_rect.h});
        return 0;
    default:
        return show_or_hide(*this, msg);
    }
}

tw_rect tw_ovpalwnd::clip_to_target(const bitmap* target, tw_rect clip) {
    if (!target)
        return {};
    // A clip of {-5, 0, 20, 10} on a 100 by 100 target becomes {0, 0, 15, 10}, so a painter never
    // indexes outside the bitmap.
    return tw_intersect(clip, {0, 0, target->width(), target->height()});
}
