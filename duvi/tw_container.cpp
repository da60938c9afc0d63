// Routing, painting and anchoring of children.
#include "duvi/tw_container.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/duvi_log.h"

// Passes work between a window and its children: input goes through `route` to a child in that
// child's coordinates, messages go down to the children, and requests climb to the parent. A
// change of size reaches the children through arrange, which moves them by their anchors, and this
// repeats in nested containers. Children enter through link, which sets the parent pointer that
// requests and invalidation follow.
tw_container::tw_container() {
    set_id("[cn]");
    duvi_lifecycle("*tw_container");
}

tw_container::~tw_container() {
    DUVI_TRACE("--DUVI: Destroying container with ID %4.4s...\n", m_id);
    duvi_lifecycle("~tw_container");
    // The children are deleted with `m_children`, last first, while this object is still a
    // container, so their destructors may still ask their parent for things.
}

// Subtracting the child's corner makes the point relative to it: (35, 42) over a child at (30, 40)
// arrives as (5, 2).
bool tw_container::on_ldown(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_ldown(x - cx, y - cy); });
}
bool tw_container::on_lup(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_lup(x - cx, y - cy); });
}
bool tw_container::on_lclick(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_lclick(x - cx, y - cy); });
}
bool tw_container::on_rdown(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rdown(x - cx, y - cy); });
}
bool tw_container::on_rup(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rup(x - cx, y - cy); });
}
bool tw_container::on_rclick(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rclick(x - cx, y - cy); });
}
// The current point, not the start, is what `route` gets. The start is shifted by the same corner
// and may lie outside the child: (10, 10) becomes (-20, -30) for a child at (30, 40).
bool tw_container::on_ldragstart(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_ldragstart(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_rdragstart(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rdragstart(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_ldrag(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_ldrag(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_rdrag(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rdrag(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_ldragcancel(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_ldragcancel(x - cx, y - cy); });
}
bool tw_container::on_rdragcancel(int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rdragcancel(x - cx, y - cy); });
}
bool tw_container::on_ldragend(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_ldragend(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_rdragend(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_rdragend(x0 - cx, y0 - cy, x - cx, y - cy); });
}
bool tw_container::on_mousemove(int x0, int y0, int x, int y) {
    return route(x, y, [&](triwindow* c, int cx, int cy) { return c->on_mousemove(x0 - cx, y0 - cy, x - cx, y - cy); });
}

// For TWM_GETCHILD, `data` is the child's index itself, not a pointer to it, and the answer is the
// child's address. Other codes go to each child in turn, and their results are dropped.
tw_result tw_container::message(int code, void* data) {
    if (code == TWM_GETCHILD)
        return reinterpret_cast<tw_result>(m_children.get(static_cast<int>(reinterpret_cast<std::intptr_t>(data))));
    for (int i = 0; i < m_children.size(); ++i)
        if (triwindow* child = m_children.get(i))
            child->message(code, data);
    return 0;
}

tw_result tw_container::request(int code, void* data) {
    if (!m_parent)
        return -1;
    return m_parent->request(code, data);
}

// Each side of the rectangle either stays or follows the growth. With anchor 9, {10, 10, 50, 20}
// and a change of (30, -5) give {40, 5, 50, 20}; with anchor 2 the same change gives {10, 10, 80,
// 20}.
tw_rect tw_anchored(tw_rect c, int anchor, int dw, int dh) {
    switch (anchor) {
    case 2: return {c.x, c.y, c.w + dw, c.h};
    case 3: return {c.x + dw, c.y, c.w, c.h};
    case 4: return {c.x, c.y, c.w, c.h + dh};
    case 5: return {c.x, c.y, c.w + dw, c.h + dh};
    case 6: return {c.x + dw, c.y, c.w, c.h + dh};
    case 7: return {c.x, c.y + dh, c.w, c.h};
    case 8: return {c.x, c.y + dh, c.w + dw, c.h};
    case 9: return {c.x + dw, c.y + dh, c.w, c.h};
    default: return c;  // 0, 1 and anything above 9: fixed to the top-left corner
    }
}

void tw_container::arrange(tw_rect r) {
    // The stored rectangle must still be the old one, which is why set_rect calls this before
    // storing `r`; afterwards both differences would be 0.
    int dw = r.w - m_rect.w, dh = r.h - m_rect.h;
    if (dw == 0 && dh == 0)
        return;
    for (int i = 0; i < m_children.size(); ++i) {
        triwindow* child = m_children.get(i);
        if (!child)
            continue;
        int a = child->anchor();
        if (a >= 2 && a <= 9)
            child->move(tw_anchored(child->rect(), a, dw, dh));
    }
}

// Children paint in list order, so a later one covers an earlier one where they overlap.
void tw_container::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible || clip.w == 0 || clip.h == 0)
        return;
    for (int i = 0; i < m_children.size(); ++i) {
        triwindow* child = m_children.get(i);
        if (!child)
            continue;
        const tw_rect r = child->rect();
        // For a container at (100, 50) and a clip of {0, 0, 120, 200}, a child at {10, 5, 40, 20}
        // gets the part {110, 55, 10, 20}, along with its full corner (110, 55).
        tw_rect part = tw_intersect({r.x + ox, r.y + oy, r.w, r.h}, clip);
        if (part.w > 0 && part.h > 0)
            child->draw(target, part, r.x + ox, r.y + oy);
    }
}

int tw_container::link(triwindow* child) {
    if (!child)
        return -1;
    // The parent is set before invalidating, so that the child's area also reaches this container
    // and the windows above it.
    child->set_parent(this);
    child->invalidate({0, 0, child->rect().w, child->rect().h});
    return m_children.add(child);
}
