// The skin's multi-column list: a caption row over text rows 16 pixels high. It keeps no
// data: captions, cells, the selected row and its highlighted characters are asked of the
// owner through the control array every time the list is drawn.
//
// Mouse handling, as the toolkit delivers a press (down, drag start, drag steps, drag end,
// click):
//
//   where the press starts          | drag start       | drag steps              | drag end
//   --------------------------------+------------------+-------------------------+----------------
//   a row                           | (not taken)      | SETSELECTED(row) each   | -
//   inside caption i (i > 0)        | moving i         | move_target follows x   | column i moves
//   within 4 px of caption i's edge | sizing i         | width follows x, RESIZE | -
//   past the last caption           | sizing the last  | as above                | -
//   caption 0 (inside or its edge)  | nothing          | -                       | -
//
// A click (release in place) on a caption then sends CAPTIONCLICK with 0 (left) or 1 (right).
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"

#include <cstdint>
#include <string>
#include <vector>

class tw_label;

struct listview_column {
    int width = 50;
    std::int8_t align = 0;  // 0 left, 1 centred, 2 right (the cells; captions are centred)
    std::string caption;    // the caption last obtained, shown when the owner gives none
    int id = 0;             // the owner's identifier of the column
    bool visible = true;    // hidden columns keep their place and settings
};

inline constexpr int listview_row_h = 16;
inline constexpr int listview_column_gap = 4;
// Room kept between a cell's text and the column's edges, on both sides, so that a
// right-aligned number and the next column's text, or a long name and the divider, never touch.
inline constexpr int listview_cell_padding = 2;
// The cursor shown over a caption edge and while a column is sized.
inline constexpr int listview_sizing_cursor = 6;
inline constexpr tw_color listview_selection_colour{0, 0, 100};
inline constexpr tw_color listview_selected_text_colour{255, 255, 255};
inline constexpr tw_color listview_hilite_colour{0, 255, 0};

class listview : public tw_interactive, public control {
public:
    // The separator picture (`spacing` x `header_h`, one palette index per pixel) is part
    // `sep_part` of UI file `sep_file`, with the palette (`sep_pal_file`, `sep_pal_part`).
    listview(int header_h, int spacing, int sep_file, int sep_part, int sep_pal_file, int sep_pal_part);
    ~listview() override;

    bool on_lclick(int x, int y) override;
    bool on_rclick(int x, int y) override;
    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // Answers 1 and keeps messages from the search label.
    tw_result message(int code, void* data) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    // A click on the caption row: CAPTIONCLICK for the caption under x.
    virtual bool on_caption_click(int x, int y, int button);

    // Sends RESIZEHBAR with the virtual width minus the own width.
    void announce_width();
    // 16 + the sum over the visible columns of spacing + width.
    int virtual_width() const;
    // The list row under a point below the caption row.
    int row_at(int y) const;
    // Rows that fit completely.
    int visible_rows() const;

    // [SECTION] State, for the owner's tests and the demo
    const std::vector<listview_column>& columns() const { return m_columns; }
    int header_h() const { return m_header_h; }
    int spacing() const { return m_spacing; }
    int first_row() const { return m_first_row; }
    int x_offset() const { return m_x_offset; }
    bool moving() const { return m_moving; }
    bool sizing() const { return m_sizing; }
    int drag_index() const { return m_drag_index; }
    int move_target() const { return m_move_target; }
    tw_label* search_label() const { return m_search_label; }

private:
    bool ask_text(int msg, int a, int x, int y, std::string& text);
    void draw_separator(bitmap& target, tw_rect clip, int sx, int sy);
    void invert_marker(bitmap& target, tw_rect clip, int sx, int sy);
    void invalidate_all();
    void invalidate_captions();
    int last_visible_index() const;

    int m_header_h;
    int m_spacing;
    int m_sep_file;
    int m_sep_part;
    int m_sep_pal_file;
    int m_sep_pal_part;
    int m_first_row = 0;
    bool m_moving = false;
    bool m_sizing = false;
    int m_drag_index = 0;
    int m_drag_left = 0;
    int m_drag_offset = 0;
    // Sizing: the column's width when the sizing began, given back when it is cancelled.
    int m_drag_width = 0;
    int m_move_target = 0;
    int m_x_offset = 0;
    std::vector<listview_column> m_columns;
    tw_label* m_search_label = nullptr;  // owned through the children
};
