// The behaviour of a plain window: no input, no painting, geometry and invalidation only.
#include "duvi/triwindow.h"

#include "duvi/duvi_log.h"

#include <cstring>

// Supplies the defaults that other windows override: input is answered with false, messages with
// 0, and drawing does nothing. The working part is geometry and invalidation, where a changed area
// is clipped, added to this window's dirty rectangle and passed up the parent chain.
triwindow::triwindow() { duvi_lifecycle("*triwindow"); }

triwindow::~triwindow() {
    duvi_lifecycle("~triwindow");
    // A window that took over a drag must not be called after it is gone.
    if (m_parent)
        root()->on_descendant_destroyed(this);
}

void triwindow::on_descendant_destroyed(const triwindow*) {}

bool triwindow::on_ldown(int, int) { return false; }
bool triwindow::on_lup(int, int) { return false; }
bool triwindow::on_lclick(int, int) { return false; }
bool triwindow::on_rdown(int, int) { return false; }
bool triwindow::on_rup(int, int) { return false; }
bool triwindow::on_rclick(int, int) { return false; }
bool triwindow::on_ldragstart(int, int, int, int) { return false; }
bool triwindow::on_rdragstart(int, int, int, int) { return false; }
bool triwindow::on_ldrag(int, int, int, int) { return false; }
bool triwindow::on_rdrag(int, int, int, int) { return false; }
bool triwindow::on_ldragcancel(int, int) { return false; }
bool triwindow::on_rdragcancel(int, int) { return false; }
bool triwindow::on_ldragend(int, int, int, int) { return false; }
bool triwindow::on_rdragend(int, int, int, int) { return false; }
bool triwindow::on_mousemove(int, int, int, int) { return false; }

tw_result triwindow::message(int, void*) { return 0; }
tw_result triwindow::request(int, void*) { return 0; }

// The first call has to come before set_rect, because invalidate clips and offsets by the stored
// rectangle and would otherwise miss the area being left.
void triwindow::move(tw_rect r) {
    invalidate({0, 0, m_rect.w, m_rect.h});
    set_rect(r);
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void triwindow::set_rect(tw_rect r) {
    arrange(r);
    m_rect = r;
    m_surface.resize(r.w, r.h);
    on_rect_changed();
}

void triwindow::arrange(tw_rect) {}

tw_rect triwindow::add_dirty(tw_rect r) {
    tw_rect clipped = tw_intersect(r, {0, 0, m_rect.w, m_rect.h});
    m_dirty = tw_union(m_dirty, clipped);
    return clipped;
}

void triwindow::invalidate(tw_rect r) {
    if (!m_visible)
        return;
    tw_rect clipped = add_dirty(r);
    // Each level shifts the area into its parent's coordinates: {0, 0, 10, 10} in a window at (30,
    // 40) reaches the parent as {30, 40, 10, 10}.
    if (m_parent)
        m_parent->invalidate(tw_offset(clipped, m_rect.x, m_rect.y));
}

void triwindow::draw(bitmap*, tw_rect, int, int) {}

// Invalidation does nothing while the window is hidden, so the first call serves hiding and the
// second serves showing.
void triwindow::show(bool v) {
    if (v == m_visible)
        return;
    invalidate({0, 0, m_rect.w, m_rect.h});
    m_visible = v;
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void triwindow::on_rect_changed() {}
void triwindow::set_title(const char*) {}

triwindow* triwindow::root() {
    triwindow* w = this;
    while (w->m_parent)
        w = w->m_parent;
    return w;
}

// Clearing all five bytes first keeps the last one NUL after a copy of four, and makes a null `id`
// an empty string.
void triwindow::set_id(const char* id) {
    std::memset(m_id, 0, sizeof m_id);
    if (id)
        std::strncpy(m_id, id, 4);
}
