// Every (group, number) text the program asks the language module for, in one list.
//
// The list model, the Pokédex window and the tests take their ids from here; the catalogue
// sources in data/lang/ must define each of them (a test checks both languages). Each entry
// also says which placeholder slots its caller fills (`passed`) and which of them the text
// must show (`needed`): slots 1 to 4 carry numbers, slots 5 to 8 texts.
//
// Tabs of the detail panel: each names its hint in the window's tab table, so a new tab adds a
// text of its own here (any free number). The first nine took hint numbers 2 to 10 in the
// order of their keys: 0 basic data, 1 base stats, 2 evolution, 3 type chart, 4 egg moves,
// 5 comparison chart, 6 TM/HM and tutor moves, 7 level-up moves, 8 Pokédex entry.
#pragma once

namespace text_ids {

struct text_id {
    int group;
    int number;
};

// Texts numbered first..last within one group.
struct text_range {
    int group;
    int first;
    int last;
    constexpr text_id id(int number) const { return {group, number}; }
    constexpr text_id nth(int index) const { return {group, first + index}; }
};

// Placeholder slots as bits.
inline constexpr unsigned P1 = 1u << 1, P2 = 1u << 2, P3 = 1u << 3, P4 = 1u << 4;
inline constexpr unsigned P5 = 1u << 5, P6 = 1u << 6, P7 = 1u << 7, P8 = 1u << 8;

// T(name, group, number, passed, needed): one text. R(name, group, first, last, passed, needed):
// a numbered family.
#define DUVI_TEXT_IDS(T, R)                                                                       \
    /* Group 1: texts of the window frame and the about box */                                    \
    T(window_title, 0x01, 1, 0, 0)                                                                \
    T(about_text, 0x01, 2, 0, 0)                                                                  \
    /* Group 2: captions, menu items, hints and messages of the Pokédex window */                 \
    T(dex_caption, 0x02, 0, 0, 0)                                                                 \
    T(hint_close_detail, 0x02, 1, 0, 0)                                                           \
    R(hint_tab, 0x02, 2, 10, 0, 0)                                                                \
    T(hint_close_window, 0x02, 11, 0, 0)                                                          \
    T(hint_system_menu, 0x02, 12, 0, 0)                                                           \
    T(caption_types, 0x02, 13, P1 | P2, 0)                                                        \
    T(caption_abilities, 0x02, 14, P1 | P2, 0)                                                    \
    T(caption_base_stats, 0x02, 15, 0, 0)                                                         \
    T(caption_hp, 0x02, 16, 0, 0)                                                                 \
    T(caption_attack, 0x02, 17, 0, 0)                                                             \
    T(caption_defence, 0x02, 18, 0, 0)                                                            \
    T(caption_speed, 0x02, 19, 0, 0)                                                              \
    T(caption_special_attack, 0x02, 20, 0, 0)                                                     \
    T(caption_special_defence, 0x02, 21, 0, 0)                                                    \
    T(caption_category, 0x02, 22, 0, 0)                                                           \
    T(caption_height, 0x02, 23, 0, 0)                                                             \
    T(caption_weight, 0x02, 24, 0, 0)                                                             \
    T(caption_colour, 0x02, 25, 0, 0)                                                             \
    T(caption_experience, 0x02, 26, 0, 0)                                                         \
    T(caption_catch_rate, 0x02, 27, 0, 0)                                                         \
    T(caption_special, 0x02, 29, 0, 0)                                                            \
    T(caption_stat_base, 0x02, 30, 0, 0)                                                          \
    T(caption_stat_lowest, 0x02, 31, 0, 0)                                                        \
    T(caption_stat_highest, 0x02, 32, 0, 0)                                                       \
    T(caption_stat_gauge, 0x02, 33, 0, 0)                                                         \
    T(menu_sort, 0x02, 34, P1 | P2, P1 | P2)                                                      \
    T(hint_sort_ascending, 0x02, 35, 0, 0)                                                        \
    T(hint_sort_descending, 0x02, 36, 0, 0)                                                       \
    T(hint_move_window, 0x02, 37, 0, 0)                                                           \
    T(menu_filter_version, 0x02, 38, 0, 0)                                                        \
    T(hint_level_filtered, 0x02, 39, P1 | P2, P1 | P2)                                            \
    T(hint_level_move, 0x02, 40, P5, P5)                                                          \
    T(hint_level_list, 0x02, 41, 0, 0)                                                            \
    T(hint_list_filtered, 0x02, 42, P1 | P2, P1 | P2)                                             \
    T(hint_list_pokemon, 0x02, 43, P5, P5)                                                        \
    T(hint_list, 0x02, 44, 0, 0)                                                                  \
    T(learn_egg, 0x02, 45, 0, 0)                                                                  \
    T(learn_level_list, 0x02, 47, 0, 0)                                                           \
    T(caption_egg_groups, 0x02, 48, P1 | P2, 0)                                                   \
    T(caption_egg_moves, 0x02, 49, P5, P5)                                                        \
    T(hint_reset_filter, 0x02, 50, 0, 0)                                                          \
    T(hint_parent_search, 0x02, 51, 0, 0)                                                         \
    T(menu_filter_value, 0x02, 52, 0, 0)                                                          \
    T(list_empty, 0x02, 53, 0, 0)                                                                 \
    R(gender_choice, 0x02, 0x36, 0x39, 0, 0)                                                      \
    T(learn_tutor, 0x02, 58, 0, 0)                                                                \
    T(caption_stat_set, 0x02, 59, 0, 0)                                                           \
    T(system_menu_title, 0x02, 60, 0, 0)                                                          \
    T(hint_minimise, 0x02, 61, 0, 0)                                                              \
    T(subject_minimum, 0x02, 62, 0, 0)                                                            \
    T(subject_average, 0x02, 63, 0, 0)                                                            \
    T(subject_maximum, 0x02, 64, 0, 0)                                                            \
    T(menu_subject_by_name, 0x02, 65, 0, 0)                                                       \
    T(menu_scale_linear, 0x02, 66, 0, 0)                                                          \
    T(menu_scale_log_mild, 0x02, 67, 0, 0)                                                        \
    T(menu_scale_log_strong, 0x02, 68, 0, 0)                                                      \
    /* The system menu's commands: restore, move, size, minimise, maximise, close */             \
    R(system_command, 0x02, 80, 85, 0, 0)                                                         \
    T(catch_rate_share, 0x02, 90, P5, P5)                                                         \
    /* Who learns a move: the move lists' row menu and the Pokémon list's filter */              \
    T(menu_who_learns, 0x02, 91, P5, P5)                                                          \
    T(hint_who_learns, 0x02, 92, 0, 0)                                                            \
    T(menu_learns_move, 0x02, 93, 0, 0)                                                           \
    T(menu_learns_all_versions, 0x02, 94, 0, 0)                                                   \
    T(hint_learns_move, 0x02, 95, 0, 0)                                                           \
    T(hint_learns_version, 0x02, 96, 0, 0)                                                        \
    /* A weight in pounds (the number already formatted), a stat set's caption with its form's  */ \
    /* name (version, form), and Deoxys's four forms: Normal, Attack, Defence, Speed            */ \
    T(weight_pounds, 0x02, 100, P5, P5)                                                           \
    T(stat_set_with_form, 0x02, 101, P5 | P6, P5 | P6)                                            \
    R(deoxys_form_name, 0x02, 102, 105, 0, 0)                                                     \
    /* The detail page's picture: its menu entry and hint */                                      \
    T(menu_animate_picture, 0x02, 120, 0, 0)                                                      \
    T(hint_animate_picture, 0x02, 121, 0, 0)                                                      \
    /* How to breed an egg move: the egg list's row menu entry, its versions' answers (a     */ \
    /* count of fathers or chains, or a word), the sentences that say them (move, egg        */ \
    /* species, version; the mother; the version of a special case) and the chains' menu     */ \
    T(menu_how_to_breed, 0x02, 200, 0, 0)                                                         \
    T(hint_how_to_breed, 0x02, 201, 0, 0)                                                         \
    T(breed_count_fathers, 0x02, 202, P1, P1)                                                     \
    T(breed_count_chains, 0x02, 203, P1, P1)                                                      \
    T(breed_word_no_father, 0x02, 204, 0, 0)                                                      \
    T(breed_word_not_egg_move, 0x02, 205, 0, 0)                                                   \
    T(breed_word_no_eggs, 0x02, 206, 0, 0)                                                        \
    T(breed_word_cannot_breed, 0x02, 207, 0, 0)                                                   \
    T(breed_word_ditto, 0x02, 208, 0, 0)                                                          \
    T(breed_fathers, 0x02, 209, P1 | P5 | P6 | P7, P1 | P5 | P6 | P7)                             \
    T(breed_chains, 0x02, 210, P1 | P5 | P6 | P7, P5 | P6 | P7)                                   \
    T(breed_no_father, 0x02, 211, P5 | P6 | P7, P5 | P6)                                          \
    T(breed_not_egg_move, 0x02, 212, P5 | P6 | P7, P5 | P6)                                       \
    T(breed_no_eggs, 0x02, 213, P5 | P6 | P7, P7)                                                 \
    T(breed_cannot_breed, 0x02, 214, P5 | P6 | P7, P6)                                            \
    T(breed_ditto, 0x02, 215, P5 | P6 | P7, 0)                                                    \
    T(breed_mother, 0x02, 216, P5 | P6, P5 | P6)                                                  \
    T(breed_with_ditto, 0x02, 217, P5, P5)                                                        \
    T(breed_light_ball, 0x02, 218, P5 | P6 | P7, P6 | P7)                                         \
    T(breed_chain_level, 0x02, 219, P1, P1)                                                       \
    T(breed_chain_machine, 0x02, 220, 0, 0)                                                       \
    T(breed_chain_join, 0x02, 221, 0, 0)                                                          \
    T(breed_chain_filter, 0x02, 222, P5 | P6 | P7 | P8, P8)                                       \
    T(hint_breed_chain, 0x02, 223, 0, 0)                                                          \
    T(hint_breed_step, 0x02, 224, P5, P5)                                                         \
    T(breed_sentence_join, 0x02, 225, P5 | P6, P5 | P6)                                           \
    /* The comparison chart: a bar's hint and the values of its scales; the empty move list */  \
    T(hint_chart_bar, 0x02, 150, P5 | P6 | P7, P5 | P6 | P7)                                      \
    T(chart_value_height, 0x02, 151, P1, P1)                                                      \
    T(chart_value_weight, 0x02, 152, P1, P1)                                                      \
    T(chart_value_weight_tenths, 0x02, 153, P1 | P2, P1 | P2)                                     \
    T(move_list_empty, 0x02, 154, 0, 0)                                                           \
    /* The type chart: the caption of its axes, and the hints of the combination strip (the */ \
    /* attacking type against the Pokémon; with the ability marker, the ability that changes */ \
    /* it, certain with one ability and possible with two)                                    */ \
    T(caption_chart_axes, 0x02, 130, 0, 0)                                                        \
    T(hint_chart_combined, 0x02, 131, P5 | P6, P5 | P6)                                           \
    T(hint_chart_ability_certain, 0x02, 132, P5 | P6, P5 | P6)                                    \
    T(hint_chart_ability_possible, 0x02, 133, P5 | P6, P5 | P6)                                   \
    /* Groups 6, 8, 12: long caption, description and short caption of the Pokémon list's    */ \
    /* columns, numbered by the int field they show (5 record number, 8 row number, 9 TM/HM, */  \
    /* 11 abilities in their second variant); groups 7, 13, 14 the same for string fields   */  \
    /* 0x100, 0x140, 0x180 as numbers 0, 1, 2                                                */ \
    R(column_caption, 0x06, 0, 29, 0, 0)                                                          \
    R(column_caption_text, 0x07, 0, 2, 0, 0)                                                      \
    R(column_description, 0x08, 0, 29, 0, 0)                                                      \
    R(column_short_caption, 0x0C, 0, 29, 0, 0)                                                    \
    R(column_short_caption_text, 0x0D, 0, 2, 0, 0)                                                \
    R(column_description_text, 0x0E, 0, 2, 0, 0)                                                  \
    /* Group 9: how a Pokémon evolves; groups 10 and 11 the stones and the held trade items */   \
    T(evolution_none, 0x09, 0, 0, 0)                                                              \
    T(evolution_level, 0x09, 1, P1, P1)                                                           \
    T(evolution_friendship, 0x09, 2, 0, 0)                                                        \
    T(evolution_friendship_night, 0x09, 3, 0, 0)                                                  \
    T(evolution_friendship_day, 0x09, 4, 0, 0)                                                    \
    T(evolution_stone, 0x09, 5, P5, P5)                                                           \
    T(evolution_trade, 0x09, 6, P5, 0)                                                            \
    T(evolution_attack_lower, 0x09, 7, 0, 0)                                                      \
    T(evolution_attack_higher, 0x09, 8, 0, 0)                                                     \
    T(evolution_attack_equal, 0x09, 9, 0, 0)                                                      \
    T(evolution_free_slot, 0x09, 10, 0, 0)                                                        \
    T(evolution_random_first, 0x09, 11, 0, 0)                                                     \
    T(evolution_random_second, 0x09, 12, 0, 0)                                                    \
    T(evolution_beauty, 0x09, 13, 0, 0)                                                           \
    R(stone_name, 0x0A, 0, 5, 0, 0)                                                               \
    R(trade_item_name, 0x0B, 0, 5, 0, 0)                                                          \
    /* Group 0xF: columns of the move lists (entry, move number, row, move name) */               \
    T(move_column_entry, 0x0F, 0, 0, 0)                                                           \
    T(move_column_number, 0x0F, 1, 0, 0)                                                          \
    T(move_column_row, 0x0F, 2, 0, 0)                                                             \
    T(move_column_name, 0x0F, 3, 0, 0)                                                            \
    /* The move's own data: captions, add/remove menu entries and their hints (type, power,  */ \
    /* accuracy, PP, damage class), then the damage classes (physical, special, status)      */ \
    R(move_data_caption, 0x0F, 4, 8, 0, 0)                                                        \
    R(move_data_menu, 0x0F, 10, 14, 0, 0)                                                         \
    R(move_data_hint, 0x0F, 20, 24, 0, 0)                                                         \
    R(damage_class_name, 0x0F, 31, 33, 0, 0)                                                      \
    /* Where a Pokémon is found: the encounter methods 1 to 24 and the conditions 1 to 18 of  */ \
    /* dex/dex_encounter_codes.h (number 100 + method, 140 + condition), the three conditions */ \
    /* with a parameter (the starter's and the traded Pokémon's name, the coins), then what   */ \
    /* a Pokémon without an encounter in a version says: evolve from (name, method), breed     */ \
    /* from (name), not obtainable, not in that version's Pokédex                             */ \
    R(encounter_method_name, 0x0F, 101, 124, 0, 0)                                                \
    R(encounter_condition_name, 0x0F, 141, 158, 0, 0)                                             \
    T(encounter_condition_starter, 0x0F, 159, P5, P5)                                             \
    T(encounter_condition_trade, 0x0F, 160, P5, P5)                                               \
    T(encounter_condition_coins, 0x0F, 161, P1, P1)                                               \
    T(obtain_evolve, 0x0F, 170, P5 | P6, P5)                                                      \
    T(obtain_breed, 0x0F, 171, P5, P5)                                                            \
    T(obtain_none, 0x0F, 172, 0, 0)                                                               \
    T(obtain_not_in_version, 0x0F, 173, 0, 0)                                                     \
    /* The "Where to find" list of the detail page's "more" tab: its caption, column captions, */ \
    /* a chance, the mark of a way without an encounter, the row menu and the list's hints;   */ \
    /* the Pokémon list's "found in" filter: its entry, version, location and method choices */ \
    T(where_caption, 0x0F, 180, 0, 0)                                                             \
    R(where_column_caption, 0x0F, 181, 184, 0, 0)                                                 \
    T(where_chance, 0x0F, 185, P1, P1)                                                            \
    T(where_obtain_mark, 0x0F, 186, 0, 0)                                                         \
    T(menu_who_else, 0x0F, 187, P5, P5)                                                           \
    T(hint_who_else, 0x0F, 188, 0, 0)                                                             \
    T(hint_where_list, 0x0F, 189, 0, 0)                                                           \
    T(hint_where_filtered, 0x0F, 190, P1 | P2, P1 | P2)                                           \
    T(menu_found_in, 0x0F, 191, 0, 0)                                                             \
    T(menu_found_all_versions, 0x0F, 192, 0, 0)                                                   \
    T(menu_found_by_location, 0x0F, 193, 0, 0)                                                    \
    T(menu_found_by_method, 0x0F, 194, 0, 0)                                                      \
    T(hint_found_in, 0x0F, 195, 0, 0)                                                             \
    /* The list's short forms: a way without an encounter in the place column (evolve from a  */ \
    /* name, whose method stands in the method column; not obtainable; not in the Pokédex),   */ \
    /* the levels' caption and the version caption menu's filter                              */ \
    T(where_evolve, 0x0F, 196, P5, P5)                                                            \
    T(where_none, 0x0F, 197, 0, 0)                                                                \
    T(where_not_in_version, 0x0F, 198, 0, 0)                                                      \
    T(where_levels_caption, 0x0F, 199, 0, 0)                                                      \
    T(where_filter_version, 0x0F, 200, 0, 0)                                                      \
    /* Groups 0x10 to 0x13: egg groups, version rows (caption and name), ability descriptions */ \
    R(egg_group_name, 0x10, 1, 15, 0, 0)                                                          \
    R(version_caption, 0x11, 1, 23, 0, 0)                                                         \
    R(version_name, 0x12, 1, 23, 0, 0)                                                            \
    R(ability_description, 0x13, 1, 77, 0, 0)

#define DUVI_TEXT_SINGLE(name, group, number, passed, needed) inline constexpr text_id name{group, number};
#define DUVI_TEXT_RANGE(name, group, first, last, passed, needed) inline constexpr text_range name{group, first, last};
DUVI_TEXT_IDS(DUVI_TEXT_SINGLE, DUVI_TEXT_RANGE)
#undef DUVI_TEXT_SINGLE
#undef DUVI_TEXT_RANGE

// The caption of the TM/HM number column of the move lists is the list's field caption 9.
inline constexpr text_id caption_machine_number = column_caption.id(9);

// The description of a list column, from the group and number of its long caption (groups 6
// and 7); the hint of the column menus.
constexpr text_id column_description_of(int caption_group, int caption_index) {
    return {caption_group == column_caption_text.group ? column_description_text.group : column_description.group,
            caption_index};
}

// One row of the list: a single text has first == last.
struct text_id_entry {
    const char* name;
    int group;
    int first;
    int last;
    unsigned passed;
    unsigned needed;
};

#define DUVI_TEXT_SINGLE(name, group, number, passed, needed) {#name, group, number, number, passed, needed},
#define DUVI_TEXT_RANGE(name, group, first, last, passed, needed) {#name, group, first, last, passed, needed},
inline constexpr text_id_entry all_text_ids[] = {DUVI_TEXT_IDS(DUVI_TEXT_SINGLE, DUVI_TEXT_RANGE)};
#undef DUVI_TEXT_SINGLE
#undef DUVI_TEXT_RANGE

// The other tables of the module: type names, ability names in three forms, colour names.
inline constexpr int type_first = 1;
inline constexpr int type_last = 17;
inline constexpr int ability_first = 1;
inline constexpr int ability_last = 77;  // the abilities of generation 3, numbered as the games do
inline constexpr int ability_forms = 3;  // 0 the name, 1 a short name, 2 the name in the other language
inline constexpr int colour_first = 0;
inline constexpr int colour_last = 9;

}  // namespace text_ids
