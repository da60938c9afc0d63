// Picking and cleaning the Pokédex entries of the flavour-text table.
#include "tools/dex_compiler/pokedex_entries.h"

#include "dex/dex_fields.h"
#include "tools/dex_compiler/csv_reader.h"
#include "tools/dex_compiler/dex_intermediate.h"

#include <map>

namespace {

// The language_id of the rows that are kept.
constexpr int english = 9;
// Versions by preference: Emerald's entries, then FireRed's.
constexpr int versions[] = {9, 10};
// U+00AD as its two UTF-8 bytes, which is why the text is compared by substring and not by single
// character.
const std::string soft_hyphen = "\xC2\xAD";

bool is_break(char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\r' || c == '\t' || c == '\v'; }

}  // namespace

std::string pokedex_entry_text(std::string_view flavor_text) {
    std::string out;
    bool blank = false;       // a break or blank waits to become one space
    bool line_break = false;  // ... and it was, or held, the end of a line
    for (std::size_t i = 0; i < flavor_text.size(); ++i) {
        if (flavor_text.substr(i, soft_hyphen.size()) == soft_hyphen) {
            // The hyphen the games print only where they break a word: the word is whole again.
            i += soft_hyphen.size() - 1;
            while (i + 1 < flavor_text.size() && is_break(flavor_text[i + 1]))
                ++i;
            continue;
        }
        char c = flavor_text[i];
        if (is_break(c)) {
            blank = true;
            line_break = line_break || (c != ' ' && c != '\t');
            continue;
        }
        // A hyphen that ends a line belongs to the word ("small-" "bodied" is "small-bodied"),
        // so the break after it is no space; one after a blank is a dash and keeps its spaces.
        const bool line_end_hyphen =
            line_break && out.size() >= 2 && out.back() == '-' && out[out.size() - 2] != ' ';
        if (blank && !out.empty() && !line_end_hyphen)
            out += ' ';
        blank = false;
        line_break = false;
        out += c;
        if (c == '{')
            out += '{';
    }
    return out;
}

bool read_pokedex_entries(const std::string& path, const std::set<int>& numbers, std::vector<dex_source_line>& out,
                          std::string& error) {
    csv_table table;
    if (!read_csv_file(path, table, error))
        return false;
    for (const char* column : {"species_id", "version_id", "language_id", "flavor_text"})
        if (table.column(column) < 0) {
            error = path + ":1: no column \"" + column + "\"";
            return false;
        }
    const auto cell = [&](const csv_row& row, const char* column) -> const std::string& {
        return row.cells[static_cast<std::size_t>(table.column(column))];
    };
    // species -> version -> the row of its entry
    std::map<int, std::map<int, const csv_row*>> found;
    for (const auto& row : table.rows) {
        long long values[3] = {};
        const char* columns[3] = {"species_id", "version_id", "language_id"};
        for (int i = 0; i < 3; ++i)
            if (!parse_intermediate_number(cell(row, columns[i]), 1, 65535, values[i])) {
                error = path + ":" + std::to_string(row.line) + ": column \"" + columns[i] + "\": \"" +
                        cell(row, columns[i]) + "\" is not a whole number from 1 to 65535";
                return false;
            }
        if (values[2] == english && numbers.count(static_cast<int>(values[0])))
            found[static_cast<int>(values[0])].emplace(static_cast<int>(values[1]), &row);
    }
    for (const auto& [species, by_version] : found)
        for (int version : versions) {
            auto it = by_version.find(version);
            if (it == by_version.end())
                continue;
            std::string text = pokedex_entry_text(cell(*it->second, "flavor_text"));
            if (text.empty())
                continue;
            out.push_back({"str\t0\t" + std::to_string(species) + "\t" + std::to_string(dex_pokedex_entry_field) +
                               "\t" + escape_intermediate_text(text),
                           path + ":" + std::to_string(it->second->line)});
            break;
        }
    return true;
}
