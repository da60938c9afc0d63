// The list view: notifications from the owner, the questions asked while drawing, and the
// mouse handling of rows and captions.
#include "ovui/listview.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "ovui/int_clamp.h"
#include "ovui/list_text.h"
#include "ovui/move_if_changed.h"
#include "ovui/tw_label.h"

#include <algorithm>

namespace {

// Width given to a column that the owner adds with width 0.
constexpr int default_column_width = 50;
constexpr int search_label_style = LABEL_MULTILINE | LABEL_CENTRE;
constexpr int caption_text_y = 4;
// Hit tests of the caption row measure from 2 pixels right of where drawing does; a caption
// edge is "near" within 4 pixels on either side.
constexpr int hit_origin = 2;
constexpr int edge_reach = 4;

// An answer is a text only when it is none of the answers that mean "nothing".
bool is_text_answer(tw_result answer) { return answer != 0 && answer != -1 && answer != -2 && answer != -3; }

// Halves the distance to white, so 0 becomes 128, 200 becomes 228 and 255 stays 255.
std::uint8_t lighten(std::uint8_t c) { return static_cast<std::uint8_t>(255 - (255 - c) / 2); }

}  // namespace

// The four sep numbers are only stored here; draw_separator looks the picture and its palette up
// by them each time it draws.
listview::listview(int header_h, int spacing, int sep_file, int sep_part, int sep_pal_file, int sep_pal_part)
    : m_header_h(header_h),
      m_spacing(spacing),
      m_sep_file(sep_file),
      m_sep_part(sep_part),
      m_sep_pal_file(sep_pal_file),
      m_sep_pal_part(sep_pal_part) {
    // Column 0 is the number column: 22 wide, right-aligned, id 0. The drag code tests for index 0
    // so that this column is not picked up, nor displaced by another one.
    m_columns.push_back({22, 2, "#", 0, true});
    // The label starts hidden, and NOTIFY_TYPE_SETTEXT shows it. Its ownership passes to adopt(),
    // so m_search_label is just a borrowed pointer for later calls.
    auto search_label = std::make_unique<tw_label>("", search_label_style);
    search_label->show(false);
    m_search_label = &adopt(std::move(search_label));
    announce_width();
}

listview::~listview() = default;

// Adds the spacing and width of each visible column to a fixed 16. With a spacing of 4 and visible
// columns of 22 and 50, that is 16 + 26 + 54 = 96. The sum is 64-bit, so extreme widths saturate
// on return instead of overflowing.
int listview::virtual_width() const {
    std::int64_t w = 16;
    for (const listview_column& c : m_columns)
        if (c.visible)
            w += std::int64_t{m_spacing} + c.width;
    return clamp_to_int(w);
}

// Sends the owner how far the columns reach beyond the view, which is negative when they fit: a
// virtual width of 340 gives 40 in a view 300 wide and -60 in one 400 wide. Anything that changes
// a width or a column's visibility has to call this.
void listview::announce_width() {
    control2array(NOTIFY_TYPE_RESIZEHBAR, clamp_to_int(std::int64_t{virtual_width()} - m_rect.w), 0, 0, nullptr);
}

// Turns a y inside the control into an absolute row number; rows start 2 pixels below the caption
// row. The view doesn't know how many rows the owner has, so the result can lie past the last one
// and the owner has to check it.
int listview::row_at(int y) const {
    return clamp_to_int((std::int64_t{y} - m_header_h - 2) / listview_row_h + m_first_row);
}

// Counts whole rows only. draw() runs one row further to paint the row that is cut off at the
// bottom.
int listview::visible_rows() const { return (m_rect.h - m_header_h) / listview_row_h; }

// Returns a position in m_columns, or -1 when each column is hidden. Trailing hidden columns make
// it differ from the last position.
int listview::last_visible_index() const {
    for (int i = static_cast<int>(m_columns.size()) - 1; i >= 0; --i)
        if (m_columns[static_cast<std::size_t>(i)].visible)
            return i;
    return -1;
}

