// The reader of encounters.csv. The importer's writer (tools/dex_import/encounters.js) lays
// the table out; every identifier must be one of dex/dex_encounter_codes.h.
#include "tools/dex_compiler/encounter_table_reader.h"

#include "base/charset.h"
#include "dex/dex_encounter_parser.h"
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/dex_intermediate.h"
#include "tools/dex_compiler/encounter_part_writer.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Turns a CSV of encounters into numbered places, numbered condition sets and rows that refer to
// both, then hands them to the part writer and appends the result to the caller's parts. Rows are
// checked one at a time and held back until the whole table is read, because place numbers follow
// name order and are known only then. The first bad cell ends the reading with its file and line,
// before the output is touched. The order of these names matters: the row checks address cells by
// index here, from 0 for "number" to 8 for "chance".
const char* const columns[] = {"number", "version", "location", "area", "method",
                               "conditions", "min_level", "max_level", "chance"};

// A species name as the condition identifiers spell it: "Nidoran-F" -> "nidoran-f",
// "Mr. Mime" -> "mr-mime".
std::string identifier_of_name(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The dot goes and the space becomes a hyphen, so "Mr. Mime" does not end up with two
        // separators. Bytes outside A to Z pass unchanged.
        if (c == '.' || c == '\'')
            continue;
        out += c == ' ' ? '-' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Whole-word conditions are tried first, then the three prefixes that carry a parameter: a species
// identifier or a number of coins. On false, `out` keeps its old value.
bool parse_condition(const std::string& text, const std::map<std::string, int>& species_ids,
                     dex_encounter_condition& out) {
    // Code 0 means no match. Codes from dex_condition_starter up need a parameter, so the plain
    // lookup must not accept them.
    if (const int code = dex_encounter_code(dex_encounter_conditions, text); code != 0 && code < dex_condition_starter) {
        out = {static_cast<std::uint8_t>(code), 0};
        return true;
    }
    for (int code : {dex_condition_starter, dex_condition_trade, dex_condition_coins}) {
        const std::string_view prefix = dex_encounter_conditions[static_cast<std::size_t>(code)];
        // A bare prefix with nothing after it is not a condition.
        if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = text.substr(prefix.size());
        if (code == dex_condition_coins) {
            long long coins = 0;
            // The parameter is stored in 16 bits, hence the upper bound: 65535 is taken, 65536
            // refused.
            if (!parse_intermediate_number(rest, 0, 0xFFFF, coins))
                return false;
            out = {static_cast<std::uint8_t>(code), static_cast<std::uint16_t>(coins)};
            return true;
        }
        const auto found = species_ids.find(rest);
        if (found == species_ids.end())
            return false;
        out = {static_cast<std::uint8_t>(code), static_cast<std::uint16_t>(found->second)};
        return true;
    }
    return false;
}

}  // namespace

bool read_encounter_table(const std::string& path, const std::map<int, std::string>& species_names,
                          encounter_source& out, std::string& error) {
    csv_table table;
    return read_csv_file(path, table, error) && read_encounter_table(table, path, species_names, out, error);
}

