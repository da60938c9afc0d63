// The column catalogue of the Pokémon list and its operations.
#include "dex_list/column_kinds.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "dex_list/evolution_method_text.h"
#include "dex_list/list_comparators.h"
#include "dex_list/submenu_items.h"
#include "lang/lang_wrappers.h"

#include <string_view>

namespace {

// [SECTION] Sorting by a kind: one comparator, one sort.

void sort_with(index_list& list, list_compare_fn fn, int field, bool descending, std::intptr_t extra = 0) {
    // The comparator carries the direction as 1 or 0 and one integer-sized extra, 0 when the
    // comparison needs no helper. Some callers pass the address of a local helper object there, so
    // sorting must be finished with it when this returns.
    list.sort({list_comparator(fn, field, descending ? 1 : 0, extra)});
}

// The unnamed last parameter is by_kind, kept so that the function fits kind_sort_fn.
void sort_by_field(index_list& list, int field, bool descending, int) {
    sort_with(list, compare_by_field, field, descending);
}

// Serves the record-number column, whose catalogue field is -1, so the comparison cannot rest on a
// Dex field.
void sort_by_number(index_list& list, int field, bool descending, int) {
    sort_with(list, compare_by_number, field, descending);
}

// The row-number column has nothing to compare: its order is the list's order.
void sort_by_position(index_list& list, int, bool descending, int) {
    // Ascending leaves the rows untouched, and descending turns over whatever order they have now:
    // rows 7, 3, 9 become 9, 3, 7, and a second descending sort brings back 7, 3, 9.
    if (descending)
        list.reverse();
}

// For kinds that show two values a record, such as types and egg groups; the catalogue names just
// the first field of the pair.
void sort_by_pair(index_list& list, int field, bool descending, int) {
    sort_with(list, compare_pair, field, descending);
}

void sort_by_ability_names(index_list& list, int field, bool descending, int variant) {
    // The name order below dereferences the table, so a list without one keeps its order.
    if (!list.table())
        return;
    // Built before sorting starts and kept on the stack, because the comparator reaches it only
    // through the address passed as the extra value.
    const ability_name_order names(*list.table(), list, field, variant);
    sort_with(list, compare_ability_names, field, descending, reinterpret_cast<std::intptr_t>(&names));
}

// Fixes variant 1 and drops by_kind, which must not reach the shared function: its last parameter
// there means the variant.
void sort_by_short_ability_names(index_list& list, int field, bool descending, int) {
    sort_by_ability_names(list, field, descending, 1);
}

// The same with variant 2, for the second ability column.
void sort_by_other_ability_names(index_list& list, int field, bool descending, int) {
    sort_by_ability_names(list, field, descending, 2);
}

// Here by_kind picks what the pre-evolutions are compared by; a number outside the catalogue
// leaves the helper's default rule in place.
void sort_by_pre_evolution(index_list& list, int field, bool descending, int by_kind) {
    pre_evolution_order order;
    if (is_valid_kind(by_kind)) {
        const column_kind& by = column_kinds[static_cast<std::size_t>(by_kind)];
        // A kind with a Dex field hands that field over: by_kind 5 orders the pre-evolutions by
        // dex_pokemon_name_field.
        if (by.field != -1) {
            order.how = pre_evolution_order::rule::by_field;
            // The two kinds with field -1 are told apart by their caption index, 5 for the record
            // number (kind 3) and 8 for the row number (kind 4). Changing either index in the
            // catalogue means changing it here too.
            order.field = by.field;
        } else if (by.caption_index == 5) {
            order.how = pre_evolution_order::rule::by_number;
        } else if (by.caption_index == 8) {
            order.how = pre_evolution_order::rule::by_row;
            // The positions have to be taken before the sort, which moves the rows they refer to.
            order.remember_rows(list);
        }
    }
    sort_with(list, compare_pre_evolution, field, descending, reinterpret_cast<std::intptr_t>(&order));
}

void sort_by_evolution_method(index_list& list, int field, bool descending, int) {
    if (!list.table())
        return;
    // Like the ability names, this helper needs the table and must outlive the sort call.
    const evolution_method_order order(*list.table(), list, field);
    sort_with(list, compare_evolution_method, field, descending, reinterpret_cast<std::intptr_t>(&order));
}

void sort_by_entry_text(index_list& list, int field, bool descending, int) {
    // The cache starts empty for each sort and ends with it, so no text is carried over from an
    // earlier one.
    formatted_text_cache texts;
    sort_with(list, compare_entry_text, field, descending, reinterpret_cast<std::intptr_t>(&texts));
}

// [SECTION] Filtering by a kind: one predicate, one filter.

void filter_with(index_list& list, list_predicate_fn fn, int field, int value) {
    // The list gets a single predicate, made of the function, the field and the chosen submenu
    // value.
    list.filter({list_predicate(fn, field, value)});
}

void filter_first_letter(index_list& list, int field, int value) {
    filter_with(list, predicate_first_letter, field, value);
}

void filter_pair_match(index_list& list, int field, int value) { filter_with(list, predicate_pair_match, field, value); }

void filter_equals(index_list& list, int field, int value) { filter_with(list, predicate_equals, field, value); }

// Ignores the column's own field: the male and female percentage columns share the gender submenu,
// and a value chosen in either is tested against the male percentage.
void filter_gender(index_list& list, int, int value) {
    filter_with(list, predicate_gender, dex_pokemon_male_percent_field, value);
}

// These name the two ends of a numeric sort in the menu, '0' for the ascending end and '9' for the
// descending one.
constexpr unsigned char digit_low = '0';
constexpr unsigned char digit_high = '9';

// Long and short caption groups: 6 and 12 for int fields, 7 and 13 for the string fields.
constexpr int int_caption = 6, int_short = 12;
constexpr int text_caption = 7, text_short = 13;

// Shorthand for a plain numeric column: right-aligned, outside the numbering radio group, sorted
// by its field, with no submenu and no filter. Only the field, the caption and the menu break
// vary.
constexpr column_kind number_kind(int field, int caption_index, int menu_break = 0) {
    return {field, cell_number, int_caption, int_short, caption_index, 0, menu_break, 2, digit_low, digit_high,
            sort_by_field, submenu_no_items, nullptr};
}

}  // namespace

