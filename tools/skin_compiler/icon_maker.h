// Pokémon icons generated from species facts: a round badge in the species' colour, ringed in
// its types' colours, with pins that carry its type symbols and its national number in the
// middle. Part n of the icon archive is Pokémon n.
#pragma once

#include "tools/skin_compiler/canvas.h"
#include "tools/skin_compiler/skin_model.h"
#include "tools/skin_compiler/text_renderer.h"

#include <string>
#include <vector>

struct species_facts {
    int number = 0;
    std::string name;
    int type1 = 0, type2 = 0;  // 1..17 in the Dex's order, 0 none
    int colour = 0;            // 1 black .. 10 yellow, 0 unknown
};

inline constexpr int icon_size = 48;
// Icons are made for every number up to the highest species: a bound keeps a damaged facts
// file from asking for tens of thousands of them.
inline constexpr int max_species_number = 4095;

// Reads species lines "number<TAB>name<TAB>type1<TAB>type2<TAB>colour" ('#' starts a comment
// line; types and colours by number or English name). Errors go to the model.
bool read_species(const std::string& name, const std::string& text, std::vector<species_facts>& out,
                  skin_model& model);

// Reads the species of the Dex intermediate (lines "int|str<TAB>kind<TAB>record<TAB>field<TAB>value";
// kind 0 records: types in fields 4 and 5, colour in field 0xC, name in string field 0x100).
bool read_dex_species(const std::string& name, const std::string& text, std::vector<species_facts>& out,
                      skin_model& model);

// The picture of one icon (number 0 draws the unknown badge).
canvas draw_icon(const species_facts& facts, text_renderer& fonts);
// The icon part: magic, width, height, colour count, palette, one byte per pixel; alpha below
// one half becomes colour 0, which is never drawn.
std::string encode_icon(const canvas& pixels);

// Icon parts 0..highest species number into archive 7 (a number without facts gets a plain
// numbered badge).
void add_icons(const std::vector<species_facts>& species, int highest, skin_model& model, text_renderer& fonts,
               const std::string& where);
