// The evolution tab: the displayed Pokémon's family drawn in the evolution box (the container
// put in place of "DCN2"), one member view per Pokémon on a background that fits the family's
// shape, with the method labels and a "cEVO" hotspot per member.
#pragma once

#include "dex_window/dex_window_part.h"

#include <memory>

class tw_container;
class tw_template;

class evolution_view : public dex_window_part {
public:
    using dex_window_part::dex_window_part;
    ~evolution_view() override;

    // At construction: the evolution box in place of "DCN2".
    void build() override;
    // Draws the family of record p (writes the window state's `family`) and answers the
    // family's base form.
    int build_evolution(int p);
    void show_pokemon(int p) override { build_evolution(p); }

    // "cEVO" is the window's own (it opens the Pokémon); the view claims nothing else.
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

    tw_container* box() const { return m_box; }

private:
    // A new member view of `record` with its icon, name and "cEVO" hotspot, not yet linked.
    std::unique_ptr<tw_template> make_evolution_member(int record, bool highlight);

    tw_container* m_box = nullptr;  // owned by the window tree
    // The box when it could not be put in place of "DCN2": it is then drawn nowhere, but the
    // view still works on it.
    std::unique_ptr<tw_container> m_unplaced_box;
};
