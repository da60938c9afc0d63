// The comparison chart tab: keeping the selectors, their labels and the chart in step with the
// chosen measures and subjects, the statistics over the list, and the selector menus.
#include "dex_window/compare_chart_tab.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_window_state.h"
#include "ovui/menu_item.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "dex_list/column_kinds.h"
#include "ovui/tw_comparechart.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

// Positions 0 to 5 belong to the selectors with the letters A to F, in the order of m_measures.
constexpr int measure_positions = 6;
// Slots 0 to 4 belong to the selectors with the digits 0 to 4, in the order of m_slots.
constexpr int subject_positions = 5;
constexpr int subject_count = 5;
constexpr int empty_measure_colour = 15;
// Record numbers in a subject slot are below the first subject code.
constexpr int first_subject_code = subject_none;
// Menu kinds: the top byte names the menu, the low bits the selector.
constexpr int measure_menu_kind = 0x2000000;
constexpr int subject_menu_kind = 0x3000000;
// The letter sits in bits 8 to 15 and the subject slot in the low byte: letter B (0x42) for slot 2
// gives 0x4004202.
constexpr int letter_menu_kind = 0x4000000;
// The letter submenus list Pokémon of at least this completeness, ten names a column.
constexpr int letter_menu_completeness = 3;
constexpr int names_per_column = 10;
// The units of the measure table's rows: centimetres, grams, points of a base stat.
constexpr int units_height = 1;
constexpr int units_weight = 2;

// The shift is done unsigned so that a set top bit is not carried down as a sign. 0x3000002 gives
// 3, a subject menu.
int menu_top(int kind) { return static_cast<int>(static_cast<unsigned>(kind) >> 24); }

// Makes a control id from a three-character stem and the selector's letter or digit: "CMo" is the
// stem of the labels, "CM~" that of the selectors themselves.
std::string four(const char* stem, char c) { return std::string(stem) + c; }

menu_item separator() { return make_menu_item(0, MENU_ITEM_SEPARATOR, ""); }
menu_item column_break() { return make_menu_item(0, MENU_ITEM_COLUMN_BREAK, ""); }

}  // namespace

