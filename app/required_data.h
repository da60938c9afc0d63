// The data files without which the program cannot show its window: each one that is missing
// or damaged is reported to the bad-file registry, so that the registry check of the start
// stops the run with the user message (unless bad files are ignored).
#pragma once

// Names of the Dex archives reported when their table is empty after loading.
inline constexpr const char* required_pokemon_archive = "dxpokemon.pck";
inline constexpr const char* required_move_archive = "dxmoves.pck";

// Opens every UI archive and reads its first part (each failure reaches the registry through
// the archive reader), and reports a Dex archive as missing when its table holds no record.
// Call after the Dex has been loaded.
void check_required_data();
