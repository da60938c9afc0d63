// Value handling and drawing of gauges.
#include "ovui/tw_gauge.h"

#include "ovui/int_clamp.h"
#include "ovui/move_if_changed.h"
#include "ovui/tw_ovback.h"

tw_gauge::tw_gauge(int piece_h, int cap_w, int bar_file, int bar_part, int cap_file, int cap_part,
                   int bar_mask_file, int bar_mask_part, int cap_mask_file, int cap_mask_part, int bar_pal_file,
                   int bar_pal_part, int cap_pal_file, int cap_pal_part)
    : m_cap_w(cap_w) {
    add<tw_ovback>(1, piece_h, bar_file, bar_part, bar_pal_file, bar_pal_part, bar_mask_file, bar_mask_part);
    add<tw_ovback>(cap_w, piece_h, cap_file, cap_part, cap_pal_file, cap_pal_part, cap_mask_file, cap_mask_part);
    set_max(100);
    set_value(50);
}

void tw_gauge::set_value(int v) {
    if (v < 0)
        v = 0;
    if (v > m_max)
        v = m_max;
    if (v == m_value)
        return;
    m_value = v;
    invalidate({0, 0, m_rect.w, m_rect.h});
    control2array(NOTIFY_TYPE_VALCHANGED, m_value, 0, 0, nullptr);
}

void tw_gauge::set_max(int m) {
    if (m == m_max)
        return;
    // A maximum of at least 1 keeps the division in bar_length() defined.
    m_max = m < 1 ? 1 : m;
    // Lowering the maximum from 100 to 30 with the value at 50 makes the value 30 and reports it.
    // When the value still fits, this returns early, and the repaint below is what shows the new
    // proportion.
    set_value(m_value);
    invalidate({0, 0, m_rect.w, m_rect.h});
}

int tw_gauge::bar_length() const {
    // The cap's width is not part of the scale: width 110, cap 10, value 50 of 100 gives a bar of
    // 50. The product is formed in 64 bits.
    return clamp_to_int((std::int64_t{m_rect.w} - m_cap_w) * m_value / m_max);
}

void tw_gauge::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    const int len = bar_length();
    move_if_changed(m_children.get(0), {0, 0, len, m_rect.h});
    move_if_changed(m_children.get(1), {len, 0, m_cap_w, m_rect.h});
    tw_interactive::draw(target, clip, ox, oy);
}

tw_result tw_gauge::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_CHANGEVAL:
        // Added in 64 bits, so a huge step ends at a limit instead of wrapping round.
        set_value(clamp_to_int(std::int64_t{m_value} + a));
        return 0;
    case NOTIFY_TYPE_SETVAL:
        set_value(a);
        return 0;
    case NOTIFY_TYPE_SETMAX:
        set_max(a);
        return 0;
    case NOTIFY_TYPE_GETVAL:
        return m_value;
    default:
        return show_or_hide(*this, msg);
    }
}
