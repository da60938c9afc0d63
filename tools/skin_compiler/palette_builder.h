// Palettes of the skin: the built-in lightness ramps, palettes shared by groups of pictures,
// and the encoding of pictures into 8-bit image, mask and palette parts.
#pragma once

#include "tools/skin_compiler/skin_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using palette_table = std::array<std::uint32_t, 256>;  // 0x00RRGGBB

// Built-in ramp n (0..15): the toolkit's own entries; all 0 for any other n.
palette_table builtin_ramp(int n);

// Up to 256 colours that represent every opaque-ish pixel of `pictures` (exactly when they
// hold at most 256 colours, by median cut otherwise).
palette_table build_palette(const std::vector<const canvas*>& pictures);

std::string encode_palette(const palette_table& palette);
// One byte per pixel: the nearest palette entry (for a ramp picture, its grey level).
std::string encode_image(const picture& pic, const palette_table* palette);
// One byte per pixel: the alpha channel.
std::string encode_mask(const canvas& pixels);

// Fills `bytes` of every image, mask and palette part of the model; errors go to the model.
void encode_pictures(skin_model& model);
