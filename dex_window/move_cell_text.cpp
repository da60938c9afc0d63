// Learn codes, TM/HM numbers, move names and captions of the move lists.
#include "dex_window/move_cell_text.h"

#include "dex/dex_move_fields.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "dex_window/move_columns.h"
#include "dex_window/version_table.h"
#include "lang/lang_wrappers.h"

namespace {

// Colour bytes of the list text: 1 red, 2 green, 3 blue, each followed by its value.
const std::string not_learnt_colour = "\x01\xAB\x02\xAB\x03\xAB";
const std::string level_zero_colour = "\x03\xFF";
const std::string machine_colour = "\x01\x40\x02\x40";
const std::string hidden_machine_colour = "\x01\x80";
const std::string special_colour = "\x02\x80";

constexpr int code_egg = 250;
constexpr int code_tutor = 251;
constexpr int code_level_list = 252;

}  // namespace

// The ranges do not overlap, so each code matches at most one test. Plain levels, 2 to 100, are
// the one group returned without colour bytes.
std::string learn_code_text(int code) {
    if (code == 0)
        return not_learnt_colour + "---";
    if (code == 1)
        return level_zero_colour + "(0)";
    if (code >= 2 && code <= 100)
        return std::to_string(code);
    // to_string does not pad, so this branch supplies the zero: 109 gives "TM09", while 110 falls
    // to the next branch and gives "TM10".
    if (code >= 101 && code <= 109)
        return machine_colour + "TM0" + std::to_string(code - 100);
    if (code >= 110 && code <= 150)
        return machine_colour + "TM" + std::to_string(code - 100);
    if (code >= 151 && code <= 159)
        return hidden_machine_colour + "HM " + std::to_string(code - 150);
    // Subtracts 150 as the branch above does, but with a shorter prefix for two digits: 159 reads
    // "HM 9" and 160 reads "H 10".
    if (code >= 160 && code <= 200)
        return hidden_machine_colour + "H " + std::to_string(code - 150);
    if (code == code_egg)
        return special_colour + lang_get_text(text_ids::learn_egg);
    if (code == code_tutor)
        return special_colour + lang_get_text(text_ids::learn_tutor);
    if (code == code_level_list)
        return special_colour + lang_get_text(text_ids::learn_level_list);
    // Reached by negative codes, by 201 to 249 and by codes above 252.
    return move_unknown_text;
}

std::string machine_number_text(const learnset_view& learnset, int r) {
    const int values = learnset.values(r);
    if (values < 2)
        return move_unknown_text;
    // A tutor in any version marks the row: the versions after the tutor's own mostly do
    // not teach the move at all, and letting the last one decide made every tutor row "?".
    bool tutor = false;
    // Value 0 of an entry is its move number, so the codes start at 1. The first TM or HM code
    // returns at once, even after a tutor code: 251 then 113 gives "13", 251 then 0 gives "-T-",
    // and 163 gives "H13".
    for (int k = 1; k < values; ++k) {
        const int code = learnset.code(r, k);
        if (code >= 101 && code <= 150)
            return std::to_string(code - 100);
        if (code >= 151 && code <= 200)
            return "H" + std::to_string(code - 150);
        tutor = tutor || code == code_tutor;
    }
    return tutor ? "-T-" : "?";
}

// Kept apart from the formatting so that the column width code in move_lists can read the raw
// field and measure each distinct value once.
int move_data_field(int column) {
    switch (column) {
    case move_column_type:
        return dex_move_type_field;
    case move_column_power:
        return dex_move_power_field;
    case move_column_accuracy:
        return dex_move_accuracy_field;
    case move_column_pp:
        return dex_move_pp_field;
    case move_column_class:
        return dex_move_class_field;
    default:
        return -1;
    }
}

std::string move_data_value_text(int column, int value) {
    switch (column) {
    case move_column_type:
        return type_badge(value);
    case move_column_power:
    case move_column_accuracy:
        return value == 0 ? move_no_value_text : std::to_string(value);
    case move_column_pp:
        return std::to_string(value);
    case move_column_class:
        // Must come before the name lookup, which uses the distance from the physical class as its
        // offset into the names.
        if (value < dex_class_physical || value > dex_class_status)
            return move_unknown_text;
        return lang_get_text(text_ids::damage_class_name.nth(value - dex_class_physical));
    default:
        return {};
    }
}

std::string move_data_text(int move, int column) {
    // The order matters: the bounds are tested first, so the table is asked for a record only with
    // a number from 1 to its count less one.
    if (move <= 0 || move >= record_count(move_table) || !move_table.record(move))
        return {};
    const int field = move_data_field(column);
    return field < 0 ? std::string() : move_data_value_text(column, get_int(move_table, move, field));
}

std::string move_name(int move) {
    std::string name = get_string(move_table, move, dex_move_name_field);
    // The limit counts bytes: a name of 255 is left whole, one of 256 loses its last byte.
    if (name.size() > move_name_limit)
        name.resize(move_name_limit);
    return name;
}

// Works with two numbers: row is the position in the list, and rows maps it to the learnset entry
// r. Sorting and filtering therefore only rearrange rows. With rows {4, 9} and row 1, the entry
// column shows 10 and the row column shows 2.
std::string move_cell_text(const learnset_view& learnset, const std::vector<int>& rows, int column, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    const int r = rows[static_cast<std::size_t>(row)];
    switch (column) {
    case move_column_entry:
        return std::to_string(r + 1);
    case move_column_name:
        return move_name(learnset.code(r, 0));
    case move_column_move:
        return std::to_string(learnset.code(r, 0));
    case move_column_row:
        return std::to_string(row + 1);
    case move_column_machine:
        return machine_number_text(learnset, r);
    default:
        break;
    }
    if (is_move_data_column(column))
        return move_data_text(learnset.code(r, 0), column);
    // A version column's id is also its row in the version table, and that row's cluster is the
    // index of the code within the entry.
    if (is_version_column(column))
        return learn_code_text(learnset.code(r, version_at(column).cluster));
    // A column id that matches nothing above reads as not learnt, "---" in its colour.
    return learn_code_text(0);
}

// Position 0 wins over the column id, so the first column is headed "#" whatever it shows. Callers
// that need the column's own caption, such as the clipboard table, pass -1.
std::string move_caption(int position, int column) {
    if (position == 0)
        return "#";
    switch (column) {
    case move_column_entry:
        return lang_get_text(text_ids::move_column_entry);
    case move_column_move:
        return lang_get_text(text_ids::move_column_number);
    case move_column_row:
        return lang_get_text(text_ids::move_column_row);
    case move_column_name:
        return lang_get_text(text_ids::move_column_name);
    case move_column_machine:
        return lang_get_text(text_ids::caption_machine_number);
    default:
        break;
    }
    // The index counts from the type column: accuracy, 0x402, gives 2 and so the third caption of
    // the range.
    if (is_move_data_column(column))
        return lang_get_text(text_ids::move_data_caption.nth(move_data_index(column)));
    if (is_version_column(column))
        return lang_get_text(text_ids::version_caption.id(column));
    return {};
}
