// The detail page: everything shown for the opened Pokémon (name, Pokédex text, types, egg
// groups, abilities, category, height, weight, colour, catch rate, picture, base stats with
// their gauges and level-100 ranges, the alternative stat sets). The other parts show the
// Pokémon on their own pages when the window asks them all (dex_window_parts::show_pokemon).
#pragma once

#include "dex_window/dex_window_part.h"

#include <memory>

class triwindow;
class tw_msgwindow;

class detail_page : public dex_window_part {
public:
    detail_page(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state);
    ~detail_page() override;

    // At construction: the picture over "dPIC", the fixed captions and the gauges' bounds.
    void build() override;
    // Fills the page's own fields for record p of the Pokémon table.
    void show_pokemon(int p) override;
    // The values the page shows, in the journal, once every part showed p.
    void pokemon_shown(int p) override;
    // Stat set i of the shown Pokémon's alternative sets: its stats, and the version's name
    // with the form's where the set is a form's (Deoxys). Nothing for a set it does not have.
    void show_stat_set(int i);

    // The abilities' hints and message windows ("dAB1", "dAB2") and the stat-set menu
    // button "STV~".
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Kind 11 (DEX_MENU_STATSET).
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

    int stat_set() const;
    // The ability message window while one is open (tests).
    tw_msgwindow* ability_window() const { return m_ability_window.get(); }

private:
    void show_basic_data(int p);
    void show_sizes(int p);
    void show_catch_rate(int p);
    void show_base_stats(int p);
    void show_captions(int p);
    // One base stat: value "d", bar "s", gauge "g", lowest "v" and highest "^" at level 100,
    // each id being the letter followed by `suffix` (" HP", " ATK", ...).
    void show_stats(const char* suffix, int base, bool is_hp);
    void open_stat_set_menu();
    // The first or second ability of the displayed Pokémon, 0 without one.
    int ability(int which) const;

    int m_pokemon = -1;  // the Pokémon on the page (the last show_pokemon)
    // The picture when "dPIC" refused it: still attached, so its id reaches it.
    std::unique_ptr<triwindow> m_unplaced_picture;
    std::unique_ptr<tw_msgwindow> m_ability_window;
};
