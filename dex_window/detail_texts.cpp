// The detail page's text forms.
#include "dex_window/detail_texts.h"

#include "lang/lang_wrappers.h"

#include <algorithm>
#include <climits>

// Only bytes from a to z are changed; accented letters lie outside that range whether char is
// signed or not.
std::string name_in_capitals(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// 205 gives 2 and 5, so "2 m 5 cm". A part that is zero is left out: 70 gives "70 cm", and 200
// gives "2 m " with its trailing blank.
std::string height_metric_text(int centimetres) {
    std::string out;
    if (const int m = centimetres / 100; m != 0)
        out += lang_format_int(m) + " m ";
    if (const int c = centimetres % 100; c != 0)
        out += lang_format_int(c) + " cm";
    return out;
}

// Twelve inches to the foot: 28 gives 2 and 4, and 24 keeps only the feet.
std::string height_imperial_text(int inches) {
    std::string out;
    if (const int f = inches / 12; f != 0)
        out += lang_format_int(f) + "' ";
    if (const int i = inches % 12; i != 0)
        out += lang_format_int(i) + "''";
    return out;
}

std::string weight_metric_text(int grams) {
    std::string out;
    if (const int k = grams / 1000; k != 0)
        out += lang_format_int(k) + " kg ";
    // The rest is plain grams without leading zeros: 6050 becomes "6 kg 50 g".
    if (const int g = grams % 1000; g != 0)
        out += lang_format_int(g) + " g";
    return out;
}

std::string weight_imperial_text(int tenths) {
    // The decimal mark and the unit are the language's; tenths of a pound are exact in a float
    // up to far beyond any weight of the Dex.
    const std::string pounds = lang_format_float(static_cast<float>(tenths) / 10.0f);
    return lang_get_text(text_ids::weight_pounds, {.p5 = pounds.c_str()});
}

std::string egg_group_text(int group) {
    // Groups run 1..15, one hexadecimal digit; anything else still gets a printable mark.
    char digit = '?';
    // 13 gives 'A' + 3, so 'D'. Values from 16 to 35 run on to 'Z'; negative or larger ones keep
    // the question mark.
    if (group >= 0 && group <= 9)
        digit = static_cast<char>('0' + group);
    else if (group >= 10 && group <= 35)
        digit = static_cast<char>('A' + group - 10);
    return std::string(1, digit) + " - " + lang_get_text(text_ids::egg_group_name.group, group) + " ";
}

namespace {

// Damaged data may hold any int; the arithmetic runs wider and is cut to the int range.
int clamp_to_int(double v) { return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX))); }

// A base of 50 gives 105 to 199, or 210 to 304 for HP. A base of 0 skips the formula and gives 1
// for both bounds.
std::string bound_text(int base, int factor_add) {
    if (base == 0)
        return "1";
    return lang_format_int(clamp_to_int(2.0 * base + factor_add));
}

}  // namespace

int stat_gauge_value(int base) {
    // For a base of 100, q is 155 / 256, about 0.605; q * q * 256 is about 93.8, which leaves 161
    // after truncation. The curve peaks at 255 for a base of 255.
    const double q = (255.0 - base) * (1.0 / 256);
    return clamp_to_int(255 - q * q * 256);
}

// Shedinja, the one Pokémon with a base HP of 1, has 1 HP at every level: the games test its
// species where they compute HP. Base 1 marks it as well in generations 1 to 3.
namespace {
bool has_one_hp(int base, bool is_hp) { return is_hp && base == 1; }
}  // namespace

std::string stat_lowest_text(int base, bool is_hp) {
    return has_one_hp(base, is_hp) ? "1" : bound_text(base, is_hp ? 110 : 5);
}

std::string stat_highest_text(int base, bool is_hp) {
    return has_one_hp(base, is_hp) ? "1" : bound_text(base, is_hp ? 204 : 99);
}

// The multiplication is done in double, so a large rate can't overflow; 45 gives about 17.6 and
// 255 gives 100.
float catch_rate_share(int rate) { return static_cast<float>(rate * 100.0 / 255.0); }

namespace {

// The stat sets that are a form's: in generation 3 each of Deoxys's games has its own form
// (data/dex/stat_sets.csv puts each under the version row of its game).
struct stat_form {
    int pokemon;
    int version_row;
    int form;  // index of text_ids::deoxys_form_name
};
constexpr int deoxys = 386;
constexpr stat_form stat_forms[] = {
    {deoxys, 14, 0},  // Ruby/Sapphire: Normal Forme
    {deoxys, 17, 1},  // FireRed: Attack Forme
    {deoxys, 18, 2},  // LeafGreen: Defense Forme
    {deoxys, 15, 3},  // Emerald: Speed Forme
};

}  // namespace

int stat_set_form(int pokemon, int version_row) {
    for (const stat_form& f : stat_forms)
        if (f.pokemon == pokemon && f.version_row == version_row)
            return f.form;
    return -1;
}

std::string stat_set_caption(int pokemon, int version_row) {
    const std::string version = lang_get_text(text_ids::version_name.group, version_row);
    const int form = stat_set_form(pokemon, version_row);
    if (form < 0)
        return version;
    const std::string name = lang_get_text(text_ids::deoxys_form_name.nth(form));
    return lang_get_text(text_ids::stat_set_with_form, {.p5 = version.c_str(), .p6 = name.c_str()});
}
