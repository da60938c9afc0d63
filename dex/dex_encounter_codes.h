// The numbering of the encounter table (kind 3 of the Dex parts): versions, methods and
// conditions as codes, with the identifiers of the committed table encounters.csv. The codes
// are stored in the archives and name the program's labels (lang/text_ids.h), so an
// identifier is only ever appended.
#pragma once

#include <array>
#include <string_view>

// Versions 0 to 10 in the games' order.
inline constexpr int dex_encounter_version_count = 11;
inline constexpr std::array<std::string_view, dex_encounter_version_count> dex_encounter_versions = {
    "red", "blue", "yellow", "gold", "silver", "crystal", "ruby", "sapphire", "emerald", "firered", "leafgreen"};
// The generation (1 to 3) of a version 0 to 10.
constexpr int dex_encounter_generation(int version) { return version < 3 ? 1 : version < 6 ? 2 : 3; }

// Methods 1 to 24 (0 is none).
inline constexpr std::array<std::string_view, 25> dex_encounter_methods = {
    "",
    "walk", "old-rod", "good-rod", "super-rod", "surf", "rock-smash", "gift", "gift-egg", "static", "pokeflute",
    "headbutt-low", "headbutt-normal", "headbutt-high", "squirt-bottle", "wailmer-pail", "seaweed", "roaming-grass",
    "roaming-water", "devon-scope", "feebas-tile-fishing", "npc-trade", "colosseum-bonus-disc-us",
    "colosseum-bonus-disc-jpn", "pokemon-channel-pal"};
inline constexpr int dex_encounter_method_count = static_cast<int>(dex_encounter_methods.size());

// Conditions 1 to 21 (0 is none). The last three carry a parameter: the starter's and the
// traded Pokémon's number (1 to 386) or the coins; the others have parameter 0.
inline constexpr std::array<std::string_view, 22> dex_encounter_conditions = {
    "",
    "swarm-yes", "swarm-no", "time-morning", "time-day", "time-night", "tv-option-blue", "tv-option-red",
    "story-progress-awakened-beasts", "story-progress-beat-elite-four-round-two", "story-progress-hall-of-fame",
    "other-virtual-console", "item-helix-fossil", "item-dome-fossil", "item-old-amber", "item-root-fossil",
    "item-claw-fossil", "weekday-friday", "first-party-pokemon-high-friendship", "starter-", "trade-", "coins-"};
inline constexpr int dex_encounter_condition_count = static_cast<int>(dex_encounter_conditions.size());
inline constexpr int dex_condition_starter = 19;
inline constexpr int dex_condition_trade = 20;
inline constexpr int dex_condition_coins = 21;

// The Pokémon numbers an encounter may name.
inline constexpr int dex_encounter_species_end = 387;

// The code of an identifier in one of the lists above; 0 for none.
template <std::size_t N>
constexpr int dex_encounter_code(const std::array<std::string_view, N>& list, std::string_view identifier) {
    for (std::size_t i = 1; i < N; ++i)
        if (list[i] == identifier)
            return static_cast<int>(i);
    return 0;
}
