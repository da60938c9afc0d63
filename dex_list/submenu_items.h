// The search submenus of the column kinds: each call advances the counter (the caller starts
// at -1) and answers the label of the item whose menu id is the new counter; the empty label
// ends the submenu.
#pragma once

#include <string>

std::string submenu_no_items(int& counter);
std::string submenu_letters(int& counter);
std::string submenu_types(int& counter);
std::string submenu_abilities(int& counter);
std::string submenu_colours(int& counter);
std::string submenu_egg_groups(int& counter);
std::string submenu_genders(int& counter);
