// The evolution method texts.
#include "dex_list/evolution_method_text.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "lang/lang_wrappers.h"

#include <cstring>

namespace {

// A method whose parameter is not one the language module has a text for: its tag and the
// raw parameter, so the data fault shows on screen.
std::string unknown_parameter(const char* tag, int parameter) {
    // Tag "Stone" with parameter 5 reads ":<Stone>: :<5>:".
    return std::string(":<") + tag + ">: :<" + lang_format_int(parameter) + ">:";
}

// The position of the parameter in `codes`, or -1.
int code_index(const char* codes, int parameter) {
    // strchr also finds the terminator, so 0 would pass as an index one past the last code. It
    // also narrows its argument to a char: 0x154 would be taken for 'T' (0x54).
    if (parameter <= 0 || parameter > 0xFF)
        return -1;
    const char* found = std::strchr(codes, parameter);
    return found ? static_cast<int>(found - codes) : -1;
}

// Looks the item's name up first, then puts it into the sentence as p5; the local keeps that
// pointer valid during the call.
std::string with_item_name(text_ids::text_id text, text_ids::text_range names, int index) {
    const std::string name = lang_get_text(names.id(index));
    return lang_get_text(text, {.p5 = name.c_str()});
}

}  // namespace

std::string evolution_method_text(const dex_table& table, int record) {
    using namespace text_ids;
    const std::int32_t method = get_int(table, record, dex_pokemon_evolution_method_field);
    const std::int32_t q = get_int(table, record, dex_pokemon_evolution_parameter_field);
    // Methods are stored as character codes, and so are the parameters, except that 'L' holds the
    // level itself.
    switch (method) {
    case '-':
        return lang_get_text(evolution_none);
    case 'L':
        return lang_get_text(evolution_level, {.p1 = q});
    case 'H':
        if (q == ' ')
            return lang_get_text(evolution_friendship);
        if (q == 'N')
            return lang_get_text(evolution_friendship_night);
        if (q == 'D')
            return lang_get_text(evolution_friendship_day);
        return unknown_parameter("Happiness", q);
    case 'S':
        // The order of these letters must follow the order of the stone_name texts: 'T' gives
        // index 0 and 'W' index 5.
        if (int k = code_index("TMFLSW", q); k >= 0)
            return with_item_name(evolution_stone, stone_name, k);
        return unknown_parameter("Stone", q);
    case 'T':
        // A space stands for a trade without an item, so it has no place among the item codes
        // below, whose order follows trade_item_name.
        if (q == ' ')
            return lang_get_text(evolution_trade);
        if (int k = code_index("KMDUTS", q); k >= 0)
            return with_item_name(evolution_trade, trade_item_name, k);
        return unknown_parameter("Trade", q);
    case 'W':
        if (q == '<')
            return lang_get_text(evolution_attack_lower);
        if (q == '>')
            return lang_get_text(evolution_attack_higher);
        if (q == '=')
            return lang_get_text(evolution_attack_equal);
        if (q == 'N')
            return lang_get_text(evolution_free_slot);
        return unknown_parameter("Lv.20", q);
    case 'X':
        if (q == 'M')
            return lang_get_text(evolution_random_first);
        if (q == 'F')
            return lang_get_text(evolution_random_second);
        return unknown_parameter("Lv. 7", q);
    case 'C':
        if (q == 'B')
            return lang_get_text(evolution_beauty);
        return unknown_parameter("ContestStat", q);
    default:
        // An unknown method is shown as its character, since the known ones are characters too.
        return std::string("???:") + static_cast<char>(method);
    }
}

std::string evolution_method_text(int record) { return evolution_method_text(pokemon_table, record); }
