// How to breed an egg move: the row menu's entry, its answers in words and the chains' menu.
#include "dex_window/egg_breeding_part.h"

#include "dex/dex_loader.h"
#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/version_table.h"
#include "duvi/notify_types.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "ovui/tw_menu_holder.h"
#include "ovui/tw_msgwindow.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int field_name = 0x100;
constexpr int first_breeding_cluster = 3;  // clusters 1 and 2 are generation 1
// DEX_MENU_BREED itself is the id of the row menu's entry, so the answers start one past it.
// Subtracting this base from an item's id gives the index into m_answers.
constexpr int answer_id_base = DEX_MENU_BREED + 1;
// Enough for every version column; ids past it are not ours.
constexpr int most_answers = 64;
// Chain c has the id DEX_MENU_BREED_CHAIN + c, which is also the kind its submenu of steps
// reports. This bound sets the width of that range, both when the menu is built and when its
// messages are recognised.
constexpr int most_chains = 0x10000;

std::string name_of(int record) { return get_string(pokemon_table, record, field_name); }

// Two answers are alike when case, mother, Ditto and special item agree and the lists of fathers
// and chains match with their levels. The lists are compared in order, so the same fathers in
// another order make a different answer.
bool same_answer(const breeding_answer& a, const breeding_answer& b) {
    const auto fathers = [](const breeding_answer& x) {
        std::vector<std::pair<int, int>> out;
        for (const breeding_father& f : x.fathers)
            out.emplace_back(f.species, f.level);
        return out;
    };
    const auto chains = [](const breeding_answer& x) {
        std::vector<std::pair<std::vector<int>, int>> out;
        for (const breeding_chain& c : x.chains)
            out.emplace_back(c.steps, c.level);
        return out;
    };
    return std::tie(a.kind, a.mother, a.with_ditto, a.special) == std::tie(b.kind, b.mother, b.with_ditto, b.special) &&
           fathers(a) == fathers(b) && chains(a) == chains(b);
}

// The version row whose own learn codes are cluster c ("Emerald" for 6).
int row_of_cluster(int c) {
    for (int row = 1; row < version_row_count; ++row)
        if (version_at(row).own_cluster != 0 && version_at(row).cluster == c)
            return row;
    // The search starts at row 1, which leaves 0 free to mean that no row matched.
    return 0;
}

std::string version_name(int row) { return lang_get_text(text_ids::version_name.group, row); }

const char* case_word(breeding_case kind) {
    switch (kind) {
    case breeding_case::fathers: return "fathers";
    case breeding_case::chains: return "chains";
    case breeding_case::no_father: return "no_father";
    case breeding_case::not_an_egg_move: return "not_an_egg_move";
    case breeding_case::no_eggs: return "no_eggs";
    case breeding_case::cannot_breed: return "cannot_breed";
    case breeding_case::ditto: return "ditto";
    }
    return "?";
}

// One bit is set for each cluster, so the journal can show the set as one number: clusters 5 and 6
// give 0x20 | 0x40 = 0x60.
unsigned mask_of(const std::vector<int>& clusters) {
    unsigned mask = 0;
    for (int c : clusters)
        mask |= 1u << c;
    return mask;
}

}  // namespace

egg_breeding_part::egg_breeding_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state,
                                     show_only_handler show_only, open_handler open)
    : dex_window_part(window, menus, state), m_show_only(std::move(show_only)), m_open(std::move(open)) {}

egg_breeding_part::~egg_breeding_part() = default;

// The cluster is used as an index without a check here; answers_for passes just 3 to 9, which fit
// the ten slots. A filled slot is not replaced, so the reference stays good as long as the part
// lives.
const egg_move_breeding& egg_breeding_part::search(int cluster) {
    auto& slot = m_search[static_cast<std::size_t>(cluster)];
    if (!slot) {
        finish_dex();  // the search reads the learnsets
        slot = std::make_unique<egg_move_breeding>(pokemon_table, cluster);
    }
    return *slot;
}

