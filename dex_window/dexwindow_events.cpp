// The Pokédex window's notifications, keyboard, wheel and pointer: each is offered to the
// parts first; what they leave is the window's own (the window keys, the tab keys, the arrows
// and scrollbars of all four lists, the system menu).
#include "dex_window/dexwindow.h"

#include "base/output_channel.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/system_menu.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "ovui/tw_popupmenu.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Signed scroll amounts, kept inside int whatever came in.
int clamp_to_int(std::int64_t v) {
    // The clamp works in 64 bits before the narrowing cast, so an amount beyond int ends at the
    // nearer limit instead of wrapping round to the other sign.
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

tw_result dexwindow::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    tw_result answer = 0;
    if (msg == NOTIFY_TYPE_MENU)
        m_journal.note("choice %d %d", a, x);
    // Menu messages go to offer_menu rather than offer_notify, with a as the menu's kind and x as
    // the item's id. What the parts decline goes to on_menu_notify with the same two numbers.
    if (msg == NOTIFY_TYPE_MENU || msg == NOTIFY_TYPE_MENU_MOUSEOVER || msg == NOTIFY_TYPE_MENU_FILLSUBMENU)
        return m_parts.offer_menu(msg, a, x, ptr, answer) ? answer : on_menu_notify(msg, a, x);
    // The count is taken before the parts run, so that a menu opened during the call can be told
    // from one that was open already. A menu that is gone again afterwards is not noted.
    const unsigned long menus_before = m_menus.opened();
    if (m_parts.offer_notify(from, msg, a, x, y, ptr, answer)) {
        // The parts open their menus themselves; the journal notes them all the same.
        if (m_menus.get() && m_menus.opened() != menus_before)
            note_menu(m_menus.get()->tag());
        return answer;
    }
    switch (msg) {
    case NOTIFY_TYPE_TMRPRESSED:
    case NOTIFY_TYPE_VALCHANGED:
    case NOTIFY_TYPE_RESIZEHBAR:
        return on_companion(from, msg);
    case NOTIFY_TYPE_PRESSED:
        return on_pressed(from);
    case NOTIFY_TYPE_MOUSEMOVE:
        return on_hint(from);
    case NOTIFY_TYPE_GETMINWIDTH:
        return is(from, "SIZE") ? skin_w() : NOTIFY_REJECTED;
    case NOTIFY_TYPE_GETMINHEIGHT:
        return is(from, "SIZE") ? skin_h() : NOTIFY_REJECTED;
    default:
        return NOTIFY_REJECTED;
    }
}

tw_result dexwindow::on_companion(const char* from, int msg) {
    if (msg == NOTIFY_TYPE_RESIZEHBAR) {
        // A list's columns changed: its horizontal scrollbar spans them.
        const list_stem* s = stem_of_list(from);
        if (!s) {
            output->print_info("--OVUI [dexwindow]: Udalost od seznamu %.4s nemohla byt zpracovana - neni urceny "
                               "prijemce (NOTIFY_TYPE_RESIZEHBAR)!\n",
                               from ? from : "????");
            return NOTIFY_REJECTED;
        }
        // A negative answer counts as width 0, so neither the range nor the thumb is worked out
        // from a negative width.
        const tw_result w = std::max<tw_result>(0, m_controls.send(s->list, NOTIFY_TYPE_GETW));
        const tw_result virtual_w = m_controls.send(s->list, NOTIFY_TYPE_GETVIRTUALW);
        const std::string bar = companion(s->stem, '-');
        // The scrollbar's range is the part of the columns that does not fit: columns 500 wide in
        // a list 320 wide give a maximum of 180 and a thumb of 320.
        m_controls.send(bar.c_str(), NOTIFY_TYPE_SETMAX, clamp_to_int(std::int64_t{virtual_w} - w));
        m_controls.send(bar.c_str(), NOTIFY_TYPE_SETTHUMBSIZE, static_cast<int>(w));
        return NOTIFY_REJECTED;
    }
    const list_stem* s = stem_of_companion(from);
    if (!s)
        return NOTIFY_REJECTED;
    // The fourth character of a companion's name tells its role: '|' and '-' are the vertical and
    // horizontal scrollbars, '^', 'v', '<' and '>' the arrows. It is read after stem_of_companion
    // has recognised the name.
    const char c = from[3];
    // An arrow changes just the scrollbar's value, by a relative step. Moving the list itself is
    // the work of the value-changed branch below.
    if (msg == NOTIFY_TYPE_TMRPRESSED) {
        // The arrows step the list's scrollbars: a row up or down, three pixels sideways.
        if (c == '^' || c == 'v')
            m_controls.send(companion(s->stem, '|').c_str(), NOTIFY_TYPE_CHANGEVAL, c == '^' ? -1 : 1);
        else if (c == '<' || c == '>')
            m_controls.send(companion(s->stem, '-').c_str(), NOTIFY_TYPE_CHANGEVAL, c == '<' ? -3 : 3);
        else
            return NOTIFY_REJECTED;
        return 1;
    }
    // NOTIFY_TYPE_VALCHANGED: a scrollbar moved its list.
    if (c != '|' && c != '-')
        return NOTIFY_REJECTED;
    // The position is read back from the scrollbar, since the notification's own numbers are not
    // passed to this method. A vertical bar sets the list's value, a horizontal one its x offset.
    const int v = m_controls.value(from);
    if (c == '|' && is(s->list, dex_ids::pokemon_list))
        m_journal.note("scroll %d", v);
    else if (c == '|')
        m_journal.note("scroll %s %d", s->list, v);
    m_controls.send(s->list, c == '|' ? NOTIFY_TYPE_SETVAL : NOTIFY_TYPE_SETXOFFSET, v);
    return 0;
}