void listview::invalidate_all() { invalidate({0, 0, m_rect.w, m_rect.h}); }

void listview::invalidate_captions() { invalidate({0, 0, m_rect.w, m_header_h}); }

// [SECTION] Notifications from the owner

tw_result listview::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_SETVAL:
        m_first_row = a;
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_REDRAW:
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_SETCAPTION: {
        // Here x is a position in m_columns and `a` the new id, while the add, delete and query
        // messages find a column by its id. Positions shift when the user drags a column to
        // another place.
        if (x < 0 || x >= static_cast<int>(m_columns.size()))
            return -4;
        listview_column& c = m_columns[static_cast<std::size_t>(x)];
        // A placeholder until draw() asks the owner for the real caption.
        c.caption = "->?";
        c.id = a;
        c.align = static_cast<std::int8_t>(y & 0xFF);
        invalidate_all();
        return 0;
    }
    case NOTIFY_TYPE_GETVISIBLE:
        return visible_rows();
    case NOTIFY_TYPE_ADDCAPTION: {
        // A known id is just shown again with its old width, alignment and position, and x and y
        // are ignored. Only an unknown id appends a column.
        auto found = std::find_if(m_columns.begin(), m_columns.end(), [a](const listview_column& c) { return c.id == a; });
        if (found != m_columns.end())
            found->visible = true;
        else
            m_columns.push_back({x != 0 ? x : default_column_width, static_cast<std::int8_t>(y & 0xFF), "?", a, true});
        announce_width();
        invalidate_all();
        return 0;
    }
    case NOTIFY_TYPE_DELCAPTION: {
        // The column is hidden, not erased, so a later NOTIFY_TYPE_ADDCAPTION with the same id
        // brings it back as the user left it.
        auto found = std::find_if(m_columns.begin(), m_columns.end(), [a](const listview_column& c) { return c.id == a; });
        if (found != m_columns.end()) {
            found->visible = false;
            announce_width();
            invalidate_all();
        }
        return 0;
    }
    case NOTIFY_TYPE_CAPTIONISON:
        return std::any_of(m_columns.begin(), m_columns.end(),
                           [a](const listview_column& c) { return c.visible && c.id == a; })
                   ? 1
                   : 0;
    case NOTIFY_TYPE_SETTEXT: {
        // ptr is a zero-terminated text; null or an empty text hides the label.
        const char* text = static_cast<const char*>(ptr);
        if (text && *text) {
            m_search_label->show(true);
            m_search_label->on_notify(NOTIFY_TYPE_SETCAPTION, 0, 0, 0, ptr);
        } else {
            m_search_label->show(false);
        }
        return 0;
    }
    case NOTIFY_TYPE_GETVIRTUALW:
        return virtual_width();
    case NOTIFY_TYPE_SETXOFFSET:
        // Subtracted from x positions in drawing and hit tests, so a larger offset moves the
        // columns left.
        m_x_offset = a;
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_GETW:
        return m_rect.w;
    default:
        return -3;
    }
}

tw_result listview::message(int, void*) { return 1; }

// [SECTION] Mouse

bool listview::on_lclick(int x, int y) { return on_caption_click(x, y, 0); }

bool listview::on_rclick(int x, int y) {
    // Rows count from more than 2 pixels below the caption row. A click in the strip between goes
    // on to on_caption_click, which refuses it.
    if (y > m_header_h + 2) {
        control2array(NOTIFY_TYPE_ROWMENU, row_at(y), x, y, nullptr);
        return true;
    }
    return on_caption_click(x, y, 1);
}

