// Building, placing and driving popup menus.
#include "ovui/tw_popupmenu.h"

#include "duvi/controlarray.h"
#include "duvi/duvi_log.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/tw_region.h"
#include "duvi/tw_system.h"
#include "ovui/menu_frame.h"
#include "ovui/tw_label.h"

#include <algorithm>

namespace {

// Builds a popup menu from item records and turns pointer events into notifications for an owner.
// The constructor copies the items, measures them, fills five stacked layers and places the hidden
// window; open_menu then attaches and shows it. Pointer moves pick a row, move the highlight bar
// and start a timer that opens submenus, while a press and release on the same row reports a
// choice. Parent and submenu point at each other, and a list of live menus lets Escape find the
// innermost one. An owner may destroy the menu inside a notification, so code that goes on
// afterwards checks a weak reference first.
constexpr tw_color white{255, 255, 255};
constexpr tw_color black{0, 0, 0};
constexpr int menu_corner_round = 20;
constexpr int chosen_corner_round = 4;
constexpr int icon_size = 12;
constexpr int icon_inset = 2;
constexpr int submenu_x_overlap = 16;
constexpr int submenu_y_offset = 4;
constexpr int label_y = 1;

// A row of a menu: the item's labels, and which item it shows.
class menu_row : public tw_container {
public:
    // The index is the position in m_items, so a row found under the pointer leads straight back
    // to its record, even when several items share an id.
    menu_row(int item_id, int index) : m_item_id(item_id), m_index(index) { set_id("{mr}"); }
    int item_id() const { return m_item_id; }
    int index() const { return m_index; }

private:
    int m_item_id;
    int m_index;
};

tw_color ramp_colour(int entry) { return tw_color_of_pixel(palette_get(0, menu_ramp)[entry]); }

// The message carries the address of this function's own parameter, so a row has to take the
// colour before the call returns.
void set_text_colour(triwindow* row, tw_color colour) { row->message(TWM_SETCOLOR, &colour); }

// Strictly inside: the row's border pixels belong to no row (rows overlap by one line).
bool strictly_inside(const tw_rect& r, int x, int y) {
    return x > r.x && x < r.x + r.w - 1 && y > r.y && y < r.y + r.h - 1;
}

// The menu's address serves as timer id because it is unique among live menus, so a menu and its
// open submenu never share one.
std::uintptr_t timer_id_of(const tw_popupmenu* menu) { return reinterpret_cast<std::uintptr_t>(menu); }

// Every live menu, in the order they opened: a submenu opens after the menu that holds it, so
// the last one is the innermost, the one Escape closes first.
std::vector<tw_popupmenu*>& open_menus() {
    static std::vector<tw_popupmenu*> menus;
    return menus;
}

}  // namespace

// The order matters: items are copied and measured before the window gets its size, and the rows
// need both the layers and the layout. The menu stays hidden; open_menu shows it.
tw_popupmenu::tw_popupmenu(const menu_items& items, std::uint32_t menu_flags, int tag, tw_toplevel* owner_window,
                           int x, int y)
    : m_tag(tag), m_menu_flags(menu_flags), m_items(items) {
    duvi_lifecycle("*tw_popupmenu");
    open_menus().push_back(this);
    for (menu_item& item : m_items)
        item.row = item.mark = nullptr;  // a copy of another menu's items points at its windows
    m_timer_hwnd = request(TWR_GETHWND, nullptr);
    if (owner_window)
        set_owner(owner_window);
    // Later layers lie over earlier ones, which puts the marks of layer 3 above the rows and the
    // frame pieces of layer 4 above everything else.
    for (tw_container*& layer : m_layers)
        layer = &add<tw_container>();
    m_layout = measure_menu(m_items, m_menu_flags, [](std::string_view text) { return text_width(text); });
    // The menu gets its size before anything is placed on it, so that the layers need no
    // anchors.
    tw_toplevel::move({m_rect.x, m_rect.y, m_layout.width, m_layout.height});
    for (tw_container* layer : m_layers)
        layer->move({0, 0, m_layout.width, m_layout.height});
    add_menu_background(*m_layers[0], m_layout.width, m_layout.height);
    add_menu_frame_under(*m_layers[0], m_layout, (m_menu_flags & MENU_TITLE) && !m_items.empty());
    build_rows();
    // The bar joins layer 0 after the background and the separators but stays below the row
    // layers, so a row's text is drawn on top of it. Its 1 x 1 rectangle is a placeholder until
    // on_mousemove gives it a row's place.
    m_bar = add_menu_picture(*m_layers[0], 4, menu_row_h - 1, menu_part_bar, -1, menu_ramp, {0, 0, 1, 1});
    m_bar->show(false);
    add_menu_frame_over(*m_layers[4], m_layout);
    place(x, y);
}

