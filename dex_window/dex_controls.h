// Typed calls over a skinned window's id bus (`array2control`): the Pokédex window and each of
// its parts talk to their controls through these rather than through bare messages with their
// unused arguments, so that a call says what it does ("show this", "scroll that row into view").
#pragma once

#include "duvi/tw_messages.h"

#include <string>

class tw_skinwindow;

class dex_controls {
public:
    explicit dex_controls(tw_skinwindow& window) : m_window(window) {}

    tw_result send(const char* to, int msg, int a = 0, int x = 0, int y = 0, void* ptr = nullptr) const;

    void set_caption(const char* id, const std::string& text) const;
    // The status bar's text, cut to what the lists' answer buffer holds.
    void hint(const std::string& text) const;
    void show(const char* id, bool shown) const;
    void redraw(const char* id) const;
    int value(const char* id) const;
    // A gauge's or a key's value.
    void set_value(const char* id, int v) const;
    // A scrollbar's position (its first row or pixel in view).
    void set_scroll(const char* bar, int v) const { set_value(bar, v); }
    int x_of(const char* id) const;
    int y_of(const char* id) const;
    int width_of(const char* id) const;
    // Rows of `list` in view.
    int visible_rows(const char* list) const;

    // Scrolls `list` (through its vertical scrollbar `bar`) so that `row` is in view.
    void scroll_into_view(const char* list, const char* bar, int row) const;
    // `row` kept within `count` rows (-1 when there are none).
    static int clamp_row(int row, int count);
    // Keeps `row` within the list's `count` rows and in view.
    void clamp_and_scroll(const char* list, const char* bar, int& row, int count) const;
    // The selection after a navigation key on `list` with `count` rows; PageUp and PageDown
    // scroll the list by a page too. False for keys that do not move a selection.
    bool step_selection(int key, const char* list, const char* bar, int count, long long& row) const;

protected:
    tw_skinwindow& m_window;  // the parent of the controls and the array of their ids
};
