// The detail page: one fill per opened Pokémon, in the order the page has always been
// filled, so that the other parts see the new Pokémon when they are asked.
#include "dex_window/detail_page.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/detail_texts.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/evolution_view.h"
#include "dex_window/move_lists.h"
#include "dex_window/type_chart_tab.h"
#include "duvi/notify_types.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"

#include <cstring>
#include <string>

namespace {

// An egg group that cannot breed at all.
constexpr int egg_group_none = 15;

struct stat_row {
    const char* suffix;
    int field;
    bool is_hp;
};
constexpr stat_row base_stats[] = {
    {" HP", dex_pokemon_hp_field, true},          {" ATK", dex_pokemon_attack_field, false},
    {" DEF", dex_pokemon_defence_field, false},   {" SPD", dex_pokemon_speed_field, false},
    {" SAT", dex_pokemon_sp_attack_field, false}, {" SDE", dex_pokemon_sp_defence_field, false},
};

int pokemon_int(int p, int field) { return get_int(pokemon_table, p, field); }

bool is(const char* id, const char* name) { return std::strncmp(id, name, 4) == 0; }

}  // namespace

detail_page::detail_page(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state,
                         type_chart_tab& type_chart, evolution_view& evolution, move_lists& moves,
                         compare_chart_tab& compare)
    : dex_window_part(window, menus, state), m_type_chart(type_chart), m_evolution(evolution), m_moves(moves),
      m_compare(compare) {}

detail_page::~detail_page() = default;

void detail_page::fill_detail(int p) {
    if (m_state.displayed_pokemon == p)
        return;
    m_state.current_pokemon = p;

    show_basic_data(p);
    show_sizes(p);
    show_catch_rate(p);
    show_base_stats(p);
    send("dPIC", NOTIFY_TYPE_SWITCHFILE, 7, p, 3);
    show_captions(p);

    m_moves.fill(p);
    const int base = m_evolution.build_evolution(p);
    // Egg moves belong to the Pokémon itself when it has any, else to its family's base form.
    const int parent = pokemon_int(p, dex_pokemon_has_egg_moves_field) != 0 ? p : base;
    send("BRD~", pokemon_int(parent, dex_pokemon_has_egg_moves_field) != 0 ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE);
    m_moves.show_egg_moves(parent);

    m_state.displayed_pokemon = p;
    m_moves.group_versions();
    m_compare.refresh_subjects(true);
    note_detail(p);
}

void detail_page::note_detail(int p) {
    if (!m_journal || !m_journal->on())
        return;
    auto at = [p](int field) { return pokemon_int(p, field); };
    m_journal->note(
        "detail %d type %d %d height %d weight %d ability %d %d stats %d %d %d %d %d %d special %d "
        "entry %zu",
        p, at(dex_pokemon_type1_field), at(dex_pokemon_type2_field), at(dex_pokemon_height_cm_field),
        at(dex_pokemon_weight_g_field), at(dex_pokemon_ability1_field), at(dex_pokemon_ability2_field),
        at(base_stats[0].field), at(base_stats[1].field), at(base_stats[2].field), at(base_stats[3].field),
        at(base_stats[4].field), at(base_stats[5].field), at(dex_pokemon_special_field),
        get_string(pokemon_table, p, dex_pokedex_entry_field).size());
}