// `path` only serves the messages here. `species_names` is used twice: to check the row's number
// and to resolve species inside conditions.
bool read_encounter_table(const csv_table& table, const std::string& path,
                          const std::map<int, std::string>& species_names, encounter_source& out, std::string& error) {
    // Maps each index of `columns` to its position in the file, so the CSV may order its columns
    // differently or have more of them.
    int at[std::size(columns)];
    for (std::size_t c = 0; c < std::size(columns); ++c)
        if ((at[c] = table.column(columns[c])) < 0) {
            error = path + ":1: no column \"" + columns[c] + "\"";
            return false;
        }
    std::map<std::string, int> species_ids;
    // If two names reduce to the same identifier, emplace keeps the lower number, since the map is
    // walked in ascending order.
    for (const auto& [number, name] : species_names)
        species_ids.emplace(identifier_of_name(name), number);

    // Places are only collected while reading and get their numbers afterwards; condition sets are
    // numbered as soon as they are first seen.
    std::map<std::pair<std::string, std::string>, int> place_ids;
    std::map<std::vector<std::pair<int, int>>, int> set_ids;
    // A row waiting for its place number, together with the names that will look it up.
    struct pending {
        dex_encounter_row row;
        std::pair<std::string, std::string> place;
    };
    std::vector<pending> rows;
    for (const auto& row : table.rows) {
        const std::string where = path + ":" + std::to_string(row.line) + ": ";
        auto cell = [&](int c) -> const std::string& { return row.cells[static_cast<std::size_t>(at[c])]; };
        auto number = [&](int c, long long low, long long high, long long& value) {
            if (parse_intermediate_number(cell(c), low, high, value))
                return true;
            error = where + "column \"" + columns[c] + "\": \"" + cell(c) + "\" is not a whole number from " +
                    std::to_string(low) + " to " + std::to_string(high);
            return false;
        };
        long long species = 0, min_level = 0, max_level = 0, chance = 0;
        // These bounds also let the levels and the chance fit the single bytes they are cast to
        // below.
        if (!number(0, 1, dex_encounter_species_end - 1, species) || !number(6, 1, 100, min_level) ||
            !number(7, 1, 100, max_level) || !number(8, 0, 100, chance))
            return false;
        if (!species_names.count(static_cast<int>(species))) {
            error = where + "Pokemon " + std::to_string(species) + " is not in species.csv";
            return false;
        }
        if (min_level > max_level) {
            error = where + "the lowest level " + std::to_string(min_level) + " is above the highest " +
                    std::to_string(max_level);
            return false;
        }
        // A version is its index in the list, so 0 is valid and -1 marks "not found"; for methods
        // 0 itself means unknown.
        int version = -1;
        for (int v = 0; v < dex_encounter_version_count; ++v)
            if (dex_encounter_versions[static_cast<std::size_t>(v)] == cell(1))
                version = v;
        if (version < 0) {
            error = where + "unknown version \"" + cell(1) + "\"";
            return false;
        }
        const int method = dex_encounter_code(dex_encounter_methods, cell(4));
        if (method == 0) {
            error = where + "unknown method \"" + cell(4) + "\"";
            return false;
        }
        std::pair<std::string, std::string> place;
        std::size_t bad_at = 0;
        if (cell(2).empty() || !utf8_to_charset(cell(2), place.first, &bad_at) ||
            !utf8_to_charset(cell(3), place.second, &bad_at)) {
            error = where + (cell(2).empty() ? "column \"location\" is empty"
                                             : "a place name with a character outside the program's character set");
            return false;
        }
        // Measured after conversion, because the converted bytes are what the part stores behind a
        // one-byte length.
        if (place.first.size() > 255 || place.second.size() > 255) {
            error = where + "a place name longer than 255 bytes";
            return false;
        }
        // Order and repeats count: the same two conditions written the other way round make a
        // second set.
        std::vector<std::pair<int, int>> set;
        std::istringstream words(cell(5));
        for (std::string word; words >> word;) {
            dex_encounter_condition condition;
            if (!parse_condition(word, species_ids, condition)) {
                error = where + "unknown condition \"" + word + "\"";
                return false;
            }
            set.emplace_back(condition.code, condition.parameter);
        }
        if (set.size() > dex_encounter_max_conditions) {
            error = where + "more than 8 conditions";
            return false;
        }
        int set_id = 0;
        // Sets count from 1, leaving 0 for "no conditions". The first distinct set gets 1, the
        // next 2, and a repeat of the first gets 1 again because emplace returns the existing
        // element.
        if (!set.empty())
            set_id = set_ids.emplace(set, static_cast<int>(set_ids.size()) + 1).first->second;
        // Must copy the names before `place` is moved into the pending row; the 0 is replaced once
        // all places are known.
        place_ids.emplace(place, 0);
        dex_encounter_row r;
        r.species = static_cast<std::uint16_t>(species);
        r.version = static_cast<std::uint8_t>(version);
        r.method = static_cast<std::uint8_t>(method);
        r.min_level = static_cast<std::uint8_t>(min_level);
        r.max_level = static_cast<std::uint8_t>(max_level);
        r.chance = static_cast<std::uint8_t>(chance);
        r.conditions = static_cast<std::uint16_t>(set_id);
        rows.push_back({r, std::move(place)});
    }
    // Set numbers were already narrowed to 16 bits above; refusing the table here keeps a wrapped
    // number from reaching `out`.
    if (place_ids.size() > 0xFFFF || set_ids.size() > 0xFFFF) {
        error = path + ": more than 65535 places or condition sets";
        return false;
    }
    out = {};
    // Places by name, condition sets in the order of their first row.
    for (auto& [names, id] : place_ids) {
        // The size before the push is the new place's index, from 0. Pairs sort by location, then
        // area, in converted bytes.
        id = static_cast<int>(out.places.size());
        out.places.push_back({names.first, names.second});
    }
    // Sized beforehand because the map runs in order of set contents, not of number: the set
    // numbered 3 may come up first and goes to index 2.
    out.condition_sets.resize(set_ids.size());
    for (const auto& [set, id] : set_ids)
        for (const auto& [code, parameter] : set)
            out.condition_sets[static_cast<std::size_t>(id) - 1].push_back(
                {static_cast<std::uint8_t>(code), static_cast<std::uint16_t>(parameter)});
    for (auto& p : rows) {
        // Every pending place was entered in the map when its row was read, so at() finds it.
        p.row.place = static_cast<std::uint16_t>(place_ids.at(p.place));
        out.rows.push_back(p.row);
    }
    return true;
}

bool add_encounter_part(const std::string& folder, const std::map<int, std::string>& species_names,
                        std::vector<std::string>& parts) {
    const std::string path = folder + "/encounters.csv";
    std::error_code ignored;
    // A folder without the file is no error: nothing is added and the caller goes on. The
    // error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::exists(path, ignored))
        return true;
    encounter_source source;
    std::string error;
    if (!read_encounter_table(path, species_names, source, error)) {
        std::cerr << "dex_compiler: " << error << "\n";
        return false;
    }
    std::string part = dex_encounter_part(source, error);
    // A finished part has at least its header, so empty can only mean failure.
    if (part.empty()) {
        std::cerr << "dex_compiler: " << path << ": " << error << "\n";
        return false;
    }
    std::cout << "dex_compiler: " << source.rows.size() << " encounters at " << source.places.size() << " places from "
              << path << "\n";
    parts.push_back(std::move(part));
    return true;
}
