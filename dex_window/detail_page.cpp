// The detail page: its windows at construction and one fill per opened Pokémon.
#include "dex_window/detail_page.h"
#include "dex/dex_fields.h"

#include "base/output_channel.h"
#include "dex/dex_table.h"
#include "dex_window/detail_texts.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_window_state.h"
#include "duvi/notify_types.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "ovui/tw_ovico.h"

#include <cstring>
#include <string>

namespace {

// An egg group that cannot breed at all.
constexpr int egg_group_none = 15;

// The suffix's leading blank holds the place of the letter that show_stats writes over it, so "
// HP" serves as "dHP", "sHP" and "gHP". is_hp selects the HP form of the level-100 range.
struct stat_row {
    const char* suffix;
    int field;
    bool is_hp;
};
// The order is shared with the stat sets: show_stat_set reads column s + 1 of a set for entry s,
// and pokemon_shown takes entry 0 as HP. Reordering these rows alone would put a set's numbers
// under the wrong stats.
constexpr stat_row base_stats[] = {
    {" HP", 0x13, true},   {" ATK", 0x14, false}, {" DEF", 0x15, false},
    {" SPD", 0x16, false}, {" SAT", 0x17, false}, {" SDE", 0x18, false},
};

// The labels of the page that read the same for every Pokémon.
struct fixed_caption {
    const char* id;
    text_ids::text_id text;
};
constexpr fixed_caption fixed_captions[] = {
    {"cSTA", text_ids::caption_base_stats}, {"cHP", text_ids::caption_hp},
    {"cATK", text_ids::caption_attack},     {"cDEF", text_ids::caption_defence},
    {"cSPD", text_ids::caption_speed},      {"cSAT", text_ids::caption_special_attack},
    {"cSDE", text_ids::caption_special_defence}, {"cSPC", text_ids::caption_special},
    {"cGEN", text_ids::caption_category},   {"cHT", text_ids::caption_height},
    {"cWT", text_ids::caption_weight},      {"cCOL", text_ids::caption_colour},
    {"cEXP", text_ids::caption_experience},
};

int pokemon_int(int p, int field) { return get_int(pokemon_table, p, field); }

}  // namespace