bool listview::on_mousemove(int, int, int x, int y) {
    // The owner hears of each move, also during a drag, with row -1 while the pointer is over the
    // captions. Its answer decides the return value only below the captions or during a drag.
    const tw_result r = control2array(NOTIFY_TYPE_MOUSEMOVE, y > m_header_h ? row_at(y) : -1, x, y, nullptr);
    if (y > m_header_h || m_sizing || m_moving)
        return r == 1;
    // Over a caption edge that can be dragged, the sizing cursor shows for this move.
    std::int64_t e = hit_origin - m_x_offset;
    const int count = static_cast<int>(m_columns.size());
    for (int i = 0; i < count; ++i) {
        const listview_column& c = m_columns[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        // First e is the end of the caption's body, then the end of its edge zone. With offset 0
        // and column 0 being 22 wide, e starts at 2: x up to 20 is the body, 21 to 28 is the edge,
        // and the next caption is measured from 28. on_ldragstart walks the captions with the same
        // steps, so keep the two in line.
        e += std::int64_t{c.width} - edge_reach;
        if (x <= e)
            break;
        e += 2 * edge_reach;
        if (x <= e) {
            const bool followed = std::any_of(m_columns.begin() + i + 1, m_columns.end(),
                                              [](const listview_column& next) { return next.visible; });
            // No sizing cursor for column 0, nor for the last visible column, which draw()
            // stretches to the right edge.
            if (i != 0 && followed)
                request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(listview_sizing_cursor)));
            break;
        }
    }
    return true;
}

// Decides what the drag will do: a caption's body starts a move, its edge starts sizing. Column 0
// takes the drag but sets neither flag. on_ldrag, on_ldragend and on_ldragcancel work from the
// flags and m_drag_ values left here.
bool listview::on_ldragstart(int, int, int x, int y) {
    m_moving = m_sizing = false;
    if (y >= m_header_h || m_columns.empty())
        return false;
    // Converted to triwindow* before the type is lost in the void pointer, because the address of
    // a base part can differ from that of the whole object.
    request(TWR_TAKELDRAG, static_cast<triwindow*>(this));
    std::int64_t e = hit_origin - m_x_offset;
    std::int64_t last_left = e;
    const int count = static_cast<int>(m_columns.size());
    for (int i = 0; i < count; ++i) {
        const listview_column& c = m_columns[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        const std::int64_t left = e;
        last_left = left;
        e += std::int64_t{c.width} - edge_reach;
        if (x <= e) {
            if (i != 0) {
                m_moving = true;
                m_drag_index = i;
                m_move_target = i;
            }
            return true;
        }
        e += 2 * edge_reach;
        if (x <= e) {
            if (i != 0) {
                m_sizing = true;
                m_drag_index = i;
                m_drag_left = static_cast<int>(left);
                // The distance from the pointer to the true edge, so that the width doesn't jump
                // when the drag begins. For a column at left 28 and 50 wide, e is 82 here; a press
                // at x 76 gives 82 - 76 - 4 = 2, and on_ldrag computes 2 - 28 + 76 = 50.
                m_drag_offset = static_cast<int>(e - x - edge_reach);
                // Kept so that on_ldragcancel can put the width back.
                m_drag_width = c.width;
            }
            return true;
        }
    }
    // Past every caption: the last column is sized from its left edge.
    m_sizing = true;
    m_drag_index = count - 1;
    m_drag_left = static_cast<int>(last_left);
    // With no offset the edge goes straight to the pointer: left 28 and x 200 give a width of 172.
    m_drag_offset = 0;
    m_drag_width = m_columns.back().width;
    return true;
}

bool listview::on_ldrag(int, int, int x, int y) {
    if (m_moving) {
        std::int64_t e = -m_x_offset;
        const int count = static_cast<int>(m_columns.size());
        // The target when the pointer is right of all the columns.
        m_move_target = count - 1;
        for (int i = 0; i < count; ++i) {
            const listview_column& c = m_columns[static_cast<std::size_t>(i)];
            if (!c.visible)
                continue;
            e += std::int64_t{m_spacing} + c.width;
            // Column 0 is never the target; a pointer over it falls through to the next visible
            // column.
            if (i != 0 && x <= e) {
                m_move_target = i;
                break;
            }
        }
        invalidate_captions();
        return true;
    }
    if (m_sizing) {
        request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(listview_sizing_cursor)));
        const std::int64_t w = std::int64_t{m_drag_offset} - m_drag_left + x;
        DUVI_TRACE("--OVUI [listview]: Sizing header #%d to size %d.\n", m_drag_index, clamp_to_int(w));
        // A width of 0 or less is ignored and the last positive one stays, so a column can't be
        // dragged down to nothing.
        if (w > 0 && m_drag_index >= 0 && m_drag_index < static_cast<int>(m_columns.size())) {
            m_columns[static_cast<std::size_t>(m_drag_index)].width = clamp_to_int(w);
            announce_width();
            invalidate_all();
        }
        return true;
    }
    // With neither flag set, the drag selects rows: the row under the pointer is sent at each
    // step, even if it is the same as before.
    if (y - m_header_h - 2 > 0)
        control2array(NOTIFY_TYPE_SETSELECTED, row_at(y), 0, 0, nullptr);
    return true;
}