void detail_page::show_basic_data(int p) {
    auto caption = [this](const char* id, const std::string& text) {
        send(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
    };
    caption("dNME", name_in_capitals(get_string(pokemon_table, p, dex_pokemon_name_field)));

    std::string entry = lang_format_text(get_string(pokemon_table, p, dex_pokedex_entry_field));
    if (!entry.empty() && entry[0] == '[')
        entry.clear();
    caption("dDEX", entry);

    const int t1 = pokemon_int(p, dex_pokemon_type1_field);
    const int t2 = pokemon_int(p, dex_pokemon_type2_field);
    caption("dTP1", lang_get_type(t1));
    caption("dTP2", lang_get_type(t2));
    m_type_chart.show_pokemon(t1, t2, pokemon_int(p, dex_pokemon_ability1_field),
                              pokemon_int(p, dex_pokemon_ability2_field));

    const int g1 = pokemon_int(p, dex_pokemon_egg_group1_field);
    const int g2 = pokemon_int(p, dex_pokemon_egg_group2_field);
    caption("dBR1", egg_group_text(g1));
    caption("dBR2", g2 != 0 ? egg_group_text(g2) : std::string());
    send("BRDS", g1 != egg_group_none ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE);

    caption("dAB1", lang_get_ability(pokemon_int(p, dex_pokemon_ability1_field), 0));
    caption("dAB2", lang_get_ability(pokemon_int(p, dex_pokemon_ability2_field), 0));
    caption("dGEN", get_string(pokemon_table, p, dex_pokemon_category_field));
}

void detail_page::show_sizes(int p) {
    auto caption = [this](const char* id, const std::string& text) {
        send(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
    };
    caption("dHTM", height_metric_text(pokemon_int(p, dex_pokemon_height_cm_field)));
    caption("dHTU", height_imperial_text(pokemon_int(p, dex_pokemon_height_in_field)));
    caption("dWTM", weight_metric_text(pokemon_int(p, dex_pokemon_weight_g_field)));
    caption("dWTU", weight_imperial_text(pokemon_int(p, dex_pokemon_weight_lb_tenths_field)));
    caption("dCOL", lang_get_color(pokemon_int(p, dex_pokemon_color_field)));
    caption("dEXP", lang_format_int(pokemon_int(p, dex_pokemon_base_experience_field)));
}

void detail_page::show_catch_rate(int p) {
    const int rate = pokemon_int(p, dex_pokemon_catch_rate_field);
    std::string value, share;
    if (rate != 0) {
        value = lang_format_int(rate);
        const std::string percent = lang_format_percent(catch_rate_share(rate));
        share = lang_get_text(text_ids::catch_rate_share, {.p5 = percent.c_str()});
    }
    send("dCTC", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(value.c_str()));
    send("dCTc", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(share.c_str()));
}

void detail_page::show_base_stats(int p) {
    for (const stat_row& s : base_stats)
        show_stats(s.suffix, pokemon_int(p, s.field), s.is_hp);

    const int special = pokemon_int(p, dex_pokemon_special_field);
    if (special != 0) {
        const std::string text = lang_format_int(special);
        send("dSPC", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
        send("sSPC", NOTIFY_TYPE_SETVAL, special);
    }
    for (const char* id : {"dSPC", "sSPC", "cSPC", "-SPC"})
        send(id, special != 0 ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE);  // the dash of an empty range too

    const bool has_sets = list_size(pokemon_table, p, dex_stat_sets_field) > 0;
    for (const char* id : {"Ver:", "STV~", "(ver"})
        send(id, has_sets ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE);
    if (has_sets) {
        const std::string name =
            lang_get_text(text_ids::version_name.group, get_list_value(pokemon_table, p, dex_stat_sets_field, 0, 0));
        send("(ver", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(name.c_str()));
    }
    m_stat_set = 0;
}

void detail_page::show_captions(int p) {
    auto caption = [this](const char* id, const std::string& text) {
        send(id, NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(text.c_str()));
    };
    using namespace text_ids;
    caption("cTP1", lang_get_text(caption_types, {.p1 = pokemon_int(p, dex_pokemon_type1_field),
                                                  .p2 = pokemon_int(p, dex_pokemon_type2_field)}));
    caption("cBRG", lang_get_text(caption_egg_groups, {.p1 = pokemon_int(p, dex_pokemon_egg_group1_field),
                                                       .p2 = pokemon_int(p, dex_pokemon_egg_group2_field)}));
    caption("cAB1", lang_get_text(caption_abilities, {.p1 = pokemon_int(p, dex_pokemon_ability1_field),
                                                      .p2 = pokemon_int(p, dex_pokemon_ability2_field)}));
    caption("cSTA", lang_get_text(caption_base_stats));
    caption("cHP", lang_get_text(caption_hp));
    caption("cATK", lang_get_text(caption_attack));
    caption("cDEF", lang_get_text(caption_defence));
    caption("cSPD", lang_get_text(caption_speed));
    caption("cSAT", lang_get_text(caption_special_attack));
    caption("cSDE", lang_get_text(caption_special_defence));
    caption("cSPC", lang_get_text(caption_special));
    caption("cGEN", lang_get_text(caption_category));
    caption("cHT", lang_get_text(caption_height));
    caption("cWT", lang_get_text(caption_weight));
    caption("cCOL", lang_get_text(caption_colour));
    caption("cEXP", lang_get_text(caption_experience));
    caption("cCTC",
            pokemon_int(p, dex_pokemon_catch_rate_field) != 0 ? lang_get_text(caption_catch_rate) : std::string());
    caption("Ver:", lang_get_text(caption_stat_set));
}

void detail_page::show_stats(const char* suffix, int base, bool is_hp) {
    char id[5] = {};
    std::strncpy(id, suffix, 4);
    auto with = [&id](char letter) {
        id[0] = letter;
        return id;
    };
    const std::string value = lang_format_int(base);
    send(with('d'), NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(value.c_str()));
    send(with('s'), NOTIFY_TYPE_SETVAL, base);
    send(with('g'), NOTIFY_TYPE_SETVAL, stat_gauge_value(base));
    const std::string lowest = stat_lowest_text(base, is_hp);
    send(with('v'), NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(lowest.c_str()));
    const std::string highest = stat_highest_text(base, is_hp);
    send(with('^'), NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(highest.c_str()));
}

void detail_page::show_stat_set(int i) {
    const int p = m_state.current_pokemon;
    m_stat_set = i;
    const std::string name =
        lang_get_text(text_ids::version_name.group, get_list_value(pokemon_table, p, dex_stat_sets_field, i, 0));
    send("(ver", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(name.c_str()));
    for (int s = 0; s < 6; ++s)
        show_stats(base_stats[s].suffix, get_list_value(pokemon_table, p, dex_stat_sets_field, i, s + 1),
                   base_stats[s].is_hp);
}

int detail_page::ability(int which) const {
    if (m_state.displayed_pokemon < 0)
        return 0;
    return pokemon_int(m_state.displayed_pokemon, which == 1 ? dex_pokemon_ability1_field : dex_pokemon_ability2_field);
}

void detail_page::open_stat_set_menu() {
    const int p = m_state.current_pokemon;
    menu_items items;
    const int count = list_size(pokemon_table, p, dex_stat_sets_field);
    for (int i = 0; i < count; ++i) {
        menu_item item;
        item.item_id = i;
        item.item_flags = MENU_ITEM_RADIO | (i == m_stat_set ? MENU_ITEM_CHECKED : 0u);
        item.text =
            lang_get_text(text_ids::version_name.group, get_list_value(pokemon_table, p, dex_stat_sets_field, i, 0));
        items.push_back(std::move(item));
    }
    if (!items.empty())
        m_menus.open(items, 0, DEX_MENU_STATSET, &m_window, &m_window, -1, -1);
}

bool detail_page::on_notify(const char* from, int msg, int, int, int, void*, tw_result& answer) {
    const bool first = is(from, "dAB1");
    if (first || is(from, "dAB2")) {
        const int a = ability(first ? 1 : 2);
        if (msg == NOTIFY_TYPE_PRESSED) {
            if (a != 0)
                m_ability_window = std::make_unique<tw_msgwindow>(
                    lang_get_text(text_ids::ability_description.group, a), lang_get_ability(a, 0));
            answer = 0;
            return true;
        }
        if (msg == NOTIFY_TYPE_MOUSEMOVE) {
            if (a == 0) {
                answer = -3;
                return true;
            }
            const std::string hint =
                lang_get_ability(a, 0) + ": " + lang_get_text(text_ids::ability_description.group, a);
            send("SBAR", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, reinterpret_cast<void*>(m_state.answer(hint)));
            answer = 1;
            return true;
        }
        return false;
    }
    if (is(from, "STV~") && msg == NOTIFY_TYPE_PRESSED) {
        open_stat_set_menu();
        answer = 0;
        return true;
    }
    return false;
}

bool detail_page::on_menu_notify(int msg, int kind, int id, void*, tw_result& answer) {
    if (kind != DEX_MENU_STATSET)
        return false;
    if (msg == NOTIFY_TYPE_MENU)
        show_stat_set(id);
    answer = 0;
    return true;
}
