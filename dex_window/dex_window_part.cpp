// Sending to the window's controls from a part, and the typed helpers over that.
#include "dex_window/dex_window_part.h"

#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_window_state.h"
#include "duvi/tw_skinwindow.h"

#include <algorithm>
#include <cstdint>

namespace {

// The journal of a part that was given none: it has no stream, so it writes nothing.
dex_journal& silent_journal() {
    static dex_journal silent;
    return silent;
}

// Signed scroll amounts from a user's keys, kept inside int whatever came in.
int clamp_to_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

dex_window_part::dex_window_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
    : m_window(window), m_menus(menus), m_state(state), m_journal(&silent_journal()) {}

void dex_window_part::set_journal(dex_journal* journal) { m_journal = journal ? journal : &silent_journal(); }

tw_result dex_window_part::send(const char* to, int msg, int a, int x, int y, void* ptr) {
    return m_window.array2control(to, msg, a, x, y, ptr);
}

void dex_window_part::set_caption(const char* id, const std::string& text) {
    // The controls copy the text; none writes through the pointer.
    send(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
}

void dex_window_part::hint(const std::string& text) {
    set_caption(dex_ids::status_bar, text.substr(0, dex_window_state::answer_limit));
}

void dex_window_part::show(const char* id, bool shown) { send(id, shown ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE); }

void dex_window_part::redraw(const char* id) { send(id, NOTIFY_TYPE_REDRAW); }

int dex_window_part::value(const char* id) { return static_cast<int>(send(id, NOTIFY_TYPE_GETVAL)); }

void dex_window_part::set_value(const char* id, int v) { send(id, NOTIFY_TYPE_SETVAL, v); }

int dex_window_part::visible_rows(const char* list) { return static_cast<int>(send(list, NOTIFY_TYPE_GETVISIBLE)); }

void dex_window_part::scroll_into_view(const char* list, const char* bar, int row) {
    const int top = value(bar);
    const int v = std::max(0, visible_rows(list) - 1);
    if (row < top)
        set_value(bar, row);
    else if (row > top + v)
        set_value(bar, row - v);
}

void dex_window_part::clamp_and_scroll(const char* list, const char* bar, int& row, int count) {
    row = std::min(std::max(row, 0), count - 1);
    if (row >= 0)
        scroll_into_view(list, bar, row);
}

bool dex_window_part::step_selection(int key, const char* list, const char* bar, int count, long long& row) {
    switch (key) {
    case TW_VK_UP:
        if (row < 0)
            row = count;
        --row;
        return true;
    case TW_VK_DOWN:
        if (row >= count)
            row = 0;
        ++row;
        return true;
    case TW_VK_PRIOR:
    case TW_VK_NEXT: {
        const int v = visible_rows(list) - 1;
        const int step = key == TW_VK_PRIOR ? -v : v;
        set_value(bar, clamp_to_int(static_cast<long long>(value(bar)) + step));
        row += step;
        return true;
    }
    case TW_VK_HOME:
        row = 0;
        return true;
    case TW_VK_END:
        row = count - 1;
        return true;
    default:
        return false;
    }
}