detail_page::detail_page(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
    : dex_window_part(window, menus, state) {}

// Defined here because the header only forward-declares the window classes its unique_ptr members
// hold, and deleting them needs the complete types.
detail_page::~detail_page() = default;

void detail_page::build() {
    auto picture = std::make_unique<tw_ovico>(7, 1, 3);
    // The raw pointer is kept because attach below needs the picture whichever owner it ends up
    // with: the container after an answer of 1, m_unplaced_picture otherwise. Releasing it without
    // that answer would leave it with no owner.
    tw_ovico* placed = picture.get();
    if (send("dPIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, placed) == 1) {
        picture.release();  // the placeholder's container owns it now
    } else {
        output->print_info("--OVUI: Byly nejake problemy s obrazkem v Zakladnich informacich....\n");
        m_unplaced_picture = std::move(picture);
    }
    // Both messages go out before the picture is attached under the same id, so they are meant for
    // the placeholder. Attaching first could hide or remove the picture itself.
    show("dPIC", false);
    send("dPIC", NOTIFY_TYPE_REMOVE);
    placed->attach(&m_window, "dPIC");

    set_caption("-STA", "-");
    set_caption("-SPC", "-");
    set_caption("cSTb", lang_get_text(text_ids::caption_stat_base));
    set_caption("cSTv", lang_get_text(text_ids::caption_stat_lowest));
    set_caption("cST^", lang_get_text(text_ids::caption_stat_highest));
    set_caption("cSTc", lang_get_text(text_ids::caption_stat_gauge));
    // 255 tops both scales: the "s" bars take the base value itself, and the "g" gauges take
    // stat_gauge_value, which runs from 0 for a base of 0 to 255 for a base of 255.
    for (const char* gauge : {"gHP", "gATK", "gDEF", "gSPD", "gSAT", "gSDE", "sHP", "sATK", "sDEF", "sSPD",
                              "sSAT", "sSDE", "sSPC"})
        send(gauge, NOTIFY_TYPE_SETMAX, 255);
}

// The helpers get p directly; m_pokemon is for later, when the stat-set menu and show_stat_set
// need to know whose sets they work on. show_base_stats also puts the chosen set back to 0, so a
// choice made for the previous Pokémon does not carry over.
void detail_page::show_pokemon(int p) {
    m_pokemon = p;
    show_basic_data(p);
    show_sizes(p);
    show_catch_rate(p);
    show_base_stats(p);
    send("dPIC", NOTIFY_TYPE_SWITCHFILE, 7, p, 3);
    show_captions(p);
}

// Changes nothing on the page: it reads the values again from the table, and only while the
// journal is on. The entry's size is that of the stored text, before show_basic_data formats or
// blanks it.
void detail_page::pokemon_shown(int p) {
    if (!m_journal->on())
        return;
    auto at = [p](int field) { return pokemon_int(p, field); };
    const int hp = at(base_stats[0].field);
    // The c_str() pointers come from temporary strings, which live until the end of this whole
    // statement. Moving the calls into const char* variables beforehand would leave them dangling.
    m_journal->note("detail %d type %d %d height %d weight %d ability %d %d stats %d %d %d %d %d %d special %d "
                    "hp100 %s %s entry %zu",
                    p, at(dex_pokemon_type1_field), at(dex_pokemon_type2_field), at(dex_pokemon_height_cm_field), at(dex_pokemon_weight_g_field), at(dex_pokemon_ability1_field),
                    at(dex_pokemon_ability2_field), hp, at(base_stats[1].field), at(base_stats[2].field),
                    at(base_stats[3].field), at(base_stats[4].field), at(base_stats[5].field), at(dex_pokemon_special_field),
                    stat_lowest_text(hp, true).c_str(), stat_highest_text(hp, true).c_str(),
                    get_string(pokemon_table, p, dex_pokedex_entry_field).size());
}

void detail_page::show_basic_data(int p) {
    set_caption("dNME", name_in_capitals(get_string(pokemon_table, p, dex_pokemon_name_field)));

    std::string entry = lang_format_text(get_string(pokemon_table, p, dex_pokedex_entry_field));
    // The test runs on the formatted text: an entry that then starts with a square bracket is
    // shown as an empty field.
    if (!entry.empty() && entry[0] == '[')
        entry.clear();
    set_caption("dDEX", entry);

    const int t1 = pokemon_int(p, dex_pokemon_type1_field);
    const int t2 = pokemon_int(p, dex_pokemon_type2_field);
    set_caption("dTP1", lang_get_type(t1));
    set_caption("dTP2", lang_get_type(t2));

    const int g1 = pokemon_int(p, dex_pokemon_egg_group1_field);
    const int g2 = pokemon_int(p, dex_pokemon_egg_group2_field);
    set_caption("dBR1", egg_group_text(g1));
    // A second group of 0 means there is none, and writing an empty caption clears what the
    // previous Pokémon left there.
    set_caption("dBR2", g2 != 0 ? egg_group_text(g2) : std::string());
    // Only the first group decides whether "BRDS" shows. For group 15 the captions above are still
    // written, "dBR1" starting with "F".
    show("BRDS", g1 != egg_group_none);

    set_caption("dAB1", lang_get_ability(pokemon_int(p, dex_pokemon_ability1_field), 0));
    set_caption("dAB2", lang_get_ability(pokemon_int(p, dex_pokemon_ability2_field), 0));
    set_caption("dGEN", get_string(pokemon_table, p, dex_pokemon_category_field));
}

void detail_page::show_sizes(int p) {
    set_caption("dHTM", height_metric_text(pokemon_int(p, dex_pokemon_height_cm_field)));
    set_caption("dHTU", height_imperial_text(pokemon_int(p, dex_pokemon_height_in_field)));
    set_caption("dWTM", weight_metric_text(pokemon_int(p, dex_pokemon_weight_g_field)));
    set_caption("dWTU", weight_imperial_text(pokemon_int(p, dex_pokemon_weight_lb_tenths_field)));
    set_caption("dCOL", lang_get_color(pokemon_int(p, dex_pokemon_color_field)));
    set_caption("dEXP", lang_format_int(pokemon_int(p, dex_pokemon_base_experience_field)));
}

void detail_page::show_catch_rate(int p) {
    // A rate of 0 counts as unknown and leaves both strings empty, so both fields are cleared
    // instead of showing 0 %. A rate of 45 gives 45 * 100 / 255, about 17.6 %.
    const int rate = pokemon_int(p, dex_pokemon_catch_rate_field);
    std::string value, share;
    if (rate != 0) {
        value = lang_format_int(rate);
        const std::string percent = lang_format_percent(catch_rate_share(rate));
        share = lang_get_text(text_ids::catch_rate_share, {.p5 = percent.c_str()});
    }
    set_caption("dCTC", value);
    set_caption("dCTc", share);
}

void detail_page::show_base_stats(int p) {
    for (const stat_row& s : base_stats)
        show_stats(s.suffix, pokemon_int(p, s.field), s.is_hp);

    const int special = pokemon_int(p, dex_pokemon_special_field);
    // With a special value of 0 the old caption and bar value stay in their controls, which does
    // not matter because the loop below hides them.
    if (special != 0) {
        set_caption("dSPC", lang_format_int(special));
        set_value("sSPC", special);
    }
    for (const char* id : {"dSPC", "sSPC", "cSPC", "-SPC"})
        show(id, special != 0);  // the dash of an empty range too

    // Set 0 supplies only the version caption here, and is read only if the list has an entry; the
    // numbers shown come from the Pokémon's own fields.
    const bool has_sets = list_size(pokemon_table, p, dex_stat_sets_field) > 0;
    for (const char* id : {"Ver:", "STV~", "(ver"})
        show(id, has_sets);
    if (has_sets)
        set_caption("(ver", stat_set_caption(p, get_list_value(pokemon_table, p, dex_stat_sets_field, 0, 0)));
    m_state.stat_set = 0;
}

void detail_page::show_captions(int p) {
    using namespace text_ids;
    // The captions for types, egg groups and abilities get both of the record's values as
    // parameters, so their wording can depend on them. That is why they are not in fixed_captions.
    set_caption("cTP1", lang_get_text(caption_types, {.p1 = pokemon_int(p, dex_pokemon_type1_field), .p2 = pokemon_int(p, dex_pokemon_type2_field)}));
    set_caption("cBRG", lang_get_text(caption_egg_groups,
                                  {.p1 = pokemon_int(p, dex_pokemon_egg_group1_field), .p2 = pokemon_int(p, dex_pokemon_egg_group2_field)}));
    set_caption("cAB1", lang_get_text(caption_abilities,
                                  {.p1 = pokemon_int(p, dex_pokemon_ability1_field), .p2 = pokemon_int(p, dex_pokemon_ability2_field)}));
    for (const fixed_caption& c : fixed_captions)
        set_caption(c.id, lang_get_text(c.text));
    // Emptied under the same condition as the value in show_catch_rate, so no label stands beside
    // an empty field.
    set_caption("cCTC", pokemon_int(p, dex_pokemon_catch_rate_field) != 0 ? lang_get_text(caption_catch_rate) : std::string());
    set_caption("Ver:", lang_get_text(caption_stat_set));
}

// Fills the five controls of one stat. For a base of 100 the gauge gets 161 and the range reads
// 205 to 299, or 310 to 404 for HP.
void detail_page::show_stats(const char* suffix, int base, bool is_hp) {
    // At most four characters are copied into the zeroed array, so the fifth stays the terminator
    // even for a four-character suffix such as " ATK".
    char id[5] = {};
    std::strncpy(id, suffix, 4);
    // Each call rewrites the first letter of the one shared buffer and returns that buffer, so a
    // returned id is good only until the next call and must not be kept.
    auto with = [&id](char letter) {
        id[0] = letter;
        return id;
    };
    set_caption(with('d'), lang_format_int(base));
    set_value(with('s'), base);
    set_value(with('g'), stat_gauge_value(base));
    set_caption(with('v'), stat_lowest_text(base, is_hp));
    set_caption(with('^'), stat_highest_text(base, is_hp));
}

void detail_page::show_stat_set(int i) {
    // The sets of the Pokémon on the page, which an evolution member opened from outside a
    // filtered list makes another than the list's selection.
    const int p = m_pokemon;
    // Checked before anything changes, so an index outside the list leaves both the page and the
    // remembered set as they were.
    if (i < 0 || i >= list_size(pokemon_table, p, dex_stat_sets_field))
        return;
    m_state.stat_set = i;
    const int version = get_list_value(pokemon_table, p, dex_stat_sets_field, i, 0);
    set_caption("(ver", stat_set_caption(p, version));
    // Column 0 of a set is its version row and columns 1 to 6 are the stats. The array only keeps
    // them for the journal line; the special value is not part of a set and stays as it was.
    int stats[6] = {};
    for (int s = 0; s < 6; ++s) {
        stats[s] = get_list_value(pokemon_table, p, dex_stat_sets_field, i, s + 1);
        show_stats(base_stats[s].suffix, stats[s], base_stats[s].is_hp);
    }
    if (m_journal->on())
        m_journal->note("stat set %d of %d version %d form %d stats %d %d %d %d %d %d", i, p, version,
                        stat_set_form(p, version), stats[0], stats[1], stats[2], stats[3], stats[4], stats[5]);
}

// Works on the window's displayed Pokémon from the shared state, not on m_pokemon. Any `which`
// other than 1 means the second ability, and callers take 0 as no ability.
int detail_page::ability(int which) const {
    if (m_state.displayed_pokemon < 0)
        return 0;
    return pokemon_int(m_state.displayed_pokemon, which == 1 ? dex_pokemon_ability1_field : dex_pokemon_ability2_field);
}

void detail_page::open_stat_set_menu() {
    const int p = m_pokemon;
    menu_items items;
    const int count = list_size(pokemon_table, p, dex_stat_sets_field);
    for (int i = 0; i < count; ++i) {
        menu_item item;
        // The item's id is the set's index, which comes back through on_menu_notify and goes
        // straight into show_stat_set.
        item.item_id = i;
        item.item_flags = MENU_ITEM_RADIO | (i == m_state.stat_set ? MENU_ITEM_CHECKED : 0u);
        item.text = stat_set_caption(p, get_list_value(pokemon_table, p, dex_stat_sets_field, i, 0));
        items.push_back(std::move(item));
    }
    // A Pokémon without sets gets no menu at all.
    if (!items.empty())
        m_menus.open(items, 0, DEX_MENU_STATSET, &m_window, &m_window, -1, -1);
}

bool detail_page::on_notify(const char* from, int msg, int, int, int, void*, tw_result& answer) {
    const bool first = is(from, "dAB1");
    if (first || is(from, "dAB2")) {
        const int a = ability(first ? 1 : 2);
        if (msg == NOTIFY_TYPE_PRESSED) {
            // A press on an empty ability field is still answered, but opens nothing. Otherwise
            // the new window replaces the one held in m_ability_window, which is destroyed by the
            // assignment, so one at most is kept.
            if (a != 0)
                m_ability_window = std::make_unique<tw_msgwindow>(
                    lang_get_text(text_ids::ability_description.group, a), lang_get_ability(a, 0));
            answer = 0;
            return true;
        }
        if (msg == NOTIFY_TYPE_MOUSEMOVE) {
            // Without an ability the status bar is left alone and the answer differs from the 1
            // given when a hint was written.
            if (a == 0) {
                answer = -3;
                return true;
            }
            hint(lang_get_ability(a, 0) + ": " + lang_get_text(text_ids::ability_description.group, a));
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
    // Other messages of this menu's kind are also answered, with 0, but only this one switches the
    // set.
    if (msg == NOTIFY_TYPE_MENU)
        show_stat_set(id);
    answer = 0;
    return true;
}

int detail_page::stat_set() const { return m_state.stat_set; }