bool listview::on_ldragend(int, int, int, int) {
    const int count = static_cast<int>(m_columns.size());
    if (m_moving && m_move_target != m_drag_index && m_drag_index >= 0 && m_drag_index < count &&
        m_move_target >= 0 && m_move_target < count) {
        // The target is the column's final position, so it needs no correction after the erase. In
        // #, A, B, C, moving A from 1 to 3 gives #, B, C, A, and moving C from 3 to 1 gives #, C,
        // A, B.
        listview_column moved = std::move(m_columns[static_cast<std::size_t>(m_drag_index)]);
        m_columns.erase(m_columns.begin() + m_drag_index);
        m_columns.insert(m_columns.begin() + m_move_target, std::move(moved));
        invalidate_all();
    }
    m_moving = m_sizing = false;
    return true;
}

// Sizing has already changed the width step by step, so it must be put back. A move changes the
// order only in on_ldragend, so here just its marker has to go.
bool listview::on_ldragcancel(int, int) {
    if (m_sizing) {
        if (m_drag_index >= 0 && m_drag_index < static_cast<int>(m_columns.size()) && m_drag_width > 0)
            m_columns[static_cast<std::size_t>(m_drag_index)].width = m_drag_width;
        announce_width();
        invalidate_all();
    }
    if (m_moving)
        invalidate_captions();
    m_moving = m_sizing = false;
    return true;
}

bool listview::on_caption_click(int x, int y, int button) {
    // Clicks are refused while a caption is being sized or moved, so a drag doesn't count as a
    // caption click as well.
    if (y > m_header_h || m_sizing || m_moving)
        return false;
    std::int64_t e = -m_x_offset;
    for (const listview_column& c : m_columns) {
        if (!c.visible)
            continue;
        e += c.width;
        if (x <= e) {
            control2array(NOTIFY_TYPE_CAPTIONCLICK, c.id, button, 0, nullptr);
            return true;
        }
        e += listview_column_gap;
        if (x <= e)
            return true;  // on the gap between two captions
    }
    // Right of all captions the click still goes to the owner with the last visible column's id,
    // or column 0's when all are hidden, but the return value is false.
    const int last = last_visible_index();
    const int id = last >= 0 ? m_columns[static_cast<std::size_t>(last)].id : (m_columns.empty() ? 0 : m_columns[0].id);
    control2array(NOTIFY_TYPE_CAPTIONCLICK, id, button, 0, nullptr);
    return false;
}

// [SECTION] Drawing

bool listview::ask_text(int msg, int a, int x, int y, std::string& text) {
    // The owner answers with the address of a zero-terminated text carried in the integer result.
    // It is copied at once; when there is no text, `text` keeps its former content, so callers
    // must check the return value.
    const tw_result answer = control2array(msg, a, x, y, nullptr);
    if (!is_text_answer(answer))
        return false;
    text = reinterpret_cast<const char*>(answer);
    return true;
}

