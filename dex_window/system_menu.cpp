// The system menu: its entries, hints and what its choices do to the Pokédex window.
#include "dex_window/system_menu.h"

#include "dex_window/dexwindow.h"
#include "ovui/tw_msgwindow.h"
#include "duvi/tw_system.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "platform/platform.h"

namespace {

// The product line of the about box's title, the same in every language.
constexpr char about_title[] = "DI-Rur 1.1";

struct command_entry {
    int id;
    int text;  // index into text_ids::system_command
};
constexpr command_entry commands[] = {
    {SYSTEM_COMMAND_RESTORE, 0}, {SYSTEM_COMMAND_MOVE, 1},     {SYSTEM_COMMAND_SIZE, 2},
    {SYSTEM_COMMAND_MINIMISE, 3}, {SYSTEM_COMMAND_MAXIMISE, 4}, {0, -1},
    {SYSTEM_COMMAND_CLOSE, 5},
};

}  // namespace

bool system_command_enabled(int id) {
    return id == SYSTEM_COMMAND_MOVE || id == SYSTEM_COMMAND_MINIMISE || id == SYSTEM_COMMAND_CLOSE;
}

menu_items system_menu_items() {
    menu_items items;
    auto add = [&items](int id, std::uint32_t flags, std::string text) {
        menu_item i;
        i.item_id = id;
        i.item_flags = flags;
        i.text = std::move(text);
        items.push_back(std::move(i));
    };
    add(dex_system_title_id, 0, lang_get_text(text_ids::system_menu_title));
    add(0, MENU_ITEM_SEPARATOR, "-");
    for (const command_entry& c : commands) {
        if (c.text < 0)
            add(0, MENU_ITEM_SEPARATOR, "-");
        else
            add(c.id, system_command_enabled(c.id) ? 0u : std::uint32_t{MENU_ITEM_DISABLED},
                lang_get_text(text_ids::system_command.nth(c.text)));
    }
    return items;
}

std::string system_menu_hint(int id) {
    if (id == SYSTEM_COMMAND_MOVE)
        return lang_get_text(text_ids::hint_move_window);
    if (id == SYSTEM_COMMAND_CLOSE)
        return lang_get_text(text_ids::hint_close_window);
    return {};
}

void dexwindow::open_system_menu() {
    m_menus.open(system_menu_items(), 0, DEX_MENU_SYSTEM, this, this, -1, -1);
    note_menu(DEX_MENU_SYSTEM);
}

void dexwindow::on_system_choice(int id) {
    switch (id) {
    case dex_system_title_id:
        show_message(lang_get_text(text_ids::about_text), about_title);
        return;
    case SYSTEM_COMMAND_MOVE:
        start_move();
        return;
    case SYSTEM_COMMAND_MINIMISE:
        minimise();
        return;
    case SYSTEM_COMMAND_CLOSE:
        // Hiding the window ends the run, as its close key does.
        show(false);
        return;
    default:
        return;  // disabled entries and separators
    }
}

void dexwindow::start_move() {
    // The window keeps the point under the pointer where it is: it follows every pointer
    // movement until the next press (or Escape).
    int x = 0, y = 0;
    tw_cursor_position(x, y);
    m_move_x = x - m_rect.x;
    m_move_y = y - m_rect.y;
    m_moving = true;
    m_journal.note("move started");
    if (hwnd())
        the_windows().set_capture(hwnd());
}

void dexwindow::minimise() {
    m_journal.note("minimised");
    if (hwnd())
        the_windows().minimize_window(hwnd());
}
