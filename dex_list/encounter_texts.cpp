// The encounter texts: numbered in the catalogues after the codes of dex/dex_encounter_codes.h.
#include "dex_list/encounter_texts.h"
#include "dex/dex_fields.h"

#include "dex/dex_encounter_codes.h"
#include "dex/dex_table.h"
#include "dex_list/evolution_method_text.h"
#include "lang/lang_wrappers.h"

namespace {


static_assert(text_ids::encounter_method_name.last - text_ids::encounter_method_name.first + 2 ==
              dex_encounter_method_count);
static_assert(text_ids::encounter_condition_name.last - text_ids::encounter_condition_name.first + 2 ==
              dex_condition_starter);

}  // namespace

std::string encounter_method_text(int method) {
    if (method < 1 || method >= dex_encounter_method_count)
        return "???:" + lang_format_int(method);
    return lang_get_text(text_ids::encounter_method_name.nth(method - 1));
}

std::string encounter_condition_text(const dex_table& pokemon, const dex_encounter_condition& condition) {
    using namespace text_ids;
    const int code = condition.code;
    if (code == dex_condition_starter || code == dex_condition_trade) {
        const std::string name = get_string(pokemon, condition.parameter, dex_pokemon_name_field);
        return lang_get_text(code == dex_condition_starter ? encounter_condition_starter : encounter_condition_trade,
                             {.p5 = name.c_str()});
    }
    if (code == dex_condition_coins)
        return lang_get_text(encounter_condition_coins, {.p1 = condition.parameter});
    if (code < 1 || code >= dex_condition_starter)
        return "???:" + lang_format_int(code);
    return lang_get_text(encounter_condition_name.nth(code - 1));
}

std::string encounter_conditions_text(const dex_table& pokemon, std::span<const dex_encounter_condition> conditions) {
    std::string text;
    for (const auto& condition : conditions) {
        if (!text.empty())
            text += ", ";
        text += encounter_condition_text(pokemon, condition);
    }
    return text;
}

std::string obtain_way_text(const dex_table& pokemon, int species, const dex_obtain_way& way) {
    using namespace text_ids;
    switch (way.kind) {
    case dex_obtain_kind::encounter:
        return {};
    case dex_obtain_kind::evolve: {
        // Held in a local because the text call gets a bare pointer into it.
        const std::string from = get_string(pokemon, way.from, dex_pokemon_name_field);
        const std::string method = evolution_method_text(pokemon, species);
        return lang_get_text(obtain_evolve, {.p5 = from.c_str(), .p6 = method.c_str()});
    }
    case dex_obtain_kind::breed: {
        const std::string from = get_string(pokemon, way.from, dex_pokemon_name_field);
        return lang_get_text(obtain_breed, {.p5 = from.c_str()});
    }
    case dex_obtain_kind::not_obtainable:
        return lang_get_text(obtain_none);
    case dex_obtain_kind::not_in_version:
        return lang_get_text(obtain_not_in_version);
    }
    // Reached for a kind outside the enumerators; without a default label a compiler can still
    // warn when a new kind has no case.
    return {};
}