// The lifetime ends first, so weak references held by callers up the stack already see the menu as
// gone. The timer must stop because its callback holds a bare pointer to this menu, and the
// parent's pointer is cleared so that it cannot delete the same submenu again.
tw_popupmenu::~tw_popupmenu() {
    m_lifetime.end();
    duvi_lifecycle("~tw_popupmenu");
    stop_timer();
    close_submenu();
    if (m_parent_menu && m_parent_menu->m_submenu_open == this)
        m_parent_menu->m_submenu_open = nullptr;
    std::erase(open_menus(), this);
}

bool tw_popupmenu::close_innermost() {
    // Menus hidden after a choice wait for their owner and no longer count as open.
    const auto& menus = open_menus();
    // Searching from the back finds the menu opened last among those still visible.
    const auto shown = std::find_if(menus.rbegin(), menus.rend(), [](tw_popupmenu* m) { return m->visible(); });
    if (shown == menus.rend())
        return false;
    tw_popupmenu* innermost = *shown;
    // A submenu goes through its parent's close_submenu, which clears the parent's pointer before
    // deleting. A menu without such a parent is deleted directly.
    if (innermost->m_parent_menu && innermost->m_parent_menu->m_submenu_open == innermost)
        innermost->m_parent_menu->close_submenu();
    else
        delete innermost;  // its holder sees it gone through its token
    return true;
}

// Creates the windows for each item at the place measured for the same index. Separators get only
// a line in layer 0, and their row pointer stays null, which is how find_item passes over them.
void tw_popupmenu::build_rows() {
    const bool title = (m_menu_flags & MENU_TITLE) != 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        menu_item& item = m_items[i];
        const menu_place& place = m_layout.places[i];
        // A negative column means the layout gave this item no place, so nothing is built for it.
        if (place.column < 0)
            continue;
        const menu_column& column = m_layout.columns[static_cast<std::size_t>(place.column)];
        if (item.item_flags & MENU_ITEM_SEPARATOR) {
            add_menu_separator(*m_layers[0], column, place.y);
            continue;
        }
        const bool is_title = title && i == 0;
        const bool marked = menu_item_has_mark(item);
        const bool arrow = (item.item_flags & MENU_ITEM_SUBMENU) != 0;
        // row_at searches layer 1 alone. Putting the title and disabled items in layer 2 is
        // therefore what keeps them from being highlighted, pressed or chosen.
        tw_container& layer = (is_title || (item.item_flags & MENU_ITEM_DISABLED)) ? *m_layers[2] : *m_layers[1];
        auto* row = &layer.add<menu_row>(item.item_id, static_cast<int>(i));
        row->move({column.x, place.y, column.width + menu_slot_extra, menu_row_h});
        item.row = row;

        // A title is indented by a second margin and a marked item by the icon slot. The label's
        // width shrinks by the same amount, so its right edge stays at menu_margin + column.width;
        // the lower bound of 1 keeps a narrow column from giving a zero or negative width.
        const int text_x = (is_title ? 2 * menu_margin : menu_margin) + (marked ? menu_icon_slot : 0);
        row->add<tw_label>(std::string(menu_left_part(item.text)), 0)
            .move({text_x, label_y, std::max(1, menu_margin + column.width - text_x), 16});
        if (menu_has_right_part(item.text)) {
            // The right-hand text ends one icon slot earlier when the row has an arrow, so the two
            // do not overlap.
            row->add<tw_label>(std::string(menu_right_part(item.text)), LABEL_RIGHT)
                .move({menu_margin, label_y, std::max(1, column.width - (arrow ? menu_icon_slot : 0)), 16});
        }
        if (is_title)
            set_text_colour(row, ramp_colour(menu_title_entry));
        else if (item.item_flags & MENU_ITEM_DISABLED)
            set_text_colour(row, ramp_colour(menu_disabled_entry));

        // Icons sit in layer 3, not inside the row, so their coordinates are relative to the menu.
        // They start 3 pixels below the row's top: 2 of inset and 1 for the label offset.
        const int icon_y = place.y + icon_inset + label_y;
        if (marked) {
            const tw_rect box{column.x + menu_margin + icon_inset, icon_y, icon_size, icon_size};
            add_menu_picture(*m_layers[3], icon_size, icon_size, menu_part_mark_back, menu_part_mark_back_mask,
                             menu_ramp, box);
            // The mark is created even for an unchecked item and merely hidden, so show_mark can
            // switch it later without building anything. The box behind it stays visible in both
            // states.
            item.mark = add_menu_picture(*m_layers[3], icon_size, icon_size, menu_part_mark, menu_part_mark_mask,
                                         (item.item_flags & MENU_ITEM_RADIO) ? menu_radio_ramp : menu_check_ramp, box);
            item.mark->show((item.item_flags & MENU_ITEM_CHECKED) != 0);
        }
        if (arrow)
            add_menu_picture(*m_layers[3], icon_size, icon_size, menu_part_arrow, menu_part_arrow_mask, menu_ramp,
                             {column.x + menu_margin + column.width - icon_size - icon_inset, icon_y, icon_size,
                              icon_size});
    }
}