compare_chart_tab::compare_chart_tab(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
    : dex_window_part(window, menus, state) {}

compare_chart_tab::~compare_chart_tab() = default;

// Puts the chart in the place of the control DRAW and takes over its id. The subject count and the
// first fill are sent to DRAW, so they have to come after the attach.
void compare_chart_tab::build() {
    auto chart = std::make_unique<tw_comparechart>();
    tw_comparechart* placed = chart.get();
    m_chart = placed;
    placed->set_id("DRAW");
    // An answer of 1 means the chart was taken over, so the unique_ptr must let go or the chart
    // would be deleted twice. Otherwise m_unplaced_chart keeps it alive, and `placed` and m_chart
    // stay valid either way.
    if (send("DRAW", NOTIFY_TYPE_COVERWITH, 0, 0, 0, placed) == 1)
        chart.release();  // the placeholder's container owns it now
    else
        m_unplaced_chart = std::move(chart);
    send("DRAW", NOTIFY_TYPE_REMOVE);
    placed->attach(&m_window, "DRAW");
    placed->set_value_format(value_text);
    send("DRAW", NOTIFY_TYPE_SETOBJECTNO, subject_count);
    refresh_measures();
}

// Brings selectors, labels, units and colours in line with m_measures, where 0 marks an empty
// position and the chosen measures come first. With measures in the first two positions, A and B
// are labelled, C is shown empty as the place to add one, and D to F are hidden. With all six
// chosen, the empty branch is never reached.
void compare_chart_tab::refresh_measures() {
    for (int m = 0; m < measure_positions; ++m) {
        const char letter = static_cast<char>('A' + m);
        const std::string label = four("CMo", letter), key = four("CM~", letter);
        const int j = m_measures[static_cast<std::size_t>(m)];
        if (j != 0) {
            const measure_row& row = m_table.row(j);
            send("DRAW", NOTIFY_TYPE_SETUNITS, row.units, m);
            send("DRAW", NOTIFY_TYPE_SETPAL, 0, row.colour, m);
            const std::string caption = column_caption(row.caption_kind);
            set_caption(label.c_str(), caption);
            show(key.c_str(), true);
            send(key.c_str(), NOTIFY_TYPE_SETPAL, 0, row.colour, m);
            continue;
        }
        set_caption(label.c_str(), "");
        // Units 0 are sent for the first empty position only; the later positions just lose their
        // label and selector.
        send("DRAW", NOTIFY_TYPE_SETUNITS, 0, m);
        show(key.c_str(), true);
        send(key.c_str(), NOTIFY_TYPE_SETPAL, 0, empty_measure_colour, m);
        for (int later = m + 1; later < measure_positions; ++later) {
            const char l = static_cast<char>('A' + later);
            set_caption(four("CMo", l).c_str(), "");
            show(four("CM~", l).c_str(), false);
        }
        break;
    }
    // A changed measure changes the values of every subject, so all slots are sent again, not only
    // the current Pokémon's.
    refresh_subjects(false);
}

// Turns a slot's subject code into its value for table row j. The minimum, average and maximum are
// those of the last compute, so they change only after refresh_statistics, while the Pokémon
// values are read afresh on each call.
int compare_chart_tab::subject_value(int subject, int j) const {
    const measure_row& row = m_table.row(j);
    switch (subject) {
    case subject_none:
        return 0;
    case subject_current:
        return get_int(pokemon_table, m_state.current_pokemon, row.field);
    case subject_minimum:
        return row.minimum;
    case subject_average:
        return row.average;
    case subject_maximum:
        return row.maximum;
    // Any other code is itself a record number.
    default:
        return get_int(pokemon_table, subject, row.field);
    }
}

std::string compare_chart_tab::subject_label(int subject) const {
    switch (subject) {
    case subject_none:
        return {};
    case subject_current:
        return get_string(pokemon_table, m_state.current_pokemon, dex_pokemon_name_field);
    case subject_minimum:
        return lang_get_text(text_ids::subject_minimum);
    case subject_average:
        return lang_get_text(text_ids::subject_average);
    case subject_maximum:
        return lang_get_text(text_ids::subject_maximum);
    default:
        return get_string(pokemon_table, subject, dex_pokemon_name_field);
    }
}

// Sends the value of each subject under each chosen measure, and the subjects' labels. With
// only_current, slots that do not follow the shown Pokémon are passed over, which is enough when
// nothing else has changed.
void compare_chart_tab::refresh_subjects(bool only_current) {
    for (int s = 0; s < subject_positions; ++s) {
        const int subject = m_slots[static_cast<std::size_t>(s)];
        if (only_current && subject != subject_current)
            continue;
        const std::string label = four("CMo", static_cast<char>('0' + s));
        for (int m = 0; m < measure_positions; ++m) {
            const int j = m_measures[static_cast<std::size_t>(m)];
            // The first 0 ends the chosen measures, as choose_measure keeps the empty positions at
            // the end.
            if (j == 0)
                break;
            send("DRAW", NOTIFY_TYPE_SETVAL, subject_value(subject, j), s, m);
            set_caption(label.c_str(), subject_label(subject));
        }
    }
    note_chart();
}

// The statistics are taken over the Pokémon in m_state.pokemon_index. They must be computed before
// the subjects are refreshed, because subject_value reads its minimum, average and maximum from
// the table's rows.
void compare_chart_tab::refresh_statistics() {
    m_table.compute(pokemon_table, m_state.pokemon_index);
    if (m_journal)
        m_journal->note("chart statistics rows %d", m_state.pokemon_index.count());
    refresh_subjects(false);
}

// Formats a value in its row's units. The chart gets this function in build, and the hover hint
// uses it too, so both write a value alike.
std::string compare_chart_tab::value_text(int units, std::uint32_t value) {
    // Larger values would turn negative as an int, so they are held at INT32_MAX.
    const int v = static_cast<int>(std::min<std::uint32_t>(value, INT32_MAX));
    switch (units) {
    case units_height:
        return lang_get_text(text_ids::chart_value_height, {.p1 = v});
    case units_weight: {
        // Grams as kilograms with their tenths, rounded, the tenth only where it is not 0.
        const int tenths = static_cast<int>((static_cast<long long>(v) + 50) / 100);
        if (tenths % 10 == 0)
            return lang_get_text(text_ids::chart_value_weight, {.p1 = tenths / 10});
        return lang_get_text(text_ids::chart_value_weight_tenths, {.p1 = tenths / 10, .p2 = tenths % 10});
    }
    default:
        return lang_format_int(v);
    }
}

void compare_chart_tab::hover_bar(int subject, int series, int value) {
    // Set before the early return, so that after_pointer_move keeps the remembered bar while the
    // pointer rests on it.
    m_over_chart = true;
    // The same bar again changes nothing, which spares a new hint and a journal line for every
    // small pointer move. The value is not compared.
    if (subject == m_hover_subject && series == m_hover_series)
        return;
    m_hover_subject = subject;
    m_hover_series = series;
    // A subject or series out of range, or a position without a measure, counts as no bar and
    // clears the hint. The range tests come first because the last one uses series as an index.
    if (subject < 0 || subject >= subject_positions || series < 0 || series >= measure_positions ||
        m_measures[static_cast<std::size_t>(series)] == 0) {
        hint("");
        m_journal->note("chart bar none");
        return;
    }
    const measure_row& row = m_table.row(m_measures[static_cast<std::size_t>(series)]);
    const std::string name = subject_label(m_slots[static_cast<std::size_t>(subject)]);
    const std::string measure = column_caption(row.caption_kind);
    const std::string shown = value_text(row.units, static_cast<std::uint32_t>(value));
    const std::string text =
        lang_get_text(text_ids::hint_chart_bar, {.p5 = name.c_str(), .p6 = measure.c_str(), .p7 = shown.c_str()});
    hint(text);
    m_journal->note("chart bar subject %d series %d value %d hint %s", subject, series, value, text.c_str());
}

// Forgets the bar once the pointer is off the chart. Without this, coming back to the same bar
// would hit the early return in hover_bar and show no hint.
void compare_chart_tab::after_pointer_move() {
    if (!m_over_chart)
        m_hover_subject = m_hover_series = -1;
}

// Writes the chart's state to the journal as two lines, one for the choices and series values and
// one for the scale ticks. It does nothing before build has made the chart or while the journal is
// off.
void compare_chart_tab::note_chart() {
    if (!m_journal || !m_journal->on() || !m_chart)
        return;
    std::string line = "chart measures";
    for (int j : m_measures)
        line += " " + std::to_string(j);
    line += " subjects";
    for (int subject : m_slots) {
        switch (subject) {
        case subject_none: line += " none"; break;
        case subject_current: line += " current"; break;
        case subject_minimum: line += " min"; break;
        case subject_average: line += " avg"; break;
        case subject_maximum: line += " max"; break;
        default: line += " " + std::to_string(subject); break;
        }
    }
    line += " style " + std::to_string(m_chart->style()) + " values";
    for (const chart_series& series : m_chart->series()) {
        line += ' ';
        for (std::size_t x = 0; x < series.values.size(); ++x)
            line += (x ? "," : "") + std::to_string(series.values[x]);
    }
    // The line goes in as an argument, not as the format, so a percent sign in it is not taken for
    // a conversion.
    m_journal->note("%s", line.c_str());
    // The values the scales mark, as the chart writes them.
    line = "chart ticks";
    for (const tw_comparechart::scale_ticks& t : m_chart->ticks()) {
        line += " units " + std::to_string(t.units);
        for (std::uint32_t v : t.values)
            line += " [" + value_text(t.units, v) + "]";
    }
    m_journal->note("%s", line.c_str());
}

// Each entry's id is its table row, and the menu kind carries the position n; on_menu_notify needs
// both to know what was chosen where. Row 0 is the "---" entry, which empties the position.
void compare_chart_tab::open_measure_menu(int n) {
    menu_items items;
    for (int j = 0; j < measure_count; ++j) {
        const measure_row& row = m_table.row(j);
        const bool chosen = m_measures[static_cast<std::size_t>(n)] == j;
        items.push_back(make_menu_item(j, MENU_ITEM_RADIO | (chosen ? MENU_ITEM_CHECKED : 0u),
                              j == 0 ? std::string("---") : column_caption(row.caption_kind)));
        if (row.separator_after)
            items.push_back(separator());
    }
    m_menus.open(items, 0, measure_menu_kind + n, &m_window, &m_window, -1, -1);
}

// The entries' ids are subject codes, stored in the slot as they are when chosen. The letter
// submenus start without entries and are filled in on_menu_notify when one opens, so the names of
// all records need not be gathered here.
void compare_chart_tab::open_subject_menu(int n) {
    const int slot = m_slots[static_cast<std::size_t>(n)];
    const auto radio = [&](int id, std::string text) {
        return make_menu_item(id, MENU_ITEM_RADIO | (slot == id ? MENU_ITEM_CHECKED : 0u), std::move(text));
    };
    menu_items items;
    items.push_back(radio(subject_none, "---"));
    items.push_back(separator());
    items.push_back(radio(subject_current, get_string(pokemon_table, m_state.current_pokemon, dex_pokemon_name_field)));
    items.push_back(separator());
    items.push_back(radio(subject_minimum, lang_get_text(text_ids::subject_minimum)));
    items.push_back(radio(subject_average, lang_get_text(text_ids::subject_average)));
    items.push_back(radio(subject_maximum, lang_get_text(text_ids::subject_maximum)));
    items.push_back(separator());
    // A slot holding a record number matches none of the entries above, so the by-name entry gets
    // the mark instead.
    const bool by_name = slot < first_subject_code;
    menu_item names = make_menu_item(0, MENU_ITEM_RADIO | MENU_ITEM_SUBMENU | (by_name ? MENU_ITEM_CHECKED : 0u),
                            lang_get_text(text_ids::menu_subject_by_name));
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        names.submenu.push_back(make_menu_item(letter_menu_kind + 256 * letter + n, MENU_ITEM_SUBMENU, std::string(1, letter)));
        if (letter == 'I' || letter == 'R')
            names.submenu.push_back(column_break());
    }
    items.push_back(std::move(names));
    m_menus.open(items, 0, subject_menu_kind + n, &m_window, &m_window, -1, -1);
}

