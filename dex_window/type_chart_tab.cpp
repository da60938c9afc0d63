// The type chart tab: building the chart, its strips and markers over the template's
// placeholders, and driving them for the displayed Pokémon, the pointer and the mode menu.
#include "dex_window/type_chart_tab.h"
#include "dex/dex_fields.h"

#include "base/output_channel.h"
#include "dex/dex_table.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_window_state.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_container.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_shade.h"
#include "ovui/tw_typeaxis.h"
#include "ovui/tw_typechart.h"
#include "ovui/type_effect_tables.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int DEX_MENU_TYPECHART = 4;
constexpr int cell = tw_typechart::cell;
// The chart is made taller than its placeholder (the grid) by the two strips below it. The
// ability strip ends 54 pixels below the grid; a chart only 40 pixels taller would cut it to
// its top two rows, since a window draws its children only inside itself.
constexpr int strips_height = tw_typechart::ability_y + cell - tw_typechart::grid_size;
static_assert(strips_height == 54);

bool is_axis(const char* from) { return is(from, "TpCt") || is(from, "TpCb") || is(from, "TpCl") || is(from, "TpCr"); }

// The menu entries of the three modes, newest chart last, each with the key that selects it
// and the name of the generation's version row.
struct mode_entry {
    int mode;
    int version_row;
    const char* key;
};
constexpr mode_entry mode_entries[] = {{2, 5, "\tF5"}, {1, 10, "\tF6"}, {0, 22, "\tF7"}};


// Puts `made` in place of the placeholder `cover_id` and attaches it as `attach_id`; when the
// placeholder refuses, prints `failure` and drops the window. Answers the window when it is in.
// Whether notifications to the placeholder's id still reach the placeholder afterwards.
enum class placeholder_id { kept, removed };

template <typename Window>
Window* cover(tw_skinwindow& window, std::unique_ptr<Window> made, const char* cover_id, const char* attach_id,
              placeholder_id placeholder, const char* failure) {
    if (window.array2control(cover_id, NOTIFY_TYPE_COVERWITH, 0, 0, 0, made.get()) != 1) {
        output->print_info("%s", failure);
        return nullptr;
    }
    Window* placed = made.release();  // its new parent owns it now
    if (placeholder == placeholder_id::removed)
        window.array2control(cover_id, NOTIFY_TYPE_REMOVE, 0, 0, 0, nullptr);
    placed->attach(&window, attach_id);
    return placed;
}

// What the ability strip says of one attacking type, as the multiplier of the attack with the
// ability ("." where the ability changes nothing), from the modifier and the combined kind.
const char* ability_strip_entry(char modifier, int kind) {
    static constexpr const char* halved[6] = {"0", "1/8", "1/4", "1/2", "1", "2"};
    if (modifier == 'X')
        return "0";
    if (modifier == '-' && kind >= 0 && kind < 6)
        return halved[kind];
    return ".";
}

// The legend's pictures, from no effect up: x0, x1/8, x1/4, x1/2, x2, x4, one below the
// other from the top of the column.
constexpr const char* legend_ids[6] = {"LGD0", "LGD1", "LGD2", "LGD3", "LGD4", "LGD5"};
constexpr int legend_x = 336, legend_y = 30, legend_step = 20;
// The legend's entry of a combined kind (0 none ... 5 quadruple; normal has none), and of
// that kind halved by an ability.
constexpr int legend_of_combined[6] = {0, 2, 3, -1, 4, 5};
constexpr int legend_of_halved[6] = {0, 1, 2, 3, -1, 4};
// The multipliers of the combination strip as the hint writes them.
constexpr const char* combined_multiplier[6] = {"0", "1/4", "1/2", "1", "2", "4"};

// Which of the legend's multipliers chart `mode` can show: its cells, every combination of
// two types in the strip, and in mode 0 (the only one with abilities) what each ability that
// changes effectiveness makes of them.
std::array<bool, 6> compute_legend_entries(int mode) {
    std::vector<int> abilities;  // those that change effectiveness, for mode 0
    for (int ability = 0; mode == 0 && ability < ability_modifier_rows; ++ability)
        if (ability_changes_types(ability))
            abilities.push_back(ability);
    type_chart_cells chart{};
    fill_chart(mode, chart);
    std::array<bool, 6> shown{};
    const auto combine = [&](int a, int t1, int t2) {
        const int c1 = chart[a][t1], c2 = chart[a][t2];
        if (c1 == TYPE_EFFECT_NONE || c2 == TYPE_EFFECT_NONE)
            return 0;
        return c1 + c2 - 2 * TYPE_EFFECT_NORMAL + 3;
    };
    for (int a = 1; a <= type_count; ++a) {
        // What the abilities make of this attacking type depends on it alone: an ability that
        // cancels it shows the 0, one that halves it the halved multipliers.
        bool cancelled = false, halved = false;
        for (const int ability : abilities) {
            const char m = ability_modifier(ability, a);
            cancelled = cancelled || m == 'X';
            halved = halved || m == '-';
        }
        if (cancelled)
            shown[0] = true;
        for (int t1 = 1; t1 <= type_count; ++t1)
            for (int t2 = 0; t2 <= type_count; ++t2) {
                const int kind = combine(a, t1, t2);
                if (legend_of_combined[kind] >= 0)
                    shown[legend_of_combined[kind]] = true;
                if (halved && legend_of_halved[kind] >= 0)
                    shown[legend_of_halved[kind]] = true;
            }
    }
    return shown;
}

