// Pokémon icons from the animated sprites of a sprite folder (N.gif, and N-FORM.gif for the
// forms): every frame becomes an icon part, and the frame table says which parts belong to
// which Pokémon and form. A sprite that cannot be used leaves that Pokémon its drawn badge.
#pragma once

#include "tools/skin_compiler/gif_sprite.h"
#include "tools/skin_compiler/skin_model.h"

#include <string>
#include <vector>

// The forms read besides the plain sprites, with their form numbers in the frame table.
struct sprite_form {
    int species = 0;
    int form = 0;
    std::string name;  // the file is SPECIES-NAME.gif
};
const std::vector<sprite_form>& sprite_forms();

// The first part number of the frames after the first ones (parts 0..399 keep their meaning).
inline constexpr int sprite_first_extra_part = 401;

// The icon parts of a decoded sprite, one per frame: the frame on the logical screen (a
// screen wider or taller than an icon may be is cut to the frames' drawn pixels along that
// side), the first frame's colour map as the palette with its transparent colour as entry 0,
// 4 bits per pixel when the palette has at most 16 entries. False with the reason when a
// frame's drawn pixels do not fit 100 x 100 or the frames need more than 255 palette entries.
bool encode_sprite_icons(const gif_sprite& sprite, std::vector<std::string>& parts, std::string& error);

// The icon part of one picture: `indexes` (w x h palette indexes, 0 transparent) with the
// palette `colours` (entry 0 included, never drawn), at 4 bits per pixel when the palette
// allows.
std::string encode_indexed_icon(int width, int height, const std::vector<std::uint32_t>& colours,
                                const std::vector<std::uint8_t>& indexes);

// The card still of an icon part larger than the evolution view's 48 x 48 place: reduced by
// the smallest whole factor k that fits, each k x k block taking its most frequent palette
// index (transparent only when it covers more than half the block), so that the palette stays
// exact; empty when the icon fits as it is or the part cannot be read.
std::string card_icon(const std::string& part);

// Replaces icons 1..highest of archive 7 by the first frames of the folder's sprites and adds
// the other frames, the forms and the frame table. Every sprite that is missing or refused is
// named in `model.notes` and keeps its badge. The count of Pokémon with a sprite goes to `used`.
void add_sprite_icons(const std::string& folder, int highest, skin_model& model, int& used);