// [SECTION] The answers

std::vector<egg_breeding_part::version_answer> egg_breeding_part::answers_for(const move_row_context& row) {
    std::vector<version_answer> out;
    for (int column : row.version_columns) {
        // Clusters below 3 are dropped, and the upper bound keeps the index inside m_search. A
        // column that mixes early and later clusters is therefore answered by the later ones
        // alone.
        std::vector<int> breeding;
        for (int c : version_clusters(column))
            if (c >= first_breeding_cluster && c < static_cast<int>(m_search.size()))
                breeding.push_back(c);
        if (breeding.empty()) {
            // A generation 1 column: no cluster of it has eggs.
            version_answer none{column, version_clusters(column), version_name(column), {}};
            none.answer.kind = breeding_case::no_eggs;
            out.push_back(std::move(none));
            continue;
        }
        // A column that stands for several clusters asks each; clusters that answer alike
        // share an entry, which names the column when they are all of it.
        std::vector<version_answer> groups;
        for (int c : breeding) {
            breeding_answer a = search(c).answer(row.pokemon, row.move);
            // Each answer is compared with one representative of every group so far. A match adds
            // its cluster to that group; otherwise it starts a new one, whose name is filled in
            // once all clusters have been asked.
            auto same = std::find_if(groups.begin(), groups.end(),
                                     [&](const version_answer& g) { return same_answer(g.answer, a); });
            if (same != groups.end())
                same->clusters.push_back(c);
            else
                groups.push_back({column, {c}, {}, std::move(a)});
        }
        for (version_answer& g : groups) {
            // If clusters 5 and 6 answer alike, there is one group and it bears the column's name.
            // If they differ, there are two entries, each named after the version rows of its own
            // clusters, joined by commas.
            if (groups.size() == 1) {
                g.version = version_name(column);
            } else {
                for (int c : g.clusters) {
                    if (!g.version.empty())
                        g.version += ", ";
                    g.version += version_name(row_of_cluster(c));
                }
            }
            out.push_back(std::move(g));
        }
    }
    return out;
}

std::string egg_breeding_part::summary(const breeding_answer& a) const {
    using namespace text_ids;
    // Just the fathers and chains cases carry a number; the others are fixed words. A kind outside
    // the enumeration falls through to an empty text.
    switch (a.kind) {
    case breeding_case::fathers:
        return lang_get_text(breed_count_fathers, {.p1 = static_cast<int>(a.fathers.size())});
    case breeding_case::chains:
        return lang_get_text(breed_count_chains, {.p1 = static_cast<int>(a.chains.size())});
    case breeding_case::no_father: return lang_get_text(breed_word_no_father);
    case breeding_case::not_an_egg_move: return lang_get_text(breed_word_not_egg_move);
    case breeding_case::no_eggs: return lang_get_text(breed_word_no_eggs);
    case breeding_case::cannot_breed: return lang_get_text(breed_word_cannot_breed);
    case breeding_case::ditto: return lang_get_text(breed_word_ditto);
    }
    return {};
}