// The same, worked out once per mode: a mode change redraws the legend at once.
std::array<bool, 6> legend_entries(int mode) {
    static std::array<bool, 6> known[type_chart_modes];
    static bool worked_out[type_chart_modes] = {};
    if (mode < 0 || mode >= type_chart_modes)
        return compute_legend_entries(mode);
    if (!worked_out[mode]) {
        known[mode] = compute_legend_entries(mode);
        worked_out[mode] = true;
    }
    return known[mode];
}

}  // namespace

void type_chart_tab::build() {
    for (const char* marker : {"TpC1", "TpC2"}) {
        auto shade = std::make_unique<tw_shade>();
        shade->show(false);
        cover(m_window, std::move(shade), "TpCt", marker, placeholder_id::kept,
              is(marker, "TpC1") ? "--OVUI: Byly nejake problemy s prvni typovou listou....\n"
                                 : "--OVUI: Byly nejake problemy s druhou typovou listou....\n");
    }

    struct axis_place {
        const char* id;
        tw_typeaxis::orientation along;
        const char* failure;
    };
    const axis_place axes[] = {
        {"TpCt", tw_typeaxis::orientation::horizontal,
         "--OVUI: Byly nejake problemy s vrchni listou na tabulce typu....\n"},
        {"TpCl", tw_typeaxis::orientation::vertical, "--OVUI: Byly nejake problemy s levou listou na tabulce typu....\n"},
        {"TpCb", tw_typeaxis::orientation::horizontal,
         "--OVUI: Byly nejake problemy se spodni listou na tabulce typu....\n"},
        {"TpCr", tw_typeaxis::orientation::vertical,
         "--OVUI: Byly nejake problemy s pravou listou na tabulce typu....\n"},
    };
    for (const axis_place& axis : axes)
        cover(m_window, std::make_unique<tw_typeaxis>(axis.along), axis.id, axis.id, placeholder_id::kept, axis.failure);

    m_chart = cover(m_window, std::make_unique<tw_typechart>(), "TpCg", "TpCg", placeholder_id::removed,
                    "--OVUI: Byly nejake problemy s tabulkou typu....\n");
    if (!m_chart)
        return;
    const tw_result w = send("TpCg", NOTIFY_TYPE_GETW);
    const tw_result h = send("TpCg", NOTIFY_TYPE_GETH);
    send("TpCg", NOTIFY_TYPE_SIZE, 0, static_cast<int>(w), static_cast<int>(h) + strips_height);
    m_origin_x = static_cast<int>(send("TpCg", NOTIFY_TYPE_GETX)) - cell;
    m_origin_y = static_cast<int>(send("TpCg", NOTIFY_TYPE_GETY)) - cell;

    // The combination strip tells what each cell means: an invisible strip over it, above
    // the chart (which reports nothing below its grid), reports the pointer as "TpCs".
    if (auto* tab = dynamic_cast<tw_container*>(m_chart->parent())) {
        auto* strip = new tw_hotspot();
        tab->link(strip);
        const tw_rect chart = m_chart->rect();
        strip->move({chart.x, chart.y + tw_typechart::combo_y, tw_typechart::grid_size, cell});
        strip->attach(&m_window, "TpCs");
    }
    set_caption("cTPX", lang_get_text(text_ids::caption_chart_axes));
    show_legend();
}

void type_chart_tab::show_legend() {
    const std::array<bool, 6> shown = legend_entries(m_chart ? m_chart->mode() : 0);
    int y = legend_y;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        show(legend_ids[i], shown[i]);
        if (!shown[i])
            continue;
        send(legend_ids[i], NOTIFY_TYPE_MOVE, 0, legend_x, y);
        y += legend_step;
    }
}

void type_chart_tab::hint_combination(int attacking) {
    if (!m_chart || attacking < 1 || attacking > type_count)
        return;
    const std::string type = lang_get_type(attacking);
    const int in_force = m_chart->ability_in_force();
    if (ability_modifier(in_force, attacking) != ' ') {
        const std::string ability = lang_get_ability(in_force, 0);
        const bool certain = m_chart->ability2() == 0;
        hint(lang_get_text(certain ? text_ids::hint_chart_ability_certain : text_ids::hint_chart_ability_possible,
                           {.p5 = type.c_str(), .p6 = ability.c_str()}));
        return;
    }
    hint(lang_get_text(text_ids::hint_chart_combined,
                       {.p5 = type.c_str(), .p6 = combined_multiplier[m_chart->combined(attacking)]}));
}

