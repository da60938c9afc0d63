// Where a Pokémon is found, as texts of the language module: the labels of the encounter
// methods and conditions, and what a Pokémon without an encounter in a version says instead.
// Place names are the Dex's own and need no text.
#pragma once

#include "dex/dex_encounters.h"
#include "dex/dex_obtain.h"

#include <span>
#include <string>

class dex_table;

// The method's label; "???:N" for a code outside the table.
std::string encounter_method_text(int method);
// One condition's label; the starter's and the traded Pokémon's names come from `pokemon`.
std::string encounter_condition_text(const dex_table& pokemon, const dex_encounter_condition& condition);
// The labels of a row's conditions, joined by ", "; empty for none.
std::string encounter_conditions_text(const dex_table& pokemon, std::span<const dex_encounter_condition> conditions);
// "Evolve from Pikachu (Thunder Stone)", "Breed from Pikachu", "Not obtainable in this
// version", "Not in this version's Pokédex"; empty for a Pokémon that has an encounter.
// `species` is the Pokémon the way is of (its evolution method is its own record's).
std::string obtain_way_text(const dex_table& pokemon, int species, const dex_obtain_way& way);