std::string egg_breeding_part::sentence(int n) const {
    using namespace text_ids;
    // The index comes from a menu item's id, so it may lie outside the present answers; the result
    // is then empty.
    if (n < 0 || n >= static_cast<int>(m_answers.size()))
        return {};
    const version_answer& v = m_answers[static_cast<std::size_t>(n)];
    const breeding_answer& a = v.answer;
    const std::string move = get_string(move_table, m_move, dex_move_name_field);
    const std::string egg = name_of(m_egg);
    // These values hold pointers into move, egg and the answer's version text, so those strings
    // must outlive every lookup that uses them. The two counted cases copy the set and add their
    // number.
    const lang_values said{.p5 = move.c_str(), .p6 = egg.c_str(), .p7 = v.version.c_str()};
    std::string text;
    switch (a.kind) {
    case breeding_case::fathers: {
        lang_values count = said;
        count.p1 = static_cast<int>(a.fathers.size());
        text = lang_get_text(breed_fathers, count);
        break;
    }
    case breeding_case::chains: {
        lang_values count = said;
        count.p1 = static_cast<int>(a.chains.size());
        text = lang_get_text(breed_chains, count);
        break;
    }
    case breeding_case::no_father: text = lang_get_text(breed_no_father, said); break;
    case breeding_case::not_an_egg_move: text = lang_get_text(breed_not_egg_move, said); break;
    case breeding_case::no_eggs: text = lang_get_text(breed_no_eggs, said); break;
    case breeding_case::cannot_breed: text = lang_get_text(breed_cannot_breed, said); break;
    case breeding_case::ditto: text = lang_get_text(breed_ditto, said); break;
    }
    const auto join = [&text](const std::string& more) {
        // The old text is passed by pointer while its replacement is being built. That works
        // because the lookup returns a finished string before the assignment changes text.
        text = lang_get_text(breed_sentence_join, {.p5 = text.c_str(), .p6 = more.c_str()});
    };
    if (a.special == breeding_special::light_ball)
        join(lang_get_text(breed_light_ball, said));
    // Ditto takes precedence over a named mother. Without it the mother is mentioned when she is a
    // different species from the egg, since otherwise the sentence would say nothing new.
    if (a.with_ditto) {
        join(lang_get_text(breed_with_ditto, {.p5 = egg.c_str()}));
    } else if (a.mother > 0 && a.mother != m_egg) {
        const std::string mother = name_of(a.mother);
        join(lang_get_text(breed_mother, {.p5 = egg.c_str(), .p6 = mother.c_str()}));
    }
    return text;
}

std::string egg_breeding_part::chain_text(const breeding_chain& chain) {
    using namespace text_ids;
    std::string text;
    for (int step : chain.steps) {
        if (!text.empty())
            text += lang_get_text(breed_chain_join);
        text += name_of(step);
    }
    // The TAB parts the joined names from the way the last step learns the move. choose_chain cuts
    // the text at this character, so the two must agree. A level of 0 or less means a machine.
    text += '\t';
    text += chain.level > 0 ? lang_get_text(breed_chain_level, {.p1 = chain.level}) : lang_get_text(breed_chain_machine);
    return text;
}

// [SECTION] The menus

void egg_breeding_part::add_row_entries(const move_row_context& row, menu_items& items) {
    // The entry is offered on egg list rows alone, and for record numbers from 1 up to the table's
    // end. For other rows the earlier answers stay untouched.
    if (!is(row.list, dex_ids::egg_moves) || row.pokemon < 1 || row.pokemon >= record_count(pokemon_table))
        return;
    // Menu messages bring back nothing but a kind and an id, so the egg, the move and the answers
    // are kept here until the next row menu replaces them.
    m_egg = row.pokemon;
    m_move = row.move;
    m_answers = answers_for(row);
    // The chains' menu belonged to the former answers. Resetting this makes choose_chain and
    // open_step ignore a late choice from it until open_chains sets a new answer.
    m_chains_of = -1;
    if (m_answers.size() > most_answers)
        m_answers.resize(most_answers);
    menu_item entry = make_menu_item(DEX_MENU_BREED, MENU_ITEM_SUBMENU, lang_get_text(text_ids::menu_how_to_breed));
    // The id is built from the position in m_answers, so the order of the answers must not change
    // while the menu is in use. The third answer has the id answer_id_base + 2.
    for (std::size_t n = 0; n < m_answers.size(); ++n)
        entry.submenu.push_back(make_menu_item(answer_id_base + static_cast<int>(n), 0,
                                               m_answers[n].version + '\t' + summary(m_answers[n].answer)));
    // A row without version columns yields no answers; the entry is still shown, but greyed out.
    if (entry.submenu.empty())
        entry.item_flags |= MENU_ITEM_DISABLED;
    items.push_back(std::move(entry));
    m_journal->note("breeding move %d egg %d answers %zu", m_move, m_egg, m_answers.size());
}

