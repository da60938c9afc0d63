// Offering the window's questions to its parts in order.
#include "dex_window/dex_window_parts.h"

#include "dex/dex_loader.h"
#include "dex_window/dex_window_state.h"

// Passes window events to the parts in the order they were added. News reaches every part, while a
// question stops at the first part that answers true. Filling the page for a record takes two
// rounds, before and after displayed_pokemon changes.
void dex_window_parts::build() {
    tell_all([](dex_window_part& part) { part.build(); });
}

void dex_window_parts::show_pokemon(int p) {
    // A tab change for the same record ends here, so the parts are not refilled.
    if (m_state.displayed_pokemon == p)
        return;
    m_state.current_pokemon = p;
    // The move lists and the egg moves read the learnsets.
    finish_dex();
    tell_all([p](dex_window_part& part) { part.show_pokemon(p); });
    // Set between the rounds: going from record 4 to 7, show_pokemon(7) still finds 4 here and
    // pokemon_shown(7) finds 7.
    m_state.displayed_pokemon = p;
    tell_all([p](dex_window_part& part) { part.pokemon_shown(p); });
}

void dex_window_parts::tab_shown(int tab) {
    tell_all([tab](dex_window_part& part) { part.tab_shown(tab); });
}

void dex_window_parts::detail_closed() {
    tell_all([](dex_window_part& part) { part.detail_closed(); });
}

void dex_window_parts::list_changed() {
    tell_all([](dex_window_part& part) { part.list_changed(); });
}

bool dex_window_parts::offer_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) {
    // The parts share one answer by reference, so a value written by a part that then declines
    // stays in it.
    return first_claim([&](dex_window_part& part) { return part.on_notify(from, msg, a, x, y, ptr, answer); });
}

bool dex_window_parts::offer_menu(int msg, int kind, int id, void* ptr, tw_result& answer) {
    return first_claim([&](dex_window_part& part) { return part.on_menu_notify(msg, kind, id, ptr, answer); });
}

bool dex_window_parts::offer_key(int key) {
    return first_claim([key](dex_window_part& part) { return part.on_key(key); });
}

bool dex_window_parts::offer_char(unsigned character) {
    return first_claim([character](dex_window_part& part) { return part.on_char(character); });
}

bool dex_window_parts::offer_wheel(int steps) {
    return first_claim([steps](dex_window_part& part) { return part.on_wheel(steps); });
}

void dex_window_parts::before_pointer_move() {
    tell_all([](dex_window_part& part) { part.before_pointer_move(); });
}

void dex_window_parts::after_pointer_move() {
    tell_all([](dex_window_part& part) { part.after_pointer_move(); });
}

bool dex_window_parts::copy_text(std::string& text) const {
    // The order of the parts decides whose text is copied when several could give one.
    return first_claim([&text](dex_window_part& part) { return part.copy_text(text); });
}
