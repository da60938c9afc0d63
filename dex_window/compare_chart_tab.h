// The comparison chart tab: the chart put in place of "DRAW", the six measure selectors
// ("CM~A".."CM~F" with labels "CMoA".."CMoF"), the five subject selectors ("CM~0".."CM~4"
// with labels "CMo0".."CMo4"), the statistics over the Pokémon list and their menus.
#pragma once

#include "dex_window/dex_window_part.h"
#include "dex_window/measure_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class tw_comparechart;

// Subject codes of `chart_slots`; any other value is a record number.
inline constexpr int subject_none = 0x1000000;
inline constexpr int subject_current = 0x2000000;
inline constexpr int subject_minimum = 0x3000000;
inline constexpr int subject_maximum = 0x4000000;
inline constexpr int subject_average = 0x5000000;

class compare_chart_tab : public dex_window_part {
public:
    compare_chart_tab(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state);
    ~compare_chart_tab() override;

    // At construction: the chart over "DRAW" with five subjects, and its measures.
    void build() override;
    // Selectors, labels and chart series after a change of the measures, then the values.
    void refresh_measures();
    // The values and subject labels; with only_current just the current Pokémon's subjects.
    void refresh_subjects(bool only_current);
    // The minimum, average and maximum of every measure over the rows of the Pokémon list's
    // index (after each of its changes), then refresh_subjects(false).
    void refresh_statistics();
    // The current Pokémon's values once the page shows it; the statistics after the list
    // changed.
    void pokemon_shown(int) override { refresh_subjects(true); }
    void list_changed() override { refresh_statistics(); }

    // "CM~" selectors pressed (their menus; answer -3); the chart's bar under the pointer
    // (its value in the status bar).
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Kinds 13 (chart style), 0x2000000 + n (measure), 0x3000000 + n (subject) and
    // 0x4000000 + 256 * letter + n (a subject's letter submenu).
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;
    void before_pointer_move() override { m_over_chart = false; }
    void after_pointer_move() override;
    // How a value of a measure's units reads: "880 cm", "210 kg", "6.5 kg", "255".
    static std::string value_text(int units, std::uint32_t value);

    const std::array<int, 6>& chart_measures() const { return m_measures; }
    const std::array<int, 5>& chart_slots() const { return m_slots; }
    const measure_table& measures() const { return m_table; }

private:
    void open_measure_menu(int n);
    void open_subject_menu(int n);
    void choose_measure(int n, int j);
    // The value of measure row j for subject code `subject`, and the subject's label.
    int subject_value(int subject, int j) const;
    std::string subject_label(int subject) const;
    // The journal's line of the chart: measures, subjects, style and every series' values.
    void note_chart();
    // The status bar hint of the bar at (subject, series) with that value; a subject of -1
    // (no bar) empties it.
    void hover_bar(int subject, int series, int value);

    std::array<int, 6> m_measures{1, 0, 0, 0, 0, 0};  // height, then five empty
    std::array<int, 5> m_slots{subject_minimum, subject_none, subject_current, subject_none, subject_maximum};
    measure_table m_table;
    tw_comparechart* m_chart = nullptr;  // placed in the window tree, or m_unplaced_chart
    // The chart when it could not be put in place of "DRAW": shown nowhere, still answering.
    std::unique_ptr<tw_comparechart> m_unplaced_chart;
    // The bar whose hint shows (-1: none), and whether the pointer's last move was over the
    // chart, so that a bar's hint is written once and written again after the pointer left.
    int m_hover_subject = -1;
    int m_hover_series = -1;
    bool m_over_chart = false;
};
