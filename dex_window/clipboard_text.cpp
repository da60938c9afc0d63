// The clipboard's texts. Texts of the Dex and the language module are in the program's
// character set; the clipboard takes UTF-8.
#include "dex_window/clipboard_text.h"

#include "base/charset.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "lang/lang_wrappers.h"

namespace {

// The line break is added here, so each line ends with one, the last included. Conversion to UTF-8
// happens here and nowhere else in this file, so callers pass text still in the program's
// character set.
void add_line(std::string& out, const std::string& text) { out += charset_to_utf8(text) + "\n"; }

// Tabs stand between cells only, and an empty cell still keeps its tab, so the columns of a row
// stay under their captions when pasted. Codes are stripped before add_line converts the text.
std::string joined(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += strip_colour_codes(cells[i]);
    }
    return line;
}

}  // namespace

std::string strip_colour_codes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The value byte is skipped unseen, as it may be any byte, even a printable one: the bytes
        // 1, 'A', 'B' give "B". A code at the very end just ends the loop.
        if (c == 1 || c == 2 || c == 3) {
            ++i;  // the code's value byte
            continue;
        }
        out += c;
    }
    return out;
}

std::string table_clipboard_text(const text_table& table) {
    std::string out;
    if (!table.title.empty())
        add_line(out, table.title);
    if (!table.captions.empty())
        add_line(out, joined(table.captions));
    for (const auto& row : table.rows)
        add_line(out, joined(row));
    return out;
}

// A record with completeness 0 gives an empty string, like a negative one. A null `moves` leaves
// out the list.
std::string pokemon_clipboard_text(int record, const text_table* moves) {
    if (record < 0 || completeness(pokemon_table, record) == 0)
        return {};
    using namespace text_ids;
    std::string out;
    add_line(out, get_string(pokemon_table, record, dex_pokemon_name_field) + " #" + lang_format_int(record));

    const int t1 = get_int(pokemon_table, record, dex_pokemon_type1_field),
              t2 = get_int(pokemon_table, record, dex_pokemon_type2_field);
    std::string types = lang_get_type(t1);
    // Number 0 in the second field means a single type; the abilities below follow the same rule.
    // Both numbers also go to the caption, so its text can depend on them.
    if (t2 != 0)
        types += " / " + lang_get_type(t2);
    add_line(out, lang_get_text(caption_types, {.p1 = t1, .p2 = t2}) + ": " + types);

    const int a1 = get_int(pokemon_table, record, dex_pokemon_ability1_field),
              a2 = get_int(pokemon_table, record, dex_pokemon_ability2_field);
    std::string abilities = lang_get_ability(a1, 0);
    if (a2 != 0)
        abilities += " / " + lang_get_ability(a2, 0);
    add_line(out, lang_get_text(caption_abilities, {.p1 = a1, .p2 = a2}) + ": " + abilities);

    struct stat_name {
        text_id caption;
        int field;
    };
    const stat_name stats[] = {{caption_hp, dex_pokemon_hp_field},
                               {caption_attack, dex_pokemon_attack_field},
                               {caption_defence, dex_pokemon_defence_field},
                               {caption_speed, dex_pokemon_speed_field},
                               {caption_special_attack, dex_pokemon_sp_attack_field},
                               {caption_special_defence, dex_pokemon_sp_defence_field}};
    std::string line = lang_get_text(caption_base_stats) + ":";
    for (std::size_t i = 0; i < std::size(stats); ++i)
        line += (i == 0 ? " " : ", ") + lang_get_text(stats[i].caption) + " " +
                lang_format_int(get_int(pokemon_table, record, stats[i].field));
    add_line(out, line);

    if (moves) {
        // An empty line divides the Pokémon from its move list.
        out += "\n";
        out += table_clipboard_text(*moves);
    }
    return out;
}
