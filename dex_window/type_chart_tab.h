// The type chart tab: the chart and its four glyph strips put in place of their template
// placeholders, the two row markers on the displayed Pokémon's types, the cross-hair that
// follows the pointer over the grid (hidden again after a pointer move that reported no cell),
// the mode menu ("TpC~") and its keys F5 to F7 while the tab is open, the caption of the axes
// ("cTPX"), the legend of the multipliers the mode can show, and the hints of the combination
// strip ("TpCs", an invisible strip over it).
#pragma once

#include "dex_window/dex_window_part.h"

class tw_typechart;

class type_chart_tab : public dex_window_part {
public:
    using dex_window_part::dex_window_part;

    // At construction: the markers "TpC1" and "TpC2", the strips over "TpCt", "TpCl", "TpCb"
    // and "TpCr", the chart over "TpCg" made 40 pixels taller, and the chart's origin.
    void build() override;
    // For the displayed Pokémon: the markers on rows t1 and t2 (t2 0 hides the second) and
    // the chart's types and abilities.
    void show_pokemon(int type1, int type2, int ability1, int ability2);
    // The same for record p of the Pokémon table.
    void show_pokemon(int p) override;
    // Switches the chart to mode m (the mode menu and the keys F5 to F7).
    void set_mode(int m);

    // "TpCg" VALCHANGED (the cross-hair), "TpC~" PRESSED (the mode menu), the strips' hints.
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Menu kind 4 (DEX_MENU_TYPECHART).
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;
    // F5, F6 and F7 choose the mode while the tab is open.
    bool on_key(int key) override;
    // A pointer move that reports no cell of the chart hides the cross-hair.
    void before_pointer_move() override { m_hovered = false; }
    void after_pointer_move() override;

    int origin_x() const { return m_origin_x; }
    int origin_y() const { return m_origin_y; }
    // The cross-hair bars "TpC|" and "TpC-" are visible.
    bool crosshair_shown() const { return m_crosshair_shown; }

private:
    // The journal's line of what the chart shows: its mode, how many cells are not normal, the
    // types, the combined effect of each attacking type (see tw_typechart::combined), and the
    // ability in force with the multiplier its strip gives each attacking type.
    void note_chart();
    // The legend's pictures of the multipliers the current mode can show, closed up.
    void show_legend();
    // The status bar's text for the combination strip's cell of an attacking type: its
    // multiplier, or with the ability marker which ability changes it.
    void hint_combination(int attacking);

    tw_typechart* m_chart = nullptr;  // owned by the window tree; null when it is not in place
    int m_origin_x = 0;  // the chart's position minus 16: the frame of glyph strips
    int m_origin_y = 0;
    // The cell the cross-hair was last noted on, so that the journal gets one line per cell.
    int m_noted_column = 0;
    int m_noted_row = 0;
    bool m_hovered = false;          // the chart reported a cell during this pointer move
    bool m_crosshair_shown = false;
};