bool egg_breeding_part::on_menu_notify(int msg, int kind, int id, void*, tw_result& answer) {
    // The kind tells which menu speaks: the row menu, the submenu of answers, the chains' menu, or
    // one chain's steps. A step of the third chain arrives with the kind DEX_MENU_BREED_CHAIN + 2
    // and its record number as the id.
    const bool entry = kind == DEX_MENU_MOVE_ROW && id == DEX_MENU_BREED;
    const bool answer_item = kind == DEX_MENU_BREED;
    const bool chain_item = kind == DEX_MENU_BREED_CHAINS;
    const bool step_item = kind >= DEX_MENU_BREED_CHAIN && kind < DEX_MENU_BREED_CHAIN + most_chains;
    if (!entry && !answer_item && !chain_item && !step_item)
        return false;
    // From here on the message counts as handled, even where nothing is done with it, so other
    // parts do not get to see it.
    answer = 0;
    // The id checks leave out items that have no hint of their own, such as the title of the
    // chains' menu, whose id is 0.
    if (msg == NOTIFY_TYPE_MENU_MOUSEOVER) {
        if (entry)
            hint(lang_get_text(text_ids::hint_how_to_breed));
        else if (answer_item)
            hint(sentence(id - answer_id_base));
        else if (chain_item && id >= DEX_MENU_BREED_CHAIN)
            hint(lang_get_text(text_ids::hint_breed_chain));
        else if (step_item && id > 0 && id < record_count(pokemon_table))
            hint(lang_get_text(text_ids::hint_breed_step, {.p5 = name_of(id).c_str()}));
        return true;
    }
    // Other menu messages, such as a request to fill a submenu, need no work: the submenus are
    // filled when their menus are built.
    if (msg != NOTIFY_TYPE_MENU)
        return true;
    if (answer_item)
        choose(id - answer_id_base);
    else if (chain_item && id >= DEX_MENU_BREED_CHAIN && id < DEX_MENU_BREED_CHAIN + most_chains)
        choose_chain(id - DEX_MENU_BREED_CHAIN);
    else if (step_item)
        open_step(kind - DEX_MENU_BREED_CHAIN, id);
    return true;
}

void egg_breeding_part::choose(int n) {
    if (n < 0 || n >= static_cast<int>(m_answers.size()))
        return;
    const version_answer& v = m_answers[static_cast<std::size_t>(n)];
    const breeding_answer& a = v.answer;
    m_journal->note("breeding move %d egg %d clusters %#x case %s fathers %zu chains %zu", m_move, m_egg,
                    mask_of(v.clusters), case_word(a.kind), a.fathers.size(), a.chains.size());
    // The sentence is made once and serves as the list's hint, the message window's text and the
    // status bar's text, depending on the case.
    const std::string text = sentence(n);
    if (a.kind == breeding_case::fathers) {
        std::vector<int> fathers;
        for (const breeding_father& f : a.fathers)
            fathers.push_back(f.species);
        // The handler may be an empty std::function, and calling one of those throws, so it is
        // tested first.
        if (m_show_only)
            m_show_only(fathers, text);
        hint(text);
    } else if (a.kind == breeding_case::chains) {
        open_chains(n);
    } else {
        // Open menus are closed before the message window is made. Assigning the new window
        // destroys the one before it, so the part holds at most one.
        m_menus.close();
        m_message = std::make_unique<tw_msgwindow>(text, lang_get_text(text_ids::menu_how_to_breed));
        const tw_rect r = m_message->rect();
        m_journal->note("breeding message window at %d,%d size %dx%d", r.x, r.y, r.w, r.h);
        hint(text);
    }
}

