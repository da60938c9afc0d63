// Offering the window's questions to its parts in order.
#include "dex_window/dex_window_parts.h"

#include "dex_window/dex_window_state.h"

void dex_window_parts::build() {
    for (const auto& part : m_parts)
        part->build();
}

void dex_window_parts::show_pokemon(int p) {
    if (m_state.displayed_pokemon == p)
        return;
    m_state.current_pokemon = p;
    for (const auto& part : m_parts)
        part->show_pokemon(p);
    m_state.displayed_pokemon = p;
    for (const auto& part : m_parts)
        part->pokemon_shown(p);
}

void dex_window_parts::tab_shown(int tab) {
    for (const auto& part : m_parts)
        part->tab_shown(tab);
}

void dex_window_parts::list_changed() {
    for (const auto& part : m_parts)
        part->list_changed();
}

bool dex_window_parts::offer_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) {
    for (const auto& part : m_parts)
        if (part->on_notify(from, msg, a, x, y, ptr, answer))
            return true;
    return false;
}

bool dex_window_parts::offer_menu(int msg, int kind, int id, void* ptr, tw_result& answer) {
    for (const auto& part : m_parts)
        if (part->on_menu_notify(msg, kind, id, ptr, answer))
            return true;
    return false;
}

bool dex_window_parts::offer_key(int key) {
    for (const auto& part : m_parts)
        if (part->on_key(key))
            return true;
    return false;
}

bool dex_window_parts::offer_char(unsigned character) {
    for (const auto& part : m_parts)
        if (part->on_char(character))
            return true;
    return false;
}

bool dex_window_parts::offer_wheel(int steps) {
    for (const auto& part : m_parts)
        if (part->on_wheel(steps))
            return true;
    return false;
}

void dex_window_parts::before_pointer_move() {
    for (const auto& part : m_parts)
        part->before_pointer_move();
}

void dex_window_parts::after_pointer_move() {
    for (const auto& part : m_parts)
        part->after_pointer_move();
}

bool dex_window_parts::copy_text(std::string& text) const {
    for (const auto& part : m_parts)
        if (part->copy_text(text))
            return true;
    return false;
}
