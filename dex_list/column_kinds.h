// The catalogue of the 29 column kinds of the Pokémon list: which field each shows, how its
// cell text is built, its captions, its place in the column menu, how it sorts, the values of
// its search submenu and how it filters by one of them.
#pragma once

#include "dex_list/index_list.h"

#include <array>
#include <string>

class dex_table;

using cell_text_fn = std::string (*)(const index_list& list, int row, int field);
using kind_sort_fn = void (*)(index_list& list, int field, bool descending, int by_kind);
// Advances the counter (and may correct it) and answers the label of the item whose menu id
// is the new counter; the empty label ends the submenu.
using submenu_item_fn = std::string (*)(int& counter);
using kind_filter_fn = void (*)(index_list& list, int field, int value);

struct column_kind {
    int field;          // Dex field shown; -1: the record number or the row position
    cell_text_fn text_fn;
    int caption_group;  // language text group of the long caption
    int short_group;    // language text group of the short caption
    int caption_index;  // text number inside both groups
    int radio_group;    // 1: one of the exclusive numbering columns; 0: an independent column
    int menu_break;     // after the kind's menu item: 0 nothing, 1 a separator, 2 a column break
    int alignment;      // 0 left, 1 centred, 2 right
    unsigned char sort_low;   // names the ascending end in the sort menu items
    unsigned char sort_high;  // names the descending end
    kind_sort_fn sort_fn;
    submenu_item_fn item_fn;
    kind_filter_fn filter_fn;  // null: the kind has no filter
};

inline constexpr int column_kind_count = 29;
extern const std::array<column_kind, column_kind_count> column_kinds;

// The two bytes of the marker item that the abilities submenu puts before items 21, 41, 61...
// (a column break for the menu that shows them); its menu id is the next item's id + 0xFFFF.
inline constexpr char submenu_marker_label[] = {'\0', '|'};
bool is_submenu_marker(const std::string& label);

// [SECTION] Catalogue operations. A kind outside 0..28 does nothing, or answers 0, false or
// the text "???" where a value is expected.
int kind_count();
bool is_valid_kind(int k);
int kind_field(int k);
int kind_caption_index(int k);
int kind_radio_group(int k);
int kind_menu_break(int k);
int kind_alignment(int k);
unsigned char kind_sort_low(int k);
unsigned char kind_sort_high(int k);
bool kind_has_filter(int k);

std::string column_caption(int k);
std::string column_short_caption(int k);
// The text of row r in a column of kind k; the empty text for a row outside the list.
std::string cell_text(const index_list& list, int k, int r);
// `by_kind` is read only by kind 25 (pre-evolution), which orders the pre-evolutions by it.
void sort_by_kind(index_list& list, int k, bool descending, int by_kind);
std::string submenu_item(int k, int& counter);
void filter_by_kind(index_list& list, int k, int value);
