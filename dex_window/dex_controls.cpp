// The typed calls over the id bus.
#include "dex_window/dex_controls.h"

#include "dex_window/dex_ids.h"
#include "dex_window/dex_window_state.h"
#include "duvi/tw_skinwindow.h"

#include <algorithm>
#include <cstdint>

namespace {

// Signed scroll amounts from a user's keys, kept inside int whatever came in.
int clamp_to_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// The other calls here reach the controls through this one, and the numeric getters cut its
// tw_result to int.
tw_result dex_controls::send(const char* to, int msg, int a, int x, int y, void* ptr) const {
    return m_window.array2control(to, msg, a, x, y, ptr);
}

void dex_controls::set_caption(const char* id, const std::string& text) const {
    // The controls copy the text; none writes through the pointer.
    send(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
}

void dex_controls::hint(const std::string& text) const {
    set_caption(dex_ids::status_bar, text.substr(0, dex_window_state::answer_limit));
}

void dex_controls::show(const char* id, bool shown) const { send(id, shown ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE); }

void dex_controls::redraw(const char* id) const { send(id, NOTIFY_TYPE_REDRAW); }

int dex_controls::value(const char* id) const { return static_cast<int>(send(id, NOTIFY_TYPE_GETVAL)); }

void dex_controls::set_value(const char* id, int v) const { send(id, NOTIFY_TYPE_SETVAL, v); }

int dex_controls::x_of(const char* id) const { return static_cast<int>(send(id, NOTIFY_TYPE_GETX)); }

int dex_controls::y_of(const char* id) const { return static_cast<int>(send(id, NOTIFY_TYPE_GETY)); }

int dex_controls::width_of(const char* id) const { return static_cast<int>(send(id, NOTIFY_TYPE_GETW)); }

int dex_controls::visible_rows(const char* list) const {
    return static_cast<int>(send(list, NOTIFY_TYPE_GETVISIBLE));
}

// The bar's value is the first visible row. With 10 rows visible from row 20, rows 20 to 29 leave
// the bar alone, row 5 scrolls to 5, and row 35 scrolls to 26, which makes it the last visible
// row.
void dex_controls::scroll_into_view(const char* list, const char* bar, int row) const {
    const int top = value(bar);
    // Held at 0 or more: with -1, a row already at the top would count as below the view and be
    // scrolled past.
    const int v = std::max(0, visible_rows(list) - 1);
    if (row < top)
        set_scroll(bar, row);
    else if (row > top + v)
        set_scroll(bar, row - v);
}

// The upper bound is applied last, so an empty list gives -1, meaning no row, whatever came in.
// With 10 rows, 12 becomes 9 and -5 becomes 0.
int dex_controls::clamp_row(int row, int count) { return std::min(std::max(row, 0), count - 1); }

void dex_controls::clamp_and_scroll(const char* list, const char* bar, int& row, int count) const {
    row = clamp_row(row, count);
    if (row >= 0)
        scroll_into_view(list, bar, row);
}

// The new row may lie outside the list, such as -1 after Up on row 0, so it must be clamped before
// use, as clamp_row does. False means the key is not a navigation key and row is unchanged.
bool dex_controls::step_selection(int key, const char* list, const char* bar, int count, long long& row) const {
    switch (key) {
    case TW_VK_UP:
        // With nothing selected, Up lands on the last row: count, then one less.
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
        // A page is one row less than the view, so one row stays in sight. Bar and selection move
        // by the same step.
        const int v = visible_rows(list) - 1;
        const int step = key == TW_VK_PRIOR ? -v : v;
        set_scroll(bar, clamp_to_int(static_cast<long long>(value(bar)) + step));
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