// Each axis takes the cursor's position separately when its argument is -1, so a literal
// coordinate of -1 cannot be asked for.
void tw_popupmenu::place(int x, int y) {
    int cx = 0, cy = 0;
    tw_cursor_position(cx, cy);
    if (x == -1)
        x = cx;
    if (y == -1)
        y = cy;
    const tw_rect work = tw_work_area();
    const int w = m_layout.width, h = m_layout.height;
    // The sums are done in 64 bits so that a coordinate near the int limit cannot wrap round and
    // pass the edge tests.
    const std::int64_t right = std::int64_t{work.x} + work.w, bottom = std::int64_t{work.y} + work.h;
    // Opens to the left of (or above) the point when it would pass the work area's edge and
    // there is room on the other side.
    if (std::int64_t{x} + w > right && std::int64_t{x} - w >= work.x)
        x -= w;
    if (std::int64_t{y} + h > bottom && std::int64_t{y} - h >= work.y)
        y -= h;
    // Pushes the menu back inside the work area: width 950 at x = 100 moves to 50. The left and
    // top limits are applied last, so a menu larger than the area keeps its top-left corner
    // visible.
    x = static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(x, right - w), work.x));
    y = static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(y, bottom - h), work.y));
    x = std::max(x, 0);
    y = std::max(y, 0);
    move({x, y, w, h});
    set_window_region(tw_region::rounded_rectangle(0, 0, w, h, menu_corner_round, menu_corner_round));
    set_title("[Menu]");
}

// [SECTION] The owner's operations

int tw_popupmenu::find_item(int item_id) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (const auto* row = dynamic_cast<const menu_row*>(m_items[i].row); row && row->item_id() == item_id)
            return static_cast<int>(i);
    return -1;
}

std::uint32_t tw_popupmenu::item_flags_at(int index) const {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return 0;
    return m_items[static_cast<std::size_t>(index)].item_flags;
}

// The flag changes even when the item has no mark window, so item_flags_at and the toggle in
// on_ldragend agree with the last call. An index out of range is ignored, which lets an owner pass
// on a failed find_item result.
void tw_popupmenu::show_mark(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    menu_item& item = m_items[static_cast<std::size_t>(index)];
    if (shown)
        item.item_flags |= MENU_ITEM_CHECKED;
    else
        item.item_flags &= ~static_cast<std::uint32_t>(MENU_ITEM_CHECKED);
    if (item.mark)
        item.mark->show(shown);
}

