// The type chart: a 17 x 17 grid of 16-pixel cells with a picture for every effect that is
// not normal (columns are the attacking types, rows the defending ones), and below it two
// strips for the displayed Pokémon: what each attacking type does against its type
// combination, and what its ability changes of that.
//
// | user action / notification       | what the chart does                                  | answer |
// |----------------------------------|------------------------------------------------------|--------|
// | pointer over the grid (y < 272)  | reports VALCHANGED x = column, y = row (1-based)      | false  |
// | pointer below the grid           | nothing                                              | false  |
// | CHANGEVAL a = mode               | rebuilds the grid and both strips for the mode        | 0      |
// | SETVAL a, x, y, ptr              | types x and y, abilities a and ptr (as a number)      | 0      |
// | GETVAL                           | nothing                                              | mode   |
// | GETX, GETY, GETW, GETH           | nothing                                              | rect   |
// | SIZE x = w, y = h                | keeps its place, takes the size                       | 0      |
// | anything else                    | nothing                                              | -2     |
//
// Abilities apply in mode 0 only, and of two abilities that both change effectiveness the
// second wins. The ability marker over a combination cell has a whole ring when the Pokémon
// has one ability (the change is certain) and a broken one when it has two.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_interactive.h"
#include "ovui/type_effect_tables.h"

class tw_typechart : public tw_interactive, public control {
public:
    tw_typechart();

    void set_mode(int m);
    void set_types(int t1, int t2, int a1, int a2);

    bool on_mousemove(int x0, int y0, int x, int y) override;
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    int mode() const { return m_mode; }
    int type1() const { return m_type1; }
    int type2() const { return m_type2; }
    int ability1() const { return m_ability1; }
    int ability2() const { return m_ability2; }
    // The effect code of the current mode; normal for numbers outside the chart.
    int effect(int attacking, int defending) const;
    // What an attack of the type does against the Pokémon's type combination: 0 no effect,
    // 1 a quarter, 2 half, 3 normal, 4 double, 5 quadruple (the ability left aside).
    int combined(int attacking) const;
    // The ability whose changes the strips show: of the two abilities the last one that
    // changes effectiveness, 0 for none and always 0 outside mode 0.
    int ability_in_force() const;
    tw_container* grid() const { return m_grid; }
    tw_container* combo_bar() const { return m_combo_bar; }
    tw_container* ability_bar() const { return m_ability_bar; }

    static constexpr int cell = 16;
    static constexpr int grid_size = type_count * cell;  // 272
    static constexpr int combo_y = 292;
    static constexpr int ability_y = 310;

private:
    int m_mode = 0;
    int m_type1 = 0;
    int m_type2 = 0;
    int m_ability1 = 0;
    int m_ability2 = 0;
    type_chart_cells m_chart{};
    tw_container* m_grid = nullptr;  // the three containers are owned through the children
    tw_container* m_combo_bar = nullptr;
    tw_container* m_ability_bar = nullptr;
};
