// The text forms of the detail page: the name in the skin font's small capitals, height and
// weight in metric and imperial units, an egg group's line, and the base stat arithmetic.
// Numbers are formatted by the language module.
#pragma once

#include <string>

// The name in capitals: letters a..z become A..Z, other bytes stay. (Raising the capitals
// by 0x80 would pick large capitals from a font that has them there; the skin font holds the
// accented letters of the program's character set at 0xC1..0xDA, so the name would read
// "ĐIKACHU".)
std::string name_in_capitals(const std::string& name);
// Centimetres as "2 m 5 cm"; nothing for 0.
std::string height_metric_text(int centimetres);
// Inches as "2' 4''"; nothing for 0.
std::string height_imperial_text(int inches);
// Grams as "6 kg 900 g"; nothing for 0.
std::string weight_metric_text(int grams);
// Tenths of a pound as "15.2 lb" ("15,2 lb" in Czech); "0 lb" for 0: the number and the unit
// from the language module.
std::string weight_imperial_text(int tenths);
// "D - Dragon " for group 13: the group as a hexadecimal digit, then its name.
std::string egg_group_text(int group);
// The gauge's concave scale: 255 - ((255 - B) / 256)² × 256, truncated (0 → 0, 100 → 161).
int stat_gauge_value(int base);
// The stat's lowest and highest value at level 100; "1" for a base of 0, and for HP of base 1
// (Shedinja's, which is always 1).
std::string stat_lowest_text(int base, bool is_hp);
std::string stat_highest_text(int base, bool is_hp);
// The catch rate's share of the highest rate 255, as a percentage.
float catch_rate_share(int rate);
// The form whose stats a Pokémon's stat set under version row `version_row` holds, as an
// index of text_ids::deoxys_form_name (Deoxys in generation 3); -1 when the set is no form's.
int stat_set_form(int pokemon, int version_row);
// A stat set's caption: the version's name, followed by the form's when the set is a form's
// ("Emerald – Speed Forme").
std::string stat_set_caption(int pokemon, int version_row);
