// The "found in" predicate and submenu entries.
#include "dex_list/found_in.h"

#include "dex_list/encounter_texts.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"

#include <array>

namespace {

// Builds a two-level menu of where Pokémon are found, and the list predicate that keeps the
// species of a given set. The first level offers the letters that have places in a version, and
// the version's methods; the second lists the places under one letter. Both levels sort names
// through letter_of, so a letter offered by the first has places in the second.
constexpr int places_per_column = 10;

// The set arrives as an address in `extra`. A null set keeps nothing, and a record number outside
// the set's size is refused before the lookup.
bool found_fn(const dex_table&, int record, int, int, std::intptr_t extra) {
    const auto* found = reinterpret_cast<const dex_species_set*>(extra);
    return found && record >= 0 && record < static_cast<int>(found->size()) && found->test(static_cast<std::size_t>(record));
}

// A to Z for a name that starts with a letter, else '#'.
int letter_of(const std::string& name) {
    // Only the first byte counts, so a name that begins with a multi-byte UTF-8 character goes
    // under '#', as an empty name does.
    const int c = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    return c >= 'A' && c <= 'Z' ? c : '#';
}

}  // namespace

list_predicate found_in_predicate(const dex_species_set& found) {
    return list_predicate(found_fn, 0, 0, reinterpret_cast<std::intptr_t>(&found));
}

int found_in_letter(const dex_encounters& encounters, int place) { return letter_of(encounters.place(place).location); }

std::vector<found_in_entry> found_in_version_entries(const encounter_query& query, int version) {
    std::vector<found_in_entry> entries;
    std::array<bool, 256> letters{};
    for (int p : query.places_of(version))
        letters[static_cast<std::size_t>(letter_of(query.place(p).location))] = true;
    entries.push_back({found_in_entry::title, 0, lang_get_text(text_ids::menu_found_by_location)});
    // The letters, then the places whose names start otherwise.
    for (int c = 'A'; c <= 'Z' + 1; ++c)
        if (const int l = c > 'Z' ? '#' : c; letters[static_cast<std::size_t>(l)])
            entries.push_back({found_in_entry::letter, l, std::string(1, static_cast<char>(l))});
    entries.push_back({found_in_entry::column_break, 0, {}});
    entries.push_back({found_in_entry::title, 0, lang_get_text(text_ids::menu_found_by_method)});
    for (int m : query.methods_of(version))
        entries.push_back({found_in_entry::method, m, encounter_method_text(m)});
    return entries;
}

std::vector<found_in_entry> found_in_place_entries(const encounter_query& query, int version, int letter) {
    std::vector<found_in_entry> entries;
    int count = 0;
    for (int p : query.places_of(version)) {
        if (letter_of(query.place(p).location) != letter)
            continue;
        // The break goes in before the 11th, 21st and so on, so twenty places give one break and
        // none trails at the end. `count` leaves the breaks out, which entries.size() would not.
        if (count > 0 && count % places_per_column == 0)
            entries.push_back({found_in_entry::column_break, 0, {}});
        const dex_encounter_place& place = query.place(p);
        entries.push_back({found_in_entry::place, p, place.area.empty() ? place.location : place.location + ", " + place.area});
        ++count;
    }
    return entries;
}
