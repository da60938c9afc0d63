// The built-in charts and ability rows. Each chart row gives one attacking type: position 0
// belongs to the missing second type (always normal), position c to defending type c, with
// 'X' no effect, '-' half, '+' double and '.' or a blank for normal.
//
// Generations 2 and 3 share one chart, so modes 0 and 1 use the same rows. Poison is half
// effective against Rock in every generation; Poison hits Bug for double only in
// generation 1 (mode 2). Generation 1 knows only the first 15 types, so mode 2 has no rows
// or columns for 16 (Dark) and 17 (Steel).
#include "ovui/type_effect_tables.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

//                                        1111111
//                               1234567890123456
constexpr const char* rows_gen23[type_count] = {
    " ............-X..-",  //  1 Normal
    " .--.++.....+-.-.+",  //  2 Fire
    " .+-.-...+...+.-..",  //  3 Water
    " ..+--...X+....-..",  //  4 Electric
    " .-+.-..-+-.-+.-.-",  //  5 Grass
    " .--.+-..++....+.-",  //  6 Ice
    " +....+.-.---+X.++",  //  7 Fighting
    " ....+..--...--..X",  //  8 Poison
    " .+.+-..+.X.-+...+",  //  9 Ground
    " ...-+.+....+-...-",  // 10 Flying
    " ......++..-....X-",  // 11 Psychic
    " .-..+.--.-+..-.+-",  // 12 Bug
    " .+...+-.-+.+....-",  // 13 Rock
    " X.........+..+.--",  // 14 Ghost
    " ..............+.-",  // 15 Dragon
    " ......-...+..+.--",  // 16 Dark
    " .---.+......+...-",  // 17 Steel
};

constexpr int gen1_types = 15;
constexpr const char* rows_gen1[gen1_types] = {
    " ............-X.",  //  1 Normal
    " .--.++.....+-.-",  //  2 Fire
    " .+-.-...+...+.-",  //  3 Water
    " ..+--...X+....-",  //  4 Electric
    " .-+.-..-+-.-+.-",  //  5 Grass
    " ..-.+-..++....+",  //  6 Ice
    " +....+.-.---+X.",  //  7 Fighting
    " ....+..--..+--.",  //  8 Poison
    " .+.+-..+.X.-+..",  //  9 Ground
    " ...-+.+....+-..",  // 10 Flying
    " ......++..-....",  // 11 Psychic
    " .-..+.-+.-+..-.",  // 12 Bug
    " .+...+-.-+.+...",  // 13 Rock
    " X.........X..+.",  // 14 Ghost
    " ..............+",  // 15 Dragon
};

struct chart_rows {
    const char* const* rows;
    int count;
};

constexpr chart_rows mode_rows[type_chart_modes] = {
    {rows_gen23, type_count},  // 0: generation 3
    {rows_gen23, type_count},  // 1: generation 2
    {rows_gen1, gen1_types},   // 2: generation 1
};

void apply_row(const char* row, std::uint8_t (&cells)[type_chart_size]) {
    const std::size_t length = std::strlen(row);
    for (std::size_t c = 0; c < length && c < type_chart_size; ++c) {
        switch (row[c]) {
        case 'X': cells[c] = TYPE_EFFECT_NONE; break;
        case '-': cells[c] = TYPE_EFFECT_HALF; break;
        case ' ': cells[c] = TYPE_EFFECT_NORMAL; break;
        case '+': cells[c] = TYPE_EFFECT_DOUBLE; break;
        default: break;  // '.': the cell keeps its normal effect
        }
    }
}

// The abilities that change type effectiveness; every other row is "n" and 17 blanks.
struct ability_row {
    int ability;
    const char* row;
};
//                                                1111111
//                                       1234567890123456
constexpr ability_row changing_abilities[] = {
    {10, "T   X             "},  // Volt Absorb: Electric
    {11, "T  X              "},  // Water Absorb: Water
    {18, "T X               "},  // Flash Fire: Fire
    {25, "TX XXXXXXX XX  X X"},  // Wonder Guard: all but Fire, Flying, Rock, Ghost, Dark
    {26, "T        X        "},  // Levitate: Ground
    {47, "T -   -           "},  // Thick Fat: Fire and Ice halved
};

using modifier_table = std::array<std::array<char, ability_modifier_width + 1>, ability_modifier_rows>;

constexpr modifier_table make_modifier_table() {
    modifier_table table{};
    for (auto& row : table) {
        row.fill(' ');
        row[0] = 'n';
        row[ability_modifier_width] = '\0';
    }
    for (const ability_row& changing : changing_abilities)
        for (int c = 0; c < ability_modifier_width; ++c)
            table[changing.ability][c] = changing.row[c];
    return table;
}

constexpr modifier_table ability_modifiers = make_modifier_table();

// Only numbers 0..77 have a row; the comparison is unsigned so that negative numbers miss too.
const char* modifier_row(int ability) {
    if (static_cast<unsigned>(ability) >= static_cast<unsigned>(ability_modifier_rows))
        return nullptr;
    return ability_modifiers[ability].data();
}

}  // namespace

void fill_chart(int mode, type_chart_cells& chart) {
    std::memset(chart, TYPE_EFFECT_NORMAL, sizeof chart);
    if (mode < 0 || mode >= type_chart_modes)
        return;
    const chart_rows& rows = mode_rows[mode];
    for (int r = 0; r < rows.count; ++r)
        apply_row(rows.rows[r], chart[r + 1]);
}

bool ability_changes_types(int ability) {
    const char* row = modifier_row(ability);
    return row && row[0] == 'T';
}

char ability_modifier(int ability, int attacking) {
    const char* row = modifier_row(ability);
    if (!row || attacking < 1 || attacking > type_count)
        return ' ';
    return row[attacking];
}