// A row's position is its kind number, so inserting or moving a row renumbers the kinds after it,
// including kind 25, whose sort reads by_kind. Too few rows would still compile and leave entries
// with null functions, so column_kind_count must change along with the table. Sort ends are
// characters of the cell texts: 0xE1 and 0xF1 are the badges of types 1 and 17 (0xE0 + type), and
// '1' and 'F' are egg groups 1 and 15.
const std::array<column_kind, column_kind_count> column_kinds = {{
    // field, cell text, caption group, short group, index, radio, break, align, sort ends, sort, submenu, filter
    {dex_pokemon_number_field, cell_number, int_caption, int_short, 0, 1, 0, 2, digit_low, digit_high, sort_by_field,
     submenu_no_items, nullptr},
    {dex_pokemon_johto_field, cell_number, int_caption, int_short, 1, 1, 0, 2, digit_low, digit_high, sort_by_field,
     submenu_no_items, nullptr},
    {dex_pokemon_hoenn_field, cell_number, int_caption, int_short, 2, 1, 0, 2, digit_low, digit_high, sort_by_field,
     submenu_no_items, nullptr},
    {-1, cell_record_number, int_caption, int_short, 5, 1, 0, 2, digit_low, digit_high, sort_by_number,
     submenu_no_items, nullptr},
    {-1, cell_row_number, int_caption, int_short, 8, 1, 1, 2, digit_low, digit_high, sort_by_position, submenu_no_items,
     nullptr},
    {dex_pokemon_name_field, cell_formatted_text, text_caption, text_short, 0, 0, 0, 0, 'A', 'Z', sort_by_field,
     submenu_letters, filter_first_letter},
    {dex_pokemon_type1_field, cell_types, int_caption, int_short, 4, 0, 0, 1, 0xE1, 0xF1, sort_by_pair, submenu_types,
     filter_pair_match},
    {dex_pokemon_ability1_field, cell_abilities_short, int_caption, int_short, 10, 0, 0, 0, 'A', 'Z',
     sort_by_short_ability_names, submenu_abilities, filter_pair_match},
    {dex_pokemon_ability1_field, cell_abilities_other, int_caption, int_short, 11, 0, 1, 0, 'A', 'Z',
     sort_by_other_ability_names, submenu_abilities, filter_pair_match},
    number_kind(dex_pokemon_base_experience_field, 13),
    number_kind(dex_pokemon_catch_rate_field, 29, 1),
    {dex_pokemon_height_cm_field, cell_height, int_caption, int_short, 6, 0, 0, 0, digit_low, digit_high, sort_by_field,
     submenu_no_items, nullptr},
    {dex_pokemon_weight_g_field, cell_weight, int_caption, int_short, 7, 0, 0, 0, digit_low, digit_high, sort_by_field,
     submenu_no_items, nullptr},
    {dex_pokemon_color_field, cell_colour, int_caption, int_short, 12, 0, 2, 0, digit_low, digit_high, sort_by_field,
     submenu_colours, filter_equals},
    number_kind(dex_pokemon_hp_field, 19),
    number_kind(dex_pokemon_attack_field, 20),
    number_kind(dex_pokemon_defence_field, 21),
    number_kind(dex_pokemon_speed_field, 22),
    number_kind(dex_pokemon_sp_attack_field, 23),
    number_kind(dex_pokemon_sp_defence_field, 24),
    {dex_pokemon_special_field, cell_number_or_dashes, int_caption, int_short, 25, 0, 1, 2, digit_low, digit_high,
     sort_by_field, submenu_no_items, nullptr},
    {dex_pokemon_egg_group1_field, cell_egg_groups, int_caption, int_short, 14, 0, 0, 0, '1', 'F', sort_by_pair,
     submenu_egg_groups, filter_pair_match},
    number_kind(dex_pokemon_egg_cycles_field, 16),
    {dex_pokemon_male_percent_field, cell_percent, int_caption, int_short, 17, 0, 0, 2, digit_low, digit_high,
     sort_by_field, submenu_genders, filter_gender},
    {dex_pokemon_female_percent_field, cell_percent, int_caption, int_short, 18, 0, 1, 2, digit_low, digit_high,
     sort_by_field, submenu_genders, filter_gender},
    {dex_pokemon_evolves_from_field, cell_pre_evolution, int_caption, int_short, 26, 0, 0, 0, '1', '9',
     sort_by_pre_evolution, submenu_no_items, nullptr},
    {dex_pokemon_evolution_method_field, cell_evolution_method, int_caption, int_short, 27, 0, 1, 0, 0xF4, 0xFB,
     sort_by_evolution_method, submenu_no_items, nullptr},
    {dex_pokemon_category_field, cell_formatted_text, text_caption, text_short, 1, 0, 0, 0, 'A', 'Z', sort_by_field,
     submenu_letters, filter_first_letter},
    {dex_pokedex_entry_field, cell_short_entry, text_caption, text_short, 2, 0, 0, 0, 'A', 'Z', sort_by_entry_text,
     submenu_no_items, nullptr},
}};

