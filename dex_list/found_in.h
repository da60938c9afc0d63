// The Pokémon list's "found in" filter and the where-to-find list's "who else is found here":
// the Pokémon found in a version (or any), at a place or by a method, as a predicate of the
// list model, so that sorts and the other filters combine with it; and the entries of its
// submenus (a version's places by first letter, ten a column, and its methods).
#pragma once

#include "dex/dex_encounter_query.h"
#include "dex_list/index_list.h"

#include <string>
#include <vector>

// Keeps the records whose number is in `found` (a record's number is its Pokémon's). The
// predicate points at `found`, which must outlive the filtering.
list_predicate found_in_predicate(const dex_species_set& found);

// One entry of a "found in" submenu: `value` is a letter for a letter submenu, a place index
// or a method code for a choice; titles and column breaks carry none.
struct found_in_entry {
    enum kind_t { title, letter, place, method, column_break } kind;
    int value = 0;
    std::string label;
};

// The first letter under which a place is listed: A to Z, else '#'.
int found_in_letter(const dex_encounters& encounters, int place);
// A version's submenu (dex_any_version for all): "By location" and the letters that have
// places there, a column break, "By method" and the methods found there.
std::vector<found_in_entry> found_in_version_entries(const encounter_query& query, int version);
// The places of a version under a letter, by name, ten a column.
std::vector<found_in_entry> found_in_place_entries(const encounter_query& query, int version, int letter);