// The index is used unchecked; choose, the caller, has tested it against m_answers.
void egg_breeding_part::open_chains(int n) {
    const breeding_answer& a = m_answers[static_cast<std::size_t>(n)].answer;
    // This is set before the menu opens, because the choices made in it are looked up in this
    // answer.
    m_chains_of = n;
    menu_items items;
    // The title is an item with id 0, which on_menu_notify matches to no chain, so choosing it has
    // no effect.
    items.push_back(make_menu_item(0, 0, sentence(n)));
    const int chains = std::min<int>(static_cast<int>(a.chains.size()), most_chains);
    for (int c = 0; c < chains; ++c) {
        const breeding_chain& chain = a.chains[static_cast<std::size_t>(c)];
        menu_item item = make_menu_item(DEX_MENU_BREED_CHAIN + c, MENU_ITEM_SUBMENU, chain_text(chain));
        for (std::size_t s = 0; s < chain.steps.size(); ++s) {
            std::string step = name_of(chain.steps[s]);
            // The level belongs to the step at the chain's end, so that entry alone gets it: in a
            // chain of three steps it is the one with s = 2.
            if (s + 1 == chain.steps.size())
                step += '\t' + (chain.level > 0 ? lang_get_text(text_ids::breed_chain_level, {.p1 = chain.level})
                                                : lang_get_text(text_ids::breed_chain_machine));
            // A step's id is its Pokémon's record number, which open_step later receives as it is.
            item.submenu.push_back(make_menu_item(chain.steps[s], 0, std::move(step)));
        }
        items.push_back(std::move(item));
    }
    tw_popupmenu* menu = m_menus.open(items, MENU_TITLE, DEX_MENU_BREED_CHAINS, &m_window, &m_window, -1, -1);
    // If no menu came back, there is no place or size to note, and the journal line is left out.
    if (menu) {
        const tw_rect r = menu->rect();
        m_journal->note("menu %d open at %d,%d size %dx%d items %zu", DEX_MENU_BREED_CHAINS, r.x, r.y, r.w, r.h,
                        items.size());
    }
}

void egg_breeding_part::choose_chain(int chain) {
    // After a new row menu m_chains_of is -1, so a choice from an older chains' menu ends here.
    // The chain's number is then checked against that answer's own chains.
    if (m_chains_of < 0 || m_chains_of >= static_cast<int>(m_answers.size()))
        return;
    const version_answer& v = m_answers[static_cast<std::size_t>(m_chains_of)];
    if (chain < 0 || chain >= static_cast<int>(v.answer.chains.size()))
        return;
    const breeding_chain& c = v.answer.chains[static_cast<std::size_t>(chain)];
    std::string steps;
    for (int s : c.steps)
        steps += ' ' + std::to_string(s);
    m_journal->note("breeding chain %d steps%s", chain, steps.c_str());
    std::string text = chain_text(c);
    // The part before the TAB is kept, so the hint names the Pokémon of the chain without the
    // level or machine.
    text = text.substr(0, text.find('\t'));
    const std::string move = get_string(move_table, m_move, dex_move_name_field);
    const std::string egg = name_of(m_egg);
    const std::string hint_text = lang_get_text(
        text_ids::breed_chain_filter, {.p5 = move.c_str(), .p6 = egg.c_str(), .p7 = v.version.c_str(), .p8 = text.c_str()});
    // All the chain's steps go to the list as the records to keep, from the first to the one that
    // learns the move by level or machine.
    if (m_show_only)
        m_show_only(c.steps, hint_text);
    hint(hint_text);
}

void egg_breeding_part::open_step(int chain, int record) {
    // Only a step of a chain of the open answer: the menu may be older than the answers.
    if (m_chains_of < 0 || m_chains_of >= static_cast<int>(m_answers.size()))
        return;
    const auto& chains = m_answers[static_cast<std::size_t>(m_chains_of)].answer.chains;
    if (chain < 0 || chain >= static_cast<int>(chains.size()))
        return;
    const auto& steps = chains[static_cast<std::size_t>(chain)].steps;
    // The record must itself be among the steps. A valid chain number is not enough, since the
    // same position may now hold a different chain than when the menu was built.
    if (std::find(steps.begin(), steps.end(), record) == steps.end())
        return;
    m_journal->note("breeding opens record %d", record);
    if (m_open)
        m_open(record);
}
