// The numberings the program uses for types, colours, egg groups and evolution methods, and
// the games' TM/HM and tutor moves per version.
'use strict';

// Type numbers of the type chart (1 Normal .. 17 Steel).
const types = {
  Normal: 1, Fire: 2, Water: 3, Electric: 4, Grass: 5, Ice: 6, Fighting: 7, Poison: 8, Ground: 9,
  Flying: 10, Psychic: 11, Bug: 12, Rock: 13, Ghost: 14, Dragon: 15, Dark: 16, Steel: 17,
};

// Damage classes of the move table: in generation 3 a damaging move's class follows its type,
// physical for these types and special for the others (Fire, Water, Grass, Electric, Psychic,
// Ice, Dragon, Dark); moves without damage of their own are status moves.
const damage_classes = {physical: 1, special: 2, status: 3};
const physical_types = ['Normal', 'Fighting', 'Flying', 'Poison', 'Ground', 'Rock', 'Bug', 'Ghost', 'Steel'];

// Colours in the games' own order (0 Red .. 9 Pink).
const colors = {Red: 0, Blue: 1, Yellow: 2, Green: 3, Black: 4, Brown: 5, Purple: 6, Gray: 7, White: 8, Pink: 9};

// Egg groups in the games' own order; 15 is the group that cannot breed.
const egg_groups = {
  'Monster': 1, 'Water 1': 2, 'Bug': 3, 'Flying': 4, 'Field': 5, 'Fairy': 6, 'Grass': 7, 'Human-Like': 8,
  'Water 3': 9, 'Mineral': 10, 'Amorphous': 11, 'Water 2': 12, 'Ditto': 13, 'Dragon': 14, 'Undiscovered': 15,
};

// Parameters of the stone method 'S' and of the trade method 'T'.
const stones = {'Thunder Stone': 'T', 'Moon Stone': 'M', 'Fire Stone': 'F', 'Leaf Stone': 'L', 'Sun Stone': 'S',
  'Water Stone': 'W'};
const trade_items = {"King's Rock": 'K', 'Metal Coat': 'M', 'Dragon Scale': 'D', 'Up-Grade': 'U',
  'Deep Sea Tooth': 'T', 'Deep Sea Scale': 'S'};

// TM 1..50 then HM 1..8 of each version cluster (Red/Blue/Yellow, Gold/Silver/Crystal, generation 3).
const tmhm_moves = [
  [5, 13, 14, 18, 25, 92, 32, 34, 36, 38, 61, 55, 58, 59, 63, 6, 66, 68, 69, 99, 72, 76, 82, 85, 87, 89, 90, 91, 94,
    100, 102, 104, 115, 117, 118, 120, 121, 126, 129, 130, 135, 138, 143, 156, 86, 149, 153, 157, 161, 164,
    15, 19, 57, 70, 148, 0, 0, 0],
  [223, 29, 174, 205, 46, 92, 192, 249, 244, 237, 241, 230, 173, 59, 63, 196, 182, 240, 202, 203, 218, 76, 231,
    225, 87, 89, 216, 91, 94, 247, 189, 104, 8, 207, 214, 188, 201, 126, 129, 111, 9, 138, 197, 156, 213, 168, 211,
    7, 210, 171, 15, 19, 57, 70, 148, 250, 127, 0],
  [264, 337, 352, 347, 46, 92, 258, 339, 331, 237, 241, 269, 58, 59, 63, 113, 182, 240, 202, 219, 218, 76, 231, 85,
    87, 89, 216, 91, 94, 247, 280, 104, 115, 351, 53, 188, 201, 126, 317, 332, 259, 263, 290, 156, 213, 168, 211,
    285, 289, 315, 15, 19, 57, 70, 148, 249, 127, 291],
];

// Tutor moves with bits of their own: Crystal (version 3) and FireRed/LeafGreen (version 6).
const crystal_tutors = [53, 85, 58];
const firered_tutors = [5, 14, 25, 34, 38, 68, 69, 86, 102, 118, 135, 138, 153, 157, 164, 307, 308, 338];
// Emerald's tutors, which have no bits: they become learnset entries with the tutor code.
const emerald_tutors = [5, 7, 8, 9, 14, 25, 34, 38, 68, 69, 86, 102, 111, 118, 129, 135, 138, 153, 157, 164, 173,
  189, 196, 203, 205, 207, 210, 214, 223, 244];

// Egg moves that the generation-3 facts of the package give to every generation-3 version
// but that only some versions' breeding gives: Pichu hatches with Volt Tackle only in
// Emerald, whose breeding added the Light Ball rule (a parent holding a Light Ball).
const egg_moves_only_in = {172: {344: [6]}};

// Learnset slots (1..8) of each version group of the reference data and of each generation.
const slots_of_version_group = {1: [1], 2: [2], 3: [3], 4: [4], 5: [5], 6: [6], 7: [7, 8]};
const slots_of_generation = {1: [1, 2], 2: [3, 4], 3: [5, 6, 7, 8]};
// The game version (0..6) whose TM/HM bits a version group gives.
const version_of_version_group = {1: 0, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6};
const cluster_of_generation = {1: 0, 2: 1, 3: 2};
const base_version_of_generation = {1: 0, 2: 2, 3: 4};

module.exports = {types, damage_classes, physical_types, colors, egg_groups, stones, trade_items, tmhm_moves,
  crystal_tutors, firered_tutors, emerald_tutors, slots_of_version_group, slots_of_generation, version_of_version_group,
  cluster_of_generation, base_version_of_generation, egg_moves_only_in};