void tw_popupmenu::set_mark(int index) { show_mark(index, true); }

void tw_popupmenu::clear_mark(int index) { show_mark(index, false); }

// [SECTION] Pointer

triwindow* tw_popupmenu::row_at(int x, int y) const {
    const twlist& rows = m_layers[1]->children();
    for (int i = rows.size() - 1; i >= 0; --i)
        if (triwindow* row = rows.get(i); row && strictly_inside(row->rect(), x, y))
            return row;
    return nullptr;
}

int tw_popupmenu::item_at(int x, int y) const {
    const auto* row = dynamic_cast<const menu_row*>(row_at(x, y));
    return row ? row->index() : -1;
}

// Every move over an enabled row is reported, but the timer restarts only when the row changes;
// otherwise small movements within a row would keep postponing its submenu.
bool tw_popupmenu::on_mousemove(int, int, int x, int y) {
    auto* over = dynamic_cast<menu_row*>(row_at(x, y));
    if (over) {
        // Moves within the row leave the bar where it is, unpainted.
        const tw_rect bar = menu_bar_place(over->rect());
        if (m_bar->rect() != bar)
            m_bar->move(bar);
        m_bar->show(true);
    } else {
        m_bar->show(false);
    }
    const twlist& rows = m_layers[1]->children();
    // All enabled rows are recoloured, so the row just left turns black without having to be
    // remembered.
    for (int i = 0; i < rows.size(); ++i)
        if (triwindow* row = rows.get(i))
            set_text_colour(row, row == over ? white : black);
    if (over) {
        tw_weak<tw_popupmenu> self(this);
        control2array(NOTIFY_TYPE_MENU_MOUSEOVER, m_tag, over->item_id(), 0, this);
        // The owner may have destroyed the menu while handling the notification, and then no
        // member may be touched.
        if (!self)
            return true;
    }
    if (over != m_hover_row) {
        m_hover_row = over;
        m_hover_item = over ? over->index() : -1;
        start_timer();
    }
    return true;
}

// A press that hits no enabled row is left unhandled and starts no drag.
bool tw_popupmenu::on_ldragstart(int, int, int x, int y) {
    m_pressed_item = item_at(x, y);
    if (m_pressed_item < 0)
        return false;
    request(TWR_TAKELDRAG, static_cast<triwindow*>(this));
    return true;
}

bool tw_popupmenu::on_ldrag(int, int, int, int) { return m_pressed_item >= 0; }

bool tw_popupmenu::on_ldragcancel(int, int) { return m_pressed_item >= 0; }

bool tw_popupmenu::on_ldragend(int, int, int x, int y) {
    const int pressed = m_pressed_item;
    // Cleared before the owner is told, so the press is already over if the handler looks at this
    // menu or destroys it.
    m_pressed_item = -1;
    if (pressed < 0)
        return false;
    if (item_at(x, y) != pressed)
        return true;
    menu_item& item = m_items[static_cast<std::size_t>(pressed)];
    int became_checked = 0;
    // The flag and the mark change before the notification, so an owner reading item_flags_at sees
    // the new state. A plain item and a box just unchecked both report 0.
    if (item.item_flags & MENU_ITEM_CHECK) {
        const bool checked = !(item.item_flags & MENU_ITEM_CHECKED);
        show_mark(pressed, checked);
        became_checked = checked ? 1 : 0;
    }
    tw_weak<tw_popupmenu> self(this);
    control2array(NOTIFY_TYPE_MENU, m_tag, item.item_id, became_checked, this);
    // The owner usually destroys the menu while it handles the choice.
    if (self && !(m_menu_flags & MENU_STAYS_OPEN))
        close_after_choice(pressed);
    return true;
}

// Right-button events share m_pressed_item with the left ones, so both follow the same press and
// release rules.
bool tw_popupmenu::on_rdragstart(int x0, int y0, int x, int y) { return on_ldragstart(x0, y0, x, y); }
bool tw_popupmenu::on_rdrag(int x0, int y0, int x, int y) { return on_ldrag(x0, y0, x, y); }
bool tw_popupmenu::on_rdragend(int x0, int y0, int x, int y) { return on_ldragend(x0, y0, x, y); }
bool tw_popupmenu::on_rdragcancel(int x, int y) { return on_ldragcancel(x, y); }

