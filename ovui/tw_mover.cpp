// Moving and sizing of top-level windows by drag handles.
#include "ovui/tw_mover.h"

#include "base/output_channel.h"
#include "duvi/element_fields.h"
#include "duvi/template_elements.h"
#include "duvi/tw_system.h"
#include "duvi/tw_toplevel.h"
#include "ovui/sizer_geometry.h"

// A press records the starting geometry, each drag step works from that record and the current
// point, and release or cancel ends the drag. In move mode the points are turned into screen
// coordinates, because the window they are relative to travels with the pointer. In sizer mode the
// window stays put until the release, so local points are enough. The remaining state is the
// outline on the screen, which must be taken down on every way out.
tw_mover::tw_mover(mover_mode mode) : m_sizer(mode == mover_mode::size) {}

// A handle destroyed in the middle of a drag would otherwise leave its outline on the screen.
tw_mover::~tw_mover() { remove_band(); }

void tw_mover::remove_band() {
    if (m_band_shown) {
        tw_hide_outline();
        m_band_shown = false;
    }
}

void tw_mover::to_screen(int& x, int& y) {
    for (triwindow* w = this; w; w = w->parent()) {
        x += w->rect().x;
        y += w->rect().y;
    }
}

bool tw_mover::on_mousemove(int, int, int x, int y) {
    if (control2array(NOTIFY_TYPE_MOUSEMOVE, 0, x, y, nullptr) == 1)
        return true;
    if (!m_sizer)
        return false;
    const int cursor = sizer_cursor(m_anchor);
    // A negative result means that there is no cursor to ask for.
    if (cursor >= 0)
        request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(cursor)));
    return true;
}

bool tw_mover::on_ldragstart(int, int, int x, int y) {
    if (m_parent)
        m_parent->request(TWR_TAKELDRAG, this);
    triwindow* top = root();
    if (!m_sizer) {
        output->print("Mover says: Mouse drag started\n");
        m_start_x = x;
        m_start_y = y;
        to_screen(m_start_x, m_start_y);
        m_origin_x = top->rect().x;
        m_origin_y = top->rect().y;
        m_dragging = true;
        return true;
    }
    output->print("Mover (sizer) says: Mouse drag started\n");
    m_start_x = x;
    m_start_y = y;
    tw_rect window = top->rect();
    tw_rect box{0, 0, window.w, window.h};
    if (auto* toplevel = dynamic_cast<tw_toplevel*>(top)) {
        window = toplevel->window_rect();
        // Preset to the whole window, which gives margins of 0 unless window_region_box narrows
        // it.
        box = {0, 0, window.w, window.h};
        toplevel->window_region_box(box);
    }
    // The margins are what lies right of and below the box. A window 300 wide with a box from 0 to
    // 290 has a margin of 10: the band is 290 wide, and the release adds the 10 again.
    m_margin_w = window.w - (box.x + box.w);
    m_margin_h = window.h - (box.y + box.h);
    m_start_rect = {window.x, window.y, window.w - m_margin_w, window.h - m_margin_h};
    // The band is on the screen from the press on, so that the first step moves it rather
    // than leaving a second one behind.
    m_band_rect = m_start_rect;
    tw_show_outline(m_band_rect);
    m_band_shown = true;
    m_dragging = true;
    return true;
}

tw_rect tw_mover::sized_rect(int x, int y) {
    const int min_w = static_cast<int>(control2array(NOTIFY_TYPE_GETMINWIDTH, 0, 0, 0, nullptr));
    const int min_h = static_cast<int>(control2array(NOTIFY_TYPE_GETMINHEIGHT, 0, 0, 0, nullptr));
    // An answer of 0 (or none at all: -1 or -2) is no limit.
    const int limit_w = min_w > 0 ? min_w - m_margin_w : 0;
    // The limit applies to the band, so the margin comes off: a minimum of 200 with a margin of 10
    // stops the band at 190.
    const int limit_h = min_h > 0 ? min_h - m_margin_h : 0;
    // Measured from the press and the starting rectangle, not from the last band, so the steps
    // cannot add up errors.
    const sizer_rect r =
        sizer_resize({m_start_rect.x, m_start_rect.y, m_start_rect.w, m_start_rect.h}, m_anchor,
                     x - m_start_x, y - m_start_y, limit_w, limit_h);
    return {r.x, r.y, r.w, r.h};
}

bool tw_mover::on_ldrag(int, int, int x, int y) {
    if (!m_dragging)
        return false;
    triwindow* top = root();
    if (!m_sizer) {
        to_screen(x, y);
        const tw_rect r = top->rect();
        // The window started at 300 and was pressed at screen x 500; with the pointer at 520 it
        // goes to 320.
        top->move({m_origin_x + x - m_start_x, m_origin_y + y - m_start_y, r.w, r.h});
        return true;
    }
    const int cursor = sizer_cursor(m_anchor);
    if (cursor >= 0)
        request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(cursor)));
    m_band_rect = sized_rect(x, y);
    tw_show_outline(m_band_rect);
    m_band_shown = true;
    return true;
}

bool tw_mover::on_ldragend(int, int, int x, int y) {
    if (!m_sizer) {
        output->print("Mover says: Mouse drag ended\n");
        m_dragging = false;
        return true;
    }
    remove_band();
    output->print("Mover (sizer) says: Mouse drag ended\n");
    // Without a press before it, the starting rectangle and margins belong to no current drag, so
    // nothing is resized.
    if (m_dragging) {
        // Worked out from the release point, since the pointer may have moved after the last step.
        const tw_rect r = sized_rect(x, y);
        root()->move({r.x, r.y, r.w + m_margin_w, r.h + m_margin_h});
    }
    m_dragging = false;
    return true;
}

bool tw_mover::on_ldragcancel(int, int) {
    if (!m_sizer) {
        output->print("Mover says: Mouse drag cancelled\n");
        if (m_dragging) {
            triwindow* top = root();
            const tw_rect r = top->rect();
            top->move({m_origin_x, m_origin_y, r.w, r.h});
        }
        m_dragging = false;
        return true;
    }
    remove_band();
    output->print("Mover (sizer) says: Mouse drag cancelled\n");
    m_dragging = false;
    return true;
}

std::unique_ptr<triwindow> build_mover_element(const skin_record& r, const element_context& context) {
    auto mover = std::make_unique<tw_mover>(r.*mover_fields::sizer != 0 ? mover_mode::size : mover_mode::move);
    attach_element(*mover, r, context.ca);
    return mover;
}
