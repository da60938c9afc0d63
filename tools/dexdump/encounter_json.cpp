/*
 * Builds the JSON object of one encounter row by appending to a single string in a fixed key
 * order. The row holds indexes: its place and condition set are looked up in the table, its
 * version and method in the name arrays, so it has to come from the table passed with it. Texts
 * from the table and species names are converted to UTF-8 before they are escaped.
 */
#include "tools/dexdump/encounter_json.h"

#include "base/charset.h"
#include "tools/dexdump/json_string.h"

namespace {

// "Nidoran-F" -> "nidoran-f", "Mr. Mime" -> "mr-mime", as the table's identifiers spell names.
std::string identifier_of_name(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == '.' || c == '\'')
            continue;
        // Only ASCII capitals are lowered; the bytes of a UTF-8 letter such as "é" pass through
        // unchanged.
        out += c == ' ' ? '-' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

std::string encounter_json(const dex_encounters& table, const dex_encounter_row& row,
                           std::string (*species_name)(int number)) {
    const auto& place = table.place(row.place);
    std::string out = "{\"record\": " + std::to_string(row.species) + ", \"version\": ";
    append_json_string(out, std::string(dex_encounter_versions[row.version]));
    out += ", \"location\": ";
    append_json_string(out, charset_to_utf8(place.location));
    out += ", \"area\": ";
    append_json_string(out, charset_to_utf8(place.area));
    out += ", \"method\": ";
    append_json_string(out, std::string(dex_encounter_methods[row.method]));
    out += ", \"conditions\": [";
    bool first = true;
    for (const auto& condition : table.conditions(row.conditions)) {
        std::string id(dex_encounter_conditions[condition.code]);
        // For these three codes the name is a prefix that the parameter completes; other
        // conditions print the name alone.
        if (condition.code == dex_condition_coins)
            id += std::to_string(condition.parameter);
        else if (condition.code == dex_condition_starter || condition.code == dex_condition_trade)
            id += identifier_of_name(charset_to_utf8(species_name(condition.parameter)));
        out += first ? "" : ", ";
        append_json_string(out, id);
        first = false;
    }
    out += "], \"min_level\": " + std::to_string(row.min_level) + ", \"max_level\": " + std::to_string(row.max_level) +
           ", \"chance\": " + std::to_string(row.chance) + "}";
    return out;
}