// Shrinks the visible shape to the chosen row and repaints it before hiding the menu, its open
// submenu and every parent. Nothing is deleted here; the hidden menus remain until their owner
// destroys them.
void tw_popupmenu::close_after_choice(int index) {
    const triwindow* row = m_items[static_cast<std::size_t>(index)].row;
    if (row) {
        const tw_rect r = row->rect();
        set_window_region(
            tw_region::rounded_rectangle(r.x, r.y, r.x + r.w, r.y + r.h, chosen_corner_round, chosen_corner_round));
        invalidate({0, 0, m_rect.w, m_rect.h});
        update();
    }
    set_title("<Menu>");
    show(false);
    if (m_submenu_open)
        m_submenu_open->show(false);
    for (tw_popupmenu* p = m_parent_menu; p; p = p->m_parent_menu)
        p->show(false);
    // A timer still pending would otherwise open a submenu from a hidden menu.
    stop_timer();
}

tw_result tw_popupmenu::message(int code, void* data) {
    if (code == TWM_OTHERMOVE) {
        m_bar->show(false);
        // A white text on the bare background would vanish.
        if (m_hover_row)
            set_text_colour(m_hover_row, black);
        stop_timer();
        return 0;
    }
    return tw_menu::message(code, data);
}

// [SECTION] Hover timer and submenus

void tw_popupmenu::start_timer() {
    m_timer_running = tw_set_timer(m_timer_hwnd, timer_id_of(this), menu_hover_delay_ms, [this] { on_hover_timer(); });
}

void tw_popupmenu::stop_timer() {
    // The flag makes repeated calls harmless: the timer is killed only while it is marked as
    // running.
    if (m_timer_running)
        tw_kill_timer(m_timer_hwnd, timer_id_of(this));
    m_timer_running = false;
}

void tw_popupmenu::close_submenu() {
    // The pointer is cleared before the delete, so the submenu's destructor no longer finds itself
    // registered in this menu.
    tw_popupmenu* sub = m_submenu_open;
    m_submenu_open = nullptr;
    delete sub;
}

void tw_popupmenu::on_hover_timer() {
    // Stopping the timer first makes each start fire once. The old submenu closes even when the
    // pointer rests on no item.
    stop_timer();
    close_submenu();
    if (m_hover_item < 0 || m_hover_item >= static_cast<int>(m_items.size()))
        return;
    menu_item& item = m_items[static_cast<std::size_t>(m_hover_item)];
    if (!(item.item_flags & MENU_ITEM_SUBMENU))
        return;
    if (item.submenu.empty()) {
        tw_weak<tw_popupmenu> self(this);
        // The owner fills this menu's own copy of the list through the pointer, so entries added
        // once are kept and not requested again on the next hover.
        control2array(NOTIFY_TYPE_MENU_FILLSUBMENU, m_tag, item.item_id, 0, &item.submenu);
        if (!self)
            return;
    }
    // The item's id becomes the submenu's tag, which tells the owner which submenu a notification
    // comes from. A parent at x 100 with width 150 asks for x 234 (100 + 150 - 16), which place
    // may still move to fit the screen.
    tw_popupmenu* sub = open_menu(item.submenu, item.submenu_flags, item.item_id, array(), this,
                                  m_rect.x + m_rect.w - submenu_x_overlap, m_rect.y + submenu_y_offset);
    sub->m_parent_menu = this;
    m_submenu_open = sub;
}

tw_popupmenu* open_menu(const menu_items& items, std::uint32_t menu_flags, int tag, controlarray* owner,
                        tw_toplevel* owner_window, int x, int y) {
    auto* menu = new tw_popupmenu(items, menu_flags, tag, owner_window, x, y);
    // Attached before it is shown, so the owner is connected by the time pointer events can
    // arrive.
    if (owner)
        menu->attach(owner, "MENU");
    menu->show(true);
    return menu;
}