void type_chart_tab::show_pokemon(int type1, int type2, int ability1, int ability2) {
    // A type the chart has no row for gets no marker (it would land on a glyph strip or
    // outside the tab); the chart itself shows such a type as normal.
    const auto place_marker = [this](const char* marker, int type) {
        if (type < 1 || type > type_count) {
            show(marker, false);
            return;
        }
        send(marker, NOTIFY_TYPE_MOVE, 0, m_origin_x + cell, m_origin_y + cell * type);
        show(marker, true);
    };
    place_marker("TpC1", type1);
    place_marker("TpC2", type2);
    send("TpCg", NOTIFY_TYPE_SETVAL, ability1, type1, type2,
         reinterpret_cast<void*>(static_cast<std::intptr_t>(ability2)));
    note_chart();
}

void type_chart_tab::show_pokemon(int p) {
    const auto at = [p](int field) { return get_int(pokemon_table, p, field); };
    show_pokemon(at(dex_pokemon_type1_field), at(dex_pokemon_type2_field), at(dex_pokemon_ability1_field), at(dex_pokemon_ability2_field));
}

bool type_chart_tab::on_key(int key) {
    if (key != TW_VK_F5 && key != TW_VK_F6 && key != TW_VK_F7)
        return false;
    if (m_state.current_tab == tab_index(dex_tab::type_chart))
        set_mode(key == TW_VK_F5 ? 2 : key == TW_VK_F6 ? 1 : 0);
    return true;
}

void type_chart_tab::after_pointer_move() {
    if (m_hovered || !m_crosshair_shown)
        return;
    show("TpC|", false);
    show("TpC-", false);
    m_crosshair_shown = false;
    m_journal->note("crosshair hidden");
}

void type_chart_tab::set_mode(int m) {
    send("TpCg", NOTIFY_TYPE_CHANGEVAL, m);
    show_legend();
    note_chart();
}

void type_chart_tab::note_chart() {
    if (!m_journal || !m_journal->on() || !m_chart)
        return;
    std::string combined, strip;
    const int in_force = m_chart->ability_in_force();
    for (int a = 1; a <= type_count; ++a) {
        const int kind = m_chart->combined(a);
        combined += static_cast<char>('0' + kind);
        strip += ' ';
        strip += ability_strip_entry(ability_modifier(in_force, a), kind);
    }
    m_journal->note("type chart mode %d cells %d types %d %d combined %s ability %d strip%s", m_chart->mode(),
                    m_chart->grid()->children().size(), m_chart->type1(), m_chart->type2(), combined.c_str(),
                    in_force, strip.c_str());
}

bool type_chart_tab::on_notify(const char* from, int msg, int a, int x, int y, void*, tw_result& answer) {
    if (msg == NOTIFY_TYPE_VALCHANGED && is(from, "TpCg")) {
        send("TpC|", NOTIFY_TYPE_MOVE, 0, m_origin_x + cell * x, m_origin_y);
        send("TpC-", NOTIFY_TYPE_MOVE, 0, m_origin_x, m_origin_y + cell * y);
        show("TpC|", true);
        show("TpC-", true);
        if (!m_crosshair_shown || x != m_noted_column || y != m_noted_row)
            m_journal->note("crosshair column %d row %d effect %d", x, y, m_chart ? m_chart->effect(x, y) : -1);
        m_noted_column = x;
        m_noted_row = y;
        m_hovered = true;
        m_crosshair_shown = true;
        answer = 0;
        return true;
    }
    if (msg == NOTIFY_TYPE_PRESSED && is(from, "TpC~")) {
        const tw_result mode = send("TpCg", NOTIFY_TYPE_GETVAL);
        menu_items items;
        for (const mode_entry& entry : mode_entries) {
            menu_item item;
            item.item_id = entry.mode;
            item.item_flags = MENU_ITEM_RADIO | (mode == entry.mode ? MENU_ITEM_CHECKED : 0u);
            item.text = lang_get_text(text_ids::version_name.id(entry.version_row)) + entry.key;
            items.push_back(std::move(item));
        }
        m_menus.open(items, 0, DEX_MENU_TYPECHART, &m_window, &m_window, -1, -1);
        answer = 0;
        return true;
    }
    if (msg == NOTIFY_TYPE_MOUSEMOVE && is(from, "TpCs")) {
        hint_combination(x / cell + 1);
        answer = 1;
        return true;
    }
    if (msg == NOTIFY_TYPE_MOUSEMOVE && is_axis(from)) {
        hint(lang_get_type(a));
        answer = 1;
        return true;
    }
    return false;
}

bool type_chart_tab::on_menu_notify(int msg, int kind, int id, void*, tw_result& answer) {
    if (kind != DEX_MENU_TYPECHART)
        return false;
    if (msg == NOTIFY_TYPE_MENU) {
        set_mode(id);
        answer = 0;
        return true;
    }
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER) {  // the mode entries have no hint
        answer = 0;
        return true;
    }
    return false;
}