bool compare_chart_tab::on_notify(const char* from, int msg, int a, int x, int y, void*, tw_result& answer) {
    // The chart's pointer message carries the subject slot in a, the series in x and the value in
    // y.
    if (msg == NOTIFY_TYPE_MOUSEMOVE && from && std::string_view(from) == "DRAW") {
        hover_bar(a, x, y);
        answer = 1;
        return true;
    }
    // The characters are tested one after the other, so a shorter id fails at its ending zero and
    // nothing past it is read. An id of just "CM~" gives a zero for c below, which is in neither
    // range.
    if (msg != NOTIFY_TYPE_PRESSED || !from || from[0] != 'C' || from[1] != 'M' || from[2] != '~')
        return false;
    const char c = from[3];
    if (c >= 'A' && c < 'A' + measure_positions)
        open_measure_menu(c - 'A');
    else if (c >= '0' && c < '0' + subject_positions)
        open_subject_menu(c - '0');
    else
        return false;
    answer = NOTIFY_REJECTED;
    return true;
}

// Keeps the rule that the chosen measures come first without gaps, which refresh_measures and
// refresh_subjects rely on by stopping at the first 0.
void compare_chart_tab::choose_measure(int n, int j) {
    if (j != 0) {
        // Only a row of the table can be a measure; the empty positions stay after the
        // chosen ones, so a measure lands at the first empty position at the latest.
        if (!measure_table::is_measure(j))
            return;
        int place = n;
        // With two measures chosen, a choice made for position 4 walks back over the empty
        // positions 3 and 2 and lands at 2.
        while (place > 0 && m_measures[static_cast<std::size_t>(place - 1)] == 0)
            --place;
        m_measures[static_cast<std::size_t>(place)] = j;
    } else {
        // Removing a measure moves the later ones up by one: 2, 5, 9 without its first becomes 5,
        // 9, and the last position is cleared.
        for (int m = n; m < measure_positions - 1; ++m)
            m_measures[static_cast<std::size_t>(m)] = m_measures[static_cast<std::size_t>(m + 1)];
        m_measures[measure_positions - 1] = 0;
    }
    refresh_measures();
}