tw_result dexwindow::on_pressed(const char* from) {
    if (is(from, "XBTN")) {
        show(false);
        return 0;
    }
    if (is(from, "MINI")) {
        minimise();
        return NOTIFY_REJECTED;
    }
    if (is(from, "ICON")) {
        open_system_menu();
        return 1;
    }
    // A negative tab number gets through for the close-detail key alone. It is stored as the
    // current tab like any other, and show_tab then decides from it whether the panel opens or
    // closes.
    const int tab = tab_of_key(from);
    if (tab < 0 && !is(from, dex_close_detail_key))
        return NOTIFY_REJECTED;
    m_state.current_tab = tab;
    show_tab();
    return 0;
}

tw_result dexwindow::on_hint(const char* from) {
    using namespace text_ids;
    if (is(from, dex_close_detail_key))
        m_controls.hint(lang_get_text(hint_close_detail));
    else if (const int tab = tab_of_key(from); tab >= 0)
        m_controls.hint(lang_get_text(dex_tabs[tab].hint));
    else if (is(from, "XBTN"))
        m_controls.hint(lang_get_text(hint_close_window));
    else if (is(from, "ICON"))
        m_controls.hint(lang_get_text(hint_system_menu));
    else if (is(from, "MINI"))
        m_controls.hint(lang_get_text(hint_minimise));
    else
        return NOTIFY_REJECTED;
    return 1;
}

tw_result dexwindow::on_menu_notify(int msg, int kind, int id) {
    if (kind != DEX_MENU_SYSTEM)
        return 0;
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER) {
        const std::string text = system_menu_hint(id);
        // An id without a hint leaves the status bar's present text in place.
        if (!text.empty())
            m_controls.hint(text);
    } else if (msg == NOTIFY_TYPE_MENU) {
        on_system_choice(id);
    }
    return 0;
}

// [SECTION] Keyboard, wheel and pointer

tw_result dexwindow::message(int code, void* data) {
    switch (code) {
    case TWM_ISVISIBLE:
        return m_visible ? 1 : 0;
    case TWM_KEYDOWN:
        // The data of a key, character or wheel message is read as a 32-bit number; a null pointer
        // counts as 0.
        return on_key(data ? *static_cast<const std::int32_t*>(data) : 0);
    case TWM_CHAR:
        return on_char(data ? static_cast<unsigned>(*static_cast<const std::int32_t*>(data)) : 0);
    case TWM_WHEEL:
        m_parts.offer_wheel(data ? *static_cast<const std::int32_t*>(data) : 0);
        return 1;
    case TWM_OTHERMOVE:
        // The pair -1, -1 stands for a pointer that is elsewhere. on_mousemove then neither drags
        // a moving window along nor clears the hint.
        on_mousemove(0, 0, -1, -1);
        return 0;
    default:
        return tw_skinwindow::message(code, data);
    }
}

tw_result dexwindow::on_key(int key) {
    // During a move Escape is kept from the parts. It ends the move where the window stands; the
    // earlier place is not restored.
    if (m_moving && key == TW_VK_ESCAPE) {
        m_moving = false;
        the_windows().release_capture();
        return 1;
    }
    m_parts.offer_key(key);
    return 1;
}

tw_result dexwindow::on_char(unsigned character) {
    switch (character) {
    case 9:  // Tab: the next tab's key, as if pressed
        // Adding the count keeps the left side of % from going negative. With five tabs, tab 4
        // gives 10 % 5 = 0, and a current tab of -1 gives 5 % 5 = 0, so both lead to the first
        // tab.
        m_controls.set_value(dex_tabs[(m_state.current_tab + 1 + dex_tab_count) % dex_tab_count].key, 1);
        return 1;
    case 3:  // Ctrl+C
        copy_to_clipboard();
        return 1;
    default:
        m_parts.offer_char(character);
        return 1;
    }
}

bool dexwindow::on_mousemove(int x0, int y0, int x, int y) {
    if (m_moving) {
        // A move from the system menu: the window follows the pointer.
        tw_rect r = m_rect;
        // The shift is the pointer's distance from the point noted in m_move_x and m_move_y: with
        // 100 noted and x at 112, the window goes 12 to the right.
        r.x += x - m_move_x;
        r.y += y - m_move_y;
        if (x != -1 || y != -1)
            move(r);
        return true;
    }
    // The parts are called on both sides of the toolkit's routing, so they can compare what was
    // under the pointer before and after. A move that ends a window drag step above does not reach
    // them.
    m_parts.before_pointer_move();
    const bool routed = tw_skinwindow::on_mousemove(x0, y0, x, y);
    m_parts.after_pointer_move();
    if (!routed && x != -1)
        m_controls.hint("");
    return true;
}

bool dexwindow::on_ldown(int x, int y) {
    // The press that drops the window is used up here, so it does not also press a control that
    // happens to lie under the pointer.
    if (m_moving) {
        m_moving = false;
        the_windows().release_capture();
        return true;
    }
    return tw_skinwindow::on_ldown(x, y);
}

void dexwindow::copy_to_clipboard() {
    std::string text;
    m_parts.copy_text(text);
    // With nothing to copy the clipboard keeps what it held.
    if (text.empty())
        return;
    if (!the_windows().set_clipboard_text(text))
        output->print("--OVUI: The clipboard did not take the copied text.\n");
}
