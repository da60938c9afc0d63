// Whether two Pokémon can be the parents of an egg, by their egg groups and genders: the
// parent search of the Pokédex window.
#pragma once

class dex_table;

bool can_breed(const dex_table& pokemon, int p, int q);
