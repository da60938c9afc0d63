// The stand-in window of the type chart tab tests.
#include "tests/dex_window/chart_window.h"

#include "duvi/tw_container.h"
#include "ovui/tw_typechart.h"

#include <cstdio>
#include <cstring>

namespace {

// Hosts the type chart tab in a skinned window and lets tests look inside it. Notifications and
// pointer moves pass through the tab, menu messages by kind and id and others by sender, and what
// it declines is written to unclaimed. Lookups walk the children depth first through collect,
// which adds a window before its descendants, so find returns the outermost match of a branch.
void collect(triwindow* w, const char* id, std::vector<triwindow*>& out) {
    if (!w)
        return;
    if (auto* c = dynamic_cast<control*>(w); c && c->attached() && std::strncmp(c->id4(), id, 4) == 0)
        out.push_back(w);
    if (auto* container = dynamic_cast<tw_container*>(w))
        for (int i = 0; i < container->children().size(); ++i)
            collect(container->children().get(i), id, out);
}

}  // namespace

chart_window::chart_window() {
    // The tab member already exists here, holding references to this window, menus and state; the
    // skin is loaded before the tab builds in it.
    load_skin(3, 1);
    set_region(4, 0);
    tab.build();
}

// Runs before the members are destroyed, so the menu closes while the tab and state still exist.
chart_window::~chart_window() { menus.close(); }

tw_result chart_window::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    tw_result answer = NOTIFY_NOT_HANDLED;
    if (msg == NOTIFY_TYPE_MENU || msg == NOTIFY_TYPE_MENU_MOUSEOVER || msg == NOTIFY_TYPE_MENU_FILLSUBMENU) {
        if (tab.on_menu_notify(msg, a, x, ptr, answer))
            return answer;
    } else if (tab.on_notify(from, msg, a, x, y, ptr, answer)) {
        return answer;
    }
    char line[64];
    // Only the first four characters of the sender are read, so an id needs no terminator.
    std::snprintf(line, sizeof line, "%.4s %d %d", from, msg, a);
    unclaimed.push_back(line);
    return NOTIFY_NOT_HANDLED;
}

bool chart_window::on_mousemove(int x0, int y0, int x, int y) {
    tab.before_pointer_move();
    const bool taken = tw_skinwindow::on_mousemove(x0, y0, x, y);
    tab.after_pointer_move();
    return taken;
}

void chart_window::show_type_tab() {
    state.current_tab = 3;
    set_region(4, 1);
    array2control("DATA", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
    array2control("DCN0", NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    array2control("DCN3", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
    const tw_result edge_x = array2control("DATA", NOTIFY_TYPE_GETX, 0, 0, 0, nullptr);
    const tw_result data_w = array2control("DATA", NOTIFY_TYPE_GETW, 0, 0, 0, nullptr);
    const tw_result edge_y = array2control("RGHT", NOTIFY_TYPE_GETY, 0, 0, 0, nullptr);
    array2control("RGHT", NOTIFY_TYPE_MOVE, 0, static_cast<int>(edge_x + data_w), static_cast<int>(edge_y), nullptr);
}

std::vector<triwindow*> chart_window::find_all(const char* id) const {
    std::vector<triwindow*> out;
    for (int i = 0; i < m_children.size(); ++i)
        collect(m_children.get(i), id, out);
    return out;
}

triwindow* chart_window::find(const char* id) const {
    const std::vector<triwindow*> all = find_all(id);
    return all.empty() ? nullptr : all.front();
}

tw_typechart* chart_window::chart() const { return find_as<tw_typechart>("TpCg"); }

// The walk stops at the window without a parent and leaves out its own position: a child at 10
// inside a container at 30 gives 40, wherever the window is.
window_point chart_window::position_in_window(const triwindow* w) {
    window_point p{0, 0};
    for (; w && w->parent(); w = w->parent()) {
        p.x += w->rect().x;
        p.y += w->rect().y;
    }
    return p;
}