// Handles two messages: the request to fill a letter submenu as it opens, and the choice of an
// entry. For a choice, the menu kind tells which menu and selector it came from, as the open
// functions packed it.
bool compare_chart_tab::on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) {
    if (msg == NOTIFY_TYPE_MENU_FILLSUBMENU) {
        if (menu_top(id) != 4 || !ptr)
            return false;
        auto& items = *static_cast<menu_items*>(ptr);
        // Takes the letter back out of bits 8 to 15: 0x4004202 gives 0x42, B.
        const auto letter = static_cast<char>((id >> 8) & 0xFF);
        int listed = 0;
        const int count = record_count(pokemon_table);
        for (int r = 0; r < count; ++r) {
            if (completeness(pokemon_table, r) < letter_menu_completeness)
                continue;
            const std::string name = get_string(pokemon_table, r, dex_pokemon_name_field);
            // The first byte is compared as it stands, so a name that does not begin with a
            // capital A to Z appears in no submenu.
            if (name.empty() || name[0] != letter)
                continue;
            // The break goes in before the 11th, 21st and later names, so a list of exactly ten
            // gets no empty second column.
            if (listed > 0 && listed % names_per_column == 0)
                items.push_back(column_break());
            items.push_back(make_menu_item(r, 0, name));
            ++listed;
        }
        // The submenu opens beside the letters' menu, which asks for it.
        const tw_popupmenu* open = m_menus.get();
        // Walks down to the innermost open menu. Its place is used for the journal line only.
        while (open && open->submenu_open())
            open = open->submenu_open();
        if (m_journal && open) {
            const tw_rect r = open->rect();
            m_journal->note("chart names of letter %c: %d items beside menu at %d,%d size %dx%d", letter, listed, r.x,
                            r.y, r.w, r.h);
        }
        answer = 0;
        return true;
    }
    if (msg != NOTIFY_TYPE_MENU)
        return false;
    if (kind == chart_style_menu_kind) {
        send("DRAW", NOTIFY_TYPE_SETSTYLE, id);
        note_chart();
        answer = 0;
        return true;
    }
    const int top = menu_top(kind);
    if (top < 2 || top > 4)
        return false;
    // The low byte is the selector in a letter submenu's kind as well, where the letter lies above
    // it.
    const int n = kind & 0xFF;
    answer = 0;
    if (top == 2) {
        if (kind - measure_menu_kind < measure_positions)
            choose_measure(kind - measure_menu_kind, id);
        return true;
    }
    // A subject menu (kind 0x3000000 + n) or a letter submenu of one (0x4000000 + 256 *
    // letter + n). The entry that opens the letters has id 0 and names no subject itself.
    const bool valid = top == 3 ? kind - subject_menu_kind < subject_positions && id != 0 : n < subject_positions;
    // A letter submenu's id is the record number given to the entry in the fill above, so it goes
    // into the slot unchanged. A choice that names no subject changes nothing but still counts as
    // handled.
    if (valid) {
        m_slots[static_cast<std::size_t>(n)] = id;
        refresh_subjects(false);
    }
    return true;
}