namespace {

// A cell's text keeps the padding's room from the column's edges where the column has room for
// both; a text that needs the padding too (three digits in a narrow number column) gets the
// whole column, as it would without padding, rather than being cut. `measured` is the text
// whose width decides (the whole cell text for its highlighted lead).
void draw_cell_text(bitmap& target, tw_rect clip, int x, int y, int w, int align, std::string_view text,
                    tw_color colour, std::string_view measured = {}) {
    const font_set* font = font_get(0);
    const int needed = font ? list_text_width(*font, measured.empty() ? text : measured) : 0;
    // With a padding of 3, a column 22 wide pads texts up to 16 wide; a text of 17 gets all 22.
    if (std::int64_t{needed} + 2 * listview_cell_padding <= w) {
        x += listview_cell_padding;
        w -= 2 * listview_cell_padding;
    }
    draw_list_text(target, clip, x, y, w, align, text, colour);
}

}  // namespace

void listview::draw_separator(bitmap& target, tw_rect clip, int sx, int sy) {
    const tw_rect area = tw_intersect(clip, {0, 0, target.width(), target.height()});
    if (tw_rect_empty(area))
        return;
    const std::int64_t cx0 = area.x, cx1 = std::int64_t{area.x} + area.w;
    const std::int64_t cy0 = area.y, cy1 = std::int64_t{area.y} + area.h;
    const std::string* picture = ui_data_part(m_sep_file, m_sep_part);
    if (picture && picture != bad_part_data() && m_spacing > 0 && m_header_h > 0) {
        const std::uint32_t* pal = palette_get(m_sep_pal_file, m_sep_pal_part);
        for (int py = 0; py < m_header_h; ++py)
            for (int px = 0; px < m_spacing; ++px) {
                // The picture holds one palette index per pixel in rows of m_spacing: with a
                // spacing of 4, px 1 in row 2 is byte 9. Where the picture is too short, the
                // target is left as it is.
                const std::int64_t i = std::int64_t{m_spacing} * py + px;
                const std::int64_t x = std::int64_t{sx} + px, y = std::int64_t{sy} + py;
                if (i >= static_cast<std::int64_t>(picture->size()) || x < cx0 || x >= cx1 || y < cy0 || y >= cy1)
                    continue;
                target.setpixel(static_cast<int>(x), static_cast<int>(y),
                                pal[static_cast<unsigned char>((*picture)[static_cast<std::size_t>(i)])]);
            }
    }
    if (m_search_label && m_search_label->visible())
        return;
    // The gap between two columns of rows is lightened, like a faint rule.
    const std::int64_t x0 = std::max<std::int64_t>(std::int64_t{sx} + 1, cx0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{sx} + m_spacing - 1, cx1);
    const std::int64_t y0 = std::max<std::int64_t>(std::int64_t{sy} + m_header_h, cy0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{sy} + m_rect.h, cy1);
    for (std::int64_t x = x0; x < x1; ++x)
        for (std::int64_t y = y0; y < y1; ++y) {
            const tw_color c = tw_color_of_pixel(target.pixel(static_cast<int>(x), static_cast<int>(y)));
            target.setpixel(static_cast<int>(x), static_cast<int>(y), tw_pixel({lighten(c.r), lighten(c.g), lighten(c.b)}));
        }
}

void listview::invert_marker(bitmap& target, tw_rect clip, int sx, int sy) {
    const tw_rect area = tw_intersect(tw_intersect(clip, {0, 0, target.width(), target.height()}),
                                      {sx, sy, m_spacing, m_header_h});
    // Inverts the three colour bytes and keeps the top byte 0, as pixel values are 0x00RRGGBB. A
    // second pass would restore the old picture.
    for (int x = area.x; x < area.x + area.w; ++x)
        for (int y = area.y; y < area.y + area.h; ++y)
            target.setpixel(x, y, ~target.pixel(x, y) & 0x00FFFFFFu);
}

