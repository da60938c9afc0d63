// Cell texts of the column kinds.
#include "dex_list/cell_texts.h"

#include "base/charset.h"
#include "base/type_colours.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_list/evolution_method_text.h"
#include "lang/lang_wrappers.h"

namespace {

// Turns the values of one list row into the text of a cell, with a function per kind of column.
// The cell functions share one parameter list, and those that need no field leave it unnamed.
// Columns that show a pair read the given field and the one after it. Numbers and words come from
// the lang functions, while glyphs and colour codes are put in as raw bytes. Evolution columns
// also read the list's table, which may be null.
constexpr std::size_t entry_text_limit = 20;

std::string abilities_of_row(const index_list& list, int row, int field, int variant) {
    return abilities_text(list.row_int(row, field), list.row_int(row, field + 1), variant);
}

// The byte `base` + `offset`, taken modulo 256: a damaged Dex may hold any number, and it then
// shows as some character rather than overflowing.
char byte_after(unsigned base, std::int32_t offset) {
    // The sum is made in unsigned arithmetic, which wraps: 0xE0 with offset 300 gives 524, shown
    // as byte 12.
    return static_cast<char>(static_cast<unsigned char>(base + static_cast<std::uint32_t>(offset)));
}

}  // namespace

char type_glyph(int type) {
    if (type == 0)
        return static_cast<char>(charset_no_type_glyph);
    return byte_after(0xE0, type);
}

std::string type_badge(int type) {
    // The list view's colour codes (ovui/list_text.h): bytes 1, 2 and 3 set the pen's red,
    // green and blue to the byte after them, byte 4 gives the text its own colour back. A
    // value is at least 1, so that no byte of a cell text is a NUL.
    const type_rgb c = type_colour(type);
    const auto value = [](std::uint8_t v) { return static_cast<char>(v == 0 ? 1 : v); };
    return {'\x01', value(c.r), '\x02', value(c.g), '\x03', value(c.b), type_glyph(type), '\x04'};
}

// Groups 0 to 9 show as digits and letters follow from 10 on: 'A' - 10 + 10 is 'A', and group 15
// gives 'F'. Negative numbers take the digit branch and wrap.
char egg_group_char(int group) {
    if (group < 10)
        return byte_after('0', group);
    return byte_after('A' - 10, group);
}

std::string cell_number(const index_list& list, int row, int field) {
    return lang_format_int(list.row_int(row, field));
}

std::string cell_record_number(const index_list& list, int row, int) { return lang_format_int(list.item(row)); }

// Rows count from 0 inside the list and from 1 on the screen. This is the place in the list, not
// the record number.
std::string cell_row_number(const index_list&, int row, int) { return lang_format_int(row + 1); }

std::string cell_number_or_dashes(const index_list& list, int row, int field) {
    const std::int32_t value = list.row_int(row, field);
    return value == 0 ? std::string("---") : lang_format_int(value);
}

std::string cell_percent(const index_list& list, int row, int field) {
    return lang_format_percent(static_cast<float>(list.row_int(row, field)));
}

std::string cell_formatted_text(const index_list& list, int row, int field) {
    return lang_format_text(list.row_text(row, field));
}

std::string cell_types(const index_list& list, int row, int field) {
    std::string text = type_badge(list.row_int(row, field));
    // A second type of 0 means there is none, so neither the slash nor a second badge is added.
    if (const std::int32_t second = list.row_int(row, field + 1)) {
        text += '/';
        text += type_badge(second);
    }
    return text;
}

std::string abilities_text(int first, int second, int variant) {
    std::string text = lang_get_ability(first, variant);
    if (second != 0) {
        // One trailing space of the first name is dropped so that the slash follows it directly.
        // The empty test must come first, as back() on an empty string is undefined.
        if (!text.empty() && text.back() == ' ')
            text.pop_back();
        text += '/';
        text += lang_get_ability(second, variant);
    }
    return text;
}

std::string cell_abilities_short(const index_list& list, int row, int field) {
    return abilities_of_row(list, row, field, 1);
}

std::string cell_abilities_other(const index_list& list, int row, int field) {
    return abilities_of_row(list, row, field, 2);
}

// With 100 per big unit, 170 gives "1 m 70 cm", 200 gives "2 m" and 45 gives "45 cm". A value of 0
// gives an empty text, since both parts are left out. `per_big_unit` must not be 0, as it divides.
std::string measure_text(int value, int per_big_unit, const char* big_unit, const char* small_unit) {
    std::string text;
    const int big = value / per_big_unit;
    const int small = value % per_big_unit;
    if (big != 0) {
        text += lang_format_int(big);
        text += big_unit;
        if (small != 0)
            text += ' ';
    }
    if (small != 0) {
        text += lang_format_int(small);
        text += small_unit;
    }
    return text;
}

std::string cell_height(const index_list& list, int row, int field) {
    return measure_text(list.row_int(row, field), 100, " m", " cm");
}

std::string cell_weight(const index_list& list, int row, int field) {
    return measure_text(list.row_int(row, field), 1000, " kg", " g");
}

std::string cell_colour(const index_list& list, int row, int field) {
    return lang_get_color(list.row_int(row, field));
}

// A first group of 0 still shows a glyph, so the cell is never empty; a second group of 0 is left
// out.
std::string cell_egg_groups(const index_list& list, int row, int field) {
    const std::int32_t first = list.row_int(row, field);
    std::string text(1, first == 0 ? static_cast<char>(charset_no_type_glyph) : egg_group_char(first));
    if (const std::int32_t second = list.row_int(row, field + 1)) {
        text += '/';
        text += egg_group_char(second);
    }
    return text;
}

std::string cell_pre_evolution(const index_list& list, int row, int field) {
    const std::int32_t from = list.row_int(row, field);
    // The field holds a record number of the same table, with 0 for no earlier form.
    if (from == 0 || !list.table())
        return "---";
    return get_string(*list.table(), from, dex_pokemon_name_field);
}

std::string cell_evolution_method(const index_list& list, int row, int) {
    if (!list.table())
        return {};
    return evolution_method_text(*list.table(), list.item(row));
}

std::string cell_short_entry(const index_list& list, int row, int field) {
    std::string text = list.row_text(row, field);
    // The limit counts bytes: 20 stay as they are, while 21 become the first 20 and three dots.
    // The cut comes before lang_format_text, so the formatter works on the shortened text and the
    // cell's final length is whatever it returns.
    if (text.size() > entry_text_limit) {
        text.resize(entry_text_limit);
        text += "...";
    }
    return lang_format_text(text);
}
