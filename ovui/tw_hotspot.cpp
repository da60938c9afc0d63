// Reports of the invisible hotspot.
#include "ovui/tw_hotspot.h"

bool tw_hotspot::on_lclick(int x, int y) {
    // The value goes in a, so a receiver can tell hotspots apart; the answer to the report is
    // ignored.
    control2array(NOTIFY_TYPE_PRESSED, m_value, x, y, nullptr);
    return true;
}

bool tw_hotspot::on_mousemove(int, int, int x, int y) {
    control2array(NOTIFY_TYPE_MOUSEMOVE, m_value, x, y, nullptr);
    return true;
}

void tw_hotspot::draw(bitmap*, tw_rect, int, int) {}