void listview::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible || !target)
        return;
    if (m_search_label->visible()) {
        move_if_changed(m_search_label, {8, m_header_h + 4, m_rect.w - 16, m_rect.h - 8});
    }
    const int rows = visible_rows();
    const std::int64_t selected = clamp_to_int(control2array(NOTIFY_TYPE_GETSELECTED, 0, 0, 0, nullptr));
    // The selection relative to the first row shown. With first row 10 and 20 whole rows, row 30
    // gives 20, the cut-off row, and is still marked; row 31 becomes -1. A selection above the
    // view is negative already, and no negative value matches a row below.
    int sel = clamp_to_int(selected - m_first_row);
    if (sel > rows)
        sel = -1;
    if (sel >= 0) {
        const tw_rect bar = tw_intersect(
            tw_intersect({ox, oy + m_header_h + 2 + listview_row_h * sel, m_rect.w, listview_row_h}, clip),
            {0, 0, target->width(), target->height()});
        if (!tw_rect_empty(bar))
            target->setrect(bar.x, bar.y, bar.w, bar.h, listview_selection_colour);
    }

    const int last_visible = last_visible_index();
    const int last_index = static_cast<int>(m_columns.size()) - 1;
    std::string text;
    std::int64_t x = -m_x_offset;
    for (int i = 0; i <= last_index; ++i) {
        listview_column& c = m_columns[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        std::int64_t w = c.width;
        if (i == last_visible) {
            // The last visible column is widened to the view's right edge, or 4 pixels short of it
            // if right-aligned. In a view 300 wide, a column at 200 of width 50 is drawn 100 or 96
            // wide. Only the drawn width changes, not the stored one.
            const std::int64_t end = m_rect.w - (c.align == LIST_ALIGN_RIGHT ? 4 : 0);
            if (x + w < end)
                w = end - x;
        }
        const int bx = clamp_to_int(ox + x), bw = clamp_to_int(w);
        // Asked anew at each drawing; without a text answer the caption from before stays.
        if (ask_text(NOTIFY_TYPE_GETCAPTION, i, c.id, 0, text))
            c.caption = text;
        draw_list_text(*target, clip, bx, oy + caption_text_y, bw, LIST_ALIGN_CENTRE, c.caption, list_default_text_colour);
        for (int r = 0; r <= rows; ++r) {
            const int row = clamp_to_int(std::int64_t{m_first_row} + r);
            if (!ask_text(NOTIFY_TYPE_GETITEM, i, c.id, row, text))
                continue;
            const int ty = oy + m_header_h + 2 + listview_row_h * r;
            if (r != sel) {
                draw_cell_text(*target, clip, bx, ty, bw, c.align, text, list_default_text_colour);
                continue;
            }
            draw_cell_text(*target, clip, bx, ty, bw, c.align, text, listview_selected_text_colour);
            // The answer is how many leading bytes of the text to highlight; 0 or less means none.
            const tw_result n = control2array(NOTIFY_TYPE_GETHILITED, i, i, row, nullptr);
            if (n > 0) {
                // A count past the text's end pads it with code 0. Padding that lies past the
                // visible part of the box cannot show, so it is never made: a mad count from
                // the owner costs at most a clip's width of glyphs.
                const std::int64_t room = std::max(0, std::min(bw, clip.w));
                // With a text of 5 bytes and room for 40, an answer of 3 stays 3 and one of 1000
                // becomes 45.
                const std::size_t count = static_cast<std::size_t>(
                    std::min<std::int64_t>(n, static_cast<std::int64_t>(text.size()) + room));
                std::string lead = text.substr(0, count);
                lead.resize(count, '\0');
                // Drawn over the full text. Passing `text` as the measured one gives both the same
                // choice about padding; judged by its own width, the shorter lead could be padded
                // where the full text was not.
                draw_cell_text(*target, clip, bx, ty, bw, c.align, lead, listview_hilite_colour, text);
            }
        }
        const int sx = clamp_to_int(ox + x + w);
        if (i != last_index)
            draw_separator(*target, clip, sx, oy);
        // The marker inverts the separator on the left of the target column, which is the one
        // drawn after column i.
        if (m_moving && m_move_target == i + 1)
            invert_marker(*target, clip, sx, oy);
        x += w + listview_column_gap;
    }
    // Comes last so that the search label lies on top of the rows.
    tw_container::draw(target, clip, ox, oy);
}