// The explicit length matters: the marker starts with a zero byte and has no terminator, so read
// as a C string it would equal the empty label that ends a submenu.
bool is_submenu_marker(const std::string& label) {
    return label == std::string_view(submenu_marker_label, sizeof submenu_marker_label);
}

int kind_count() { return column_kind_count; }

bool is_valid_kind(int k) { return k >= 0 && k < column_kind_count; }

namespace {

// Answers null for a kind outside the catalogue, so a caller can test the pointer instead of the
// range.
const column_kind* kind_at(int k) { return is_valid_kind(k) ? &column_kinds[static_cast<std::size_t>(k)] : nullptr; }

}  // namespace

int kind_field(int k) { return is_valid_kind(k) ? kind_at(k)->field : 0; }
// The 0 for an invalid kind is also a real answer, as kind 0 has caption index 0; a caller that
// must tell them apart asks is_valid_kind first.
int kind_caption_index(int k) { return is_valid_kind(k) ? kind_at(k)->caption_index : 0; }
int kind_radio_group(int k) { return is_valid_kind(k) ? kind_at(k)->radio_group : 0; }
int kind_menu_break(int k) { return is_valid_kind(k) ? kind_at(k)->menu_break : 0; }
int kind_alignment(int k) { return is_valid_kind(k) ? kind_at(k)->alignment : 0; }
unsigned char kind_sort_low(int k) { return is_valid_kind(k) ? kind_at(k)->sort_low : 0; }
unsigned char kind_sort_high(int k) { return is_valid_kind(k) ? kind_at(k)->sort_high : 0; }
// True for kind 5 (names), for example, and false for kind 9 (base experience), whose filter is
// null.
bool kind_has_filter(int k) { return is_valid_kind(k) && kind_at(k)->filter_fn != nullptr; }

std::string column_caption(int k) {
    const column_kind* kind = kind_at(k);
    return kind ? lang_get_text(kind->caption_group, kind->caption_index) : std::string("???");
}

// Long and short captions share one index in different groups: kind 5 reads text 0 of group 7 for
// the long caption and text 0 of group 13 here.
std::string column_short_caption(int k) {
    const column_kind* kind = kind_at(k);
    return kind ? lang_get_text(kind->short_group, kind->caption_index) : std::string("???");
}

std::string cell_text(const index_list& list, int k, int r) {
    const column_kind* kind = kind_at(k);
    if (!kind)
        return "???";
    if (r < 0 || r >= list.count())
        return {};
    return kind->text_fn(list, r, kind->field);
}

// Each catalogue row has a sort function, so only the kind needs checking.
void sort_by_kind(index_list& list, int k, bool descending, int by_kind) {
    if (const column_kind* kind = kind_at(k))
        kind->sort_fn(list, kind->field, descending, by_kind);
}

// For an unknown kind the counter stays as it was and the empty label ends the submenu at once.
std::string submenu_item(int k, int& counter) {
    const column_kind* kind = kind_at(k);
    return kind ? kind->item_fn(counter) : std::string();
}

// A kind without a filter leaves the list as it is.
void filter_by_kind(index_list& list, int k, int value) {
    const column_kind* kind = kind_at(k);
    if (kind && kind->filter_fn)
        kind->filter_fn(list, kind->field, value);
}
