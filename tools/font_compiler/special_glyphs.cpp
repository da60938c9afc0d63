// Type badges and evolution symbols, drawn here as pixel art so that they read at 16 rows in
// one colour: a badge is a filled rounded box with its type's three letters, seven pixels
// high, cut out of it.
#include "tools/font_compiler/special_glyphs.h"

#include "base/charset.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Letters seven pixels high, four wide (I, T and Y three, W five), rows top to bottom, '#'
// ink: the largest that three of them take in a badge one cell (16 pixels) wide.
struct tiny_letter {
    char letter;
    const char* rows[7];
};
constexpr tiny_letter tiny_letters[] = {
    {'A', {".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}},
    {'B', {"###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."}},
    {'C', {".###", "#...", "#...", "#...", "#...", "#...", ".###"}},
    {'D', {"###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."}},
    {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
    {'F', {"####", "#...", "#...", "###.", "#...", "#...", "#..."}},
    {'G', {".###", "#...", "#...", "#.##", "#..#", "#..#", ".###"}},
    {'H', {"#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#...", "#...", "#...", "#...", "#...", "#...", "####"}},
    {'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"}},
    {'O', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'P', {"###.", "#..#", "#..#", "###.", "#...", "#...", "#..."}},
    {'R', {"###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#"}},
    {'S', {".###", "#...", "#...", ".##.", "...#", "...#", "###."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'Y', {"#.#", "#.#", "#.#", ".#.", ".#.", ".#.", ".#."}},
    {'-', {"....", "....", "....", "####", "....", "....", "...."}},
};
constexpr int letter_rows = 7;

const tiny_letter* find_letter(char c) {
    for (const auto& l : tiny_letters)
        if (l.letter == c)
            return &l;
    return nullptr;
}

// Type n (1 to 17) as three letters; its badge is the code type_base + n.
constexpr int type_base = charset_type_glyph_first - 1;
constexpr const char* type_codes[18] = {"---", "NOR", "FIR", "WAT", "ELE", "GRA", "ICE", "FIG", "POI", "GRO",
                                        "FLY", "PSY", "BUG", "ROC", "GHO", "DRA", "DAR", "STE"};
constexpr const char* type_names[18] = {"no type", "Normal", "Fire",    "Water", "Electric", "Grass",
                                        "Ice",     "Fighting", "Poison", "Ground", "Flying", "Psychic",
                                        "Bug",     "Rock",   "Ghost",   "Dragon", "Dark",   "Steel"};

// A picture of up to 16 rows given as text rows ('#' ink), placed from row `top`.
compiled_glyph from_rows(const std::vector<std::string>& rows, int top, int space) {
    compiled_glyph g;
    std::size_t width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    g.columns.assign(width, 0);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#' && top + static_cast<int>(y) < 16)
                g.columns[x] |= static_cast<std::uint16_t>(1u << (top + y));
    g.left_space = space;
    g.right_space = space;
    return g;
}

// A badge: a box of 16 x 9 with rounded corners, the letters cut out of it (paper on ink),
// centred with a pixel between letters; the no-type badge is only the frame with a dash in
// it. The window draws each type's badge in the type's own colour, so the letters show the
// paper in a box of colour.
compiled_glyph badge(const char* code, bool filled) {
    const int w = 16, h = 9;
    std::vector<std::string> rows(h, std::string(w, filled ? '#' : '.'));
    if (!filled) {
        for (int x = 1; x < w - 1; ++x)
            rows[0][x] = rows[h - 1][x] = '#';
        for (int y = 1; y < h - 1; ++y)
            rows[y][0] = rows[y][w - 1] = '#';
    }
    rows[0][0] = rows[0][w - 1] = rows[h - 1][0] = rows[h - 1][w - 1] = '.';
    const tiny_letter* letters[3] = {find_letter(code[0]), find_letter(code[1]), find_letter(code[2])};
    int text_w = 2;
    for (const tiny_letter* l : letters)
        text_w += l ? static_cast<int>(std::string(l->rows[0]).size()) : 0;
    int x0 = (w - text_w) / 2;
    for (const tiny_letter* l : letters) {
        if (!l)
            continue;
        const int lw = static_cast<int>(std::string(l->rows[0]).size());
        for (int y = 0; y < letter_rows; ++y)
            for (int x = 0; x < lw; ++x)
                if (l->rows[y][x] == '#' && x0 + x > 0 && x0 + x < w - 1)
                    rows[1 + y][x0 + x] = filled ? '.' : '#';
        x0 += lw + 1;
    }
    return from_rows(rows, 4, 1);
}

// The evolution symbols, in the order their methods sort: level up, level with a condition,
// level with a gender or form, contest condition, happiness, stone, trade, no evolution.
struct symbol {
    const char* meaning;
    std::vector<std::string> rows;
};
const symbol symbols[8] = {
    {"level up (arrow up)",
     {"....#....", "...###...", "..#####..", ".#######.", "...###...", "...###...", "...###...", "...###..."}},
    {"level with a stat condition (arrow up over a bar)",
     {"....#....", "...###...", "..#####..", "...###...", "...###...", ".........", ".#######.", ".#######."}},
    {"level with a gender or a form (arrow up with a dot)",
     {"....#..##", "...###.##", "..#####..", "...###...", "...###...", "...###...", "...###...", "........."}},
    {"contest condition (star)",
     {"....#....", "....#....", "#########", ".#######.", "..#####..", ".###.###.", ".##...##.", "#.......#"}},
    {"happiness (heart)",
     {".##...##.", "####.####", "#########", "#########", ".#######.", "..#####..", "...###...", "....#...."}},
    {"stone (gem)",
     {"..#####..", ".#.#.#.#.", "#########", ".#.....#.", "..#...#..", "...#.#...", "....#....", "........."}},
    {"trade (arrows both ways)",
     {"......#..", "#########", "......#..", ".........", "..#......", "#########", "..#......", "........."}},
    {"no evolution (dash in a ring)",
     {"..#####..", ".#.....#.", "#.......#", "#.#####.#", "#.......#", ".#.....#.", "..#####..", "........."}},
};

// The character set places the type badges right before the no-type badge.
static_assert(charset_no_type_glyph - type_base == std::size(type_codes));
static_assert(charset_symbol_last - charset_symbol_first + 1 == std::size(symbols));

bool is_type_badge(unsigned char code) { return code >= charset_type_glyph_first && code < charset_no_type_glyph; }
bool is_symbol(unsigned char code) { return code >= charset_symbol_first && code <= charset_symbol_last; }

}  // namespace

bool special_glyph(unsigned char code, compiled_glyph& glyph) {
    if (is_type_badge(code)) {
        glyph = badge(type_codes[code - type_base], true);
        return true;
    }
    if (code == charset_no_type_glyph) {
        glyph = badge(type_codes[0], false);
        return true;
    }
    if (is_symbol(code)) {
        glyph = from_rows(symbols[code - charset_symbol_first].rows, 4, 1);
        return true;
    }
    return false;
}

const char* special_glyph_meaning(unsigned char code) {
    if (is_type_badge(code))
        return type_names[code - type_base];
    if (code == charset_no_type_glyph)
        return type_names[0];
    if (is_symbol(code))
        return symbols[code - charset_symbol_first].meaning;
    return nullptr;
}
