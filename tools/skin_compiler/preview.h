// Previews of the compiled skin, rendered from the parts' bytes the way the toolkit draws them
// (pictures through their palettes and masks, tiled; buttons in their first look; thumbs and
// gauges in their starting state), so that the PNG shows what the program will show.
#pragma once

#include "tools/skin_compiler/canvas.h"
#include "tools/skin_compiler/skin_model.h"
#include "tools/skin_compiler/text_renderer.h"

// One image part through its palette and mask.
canvas render_image(const skin_model& model, part_ref image);
// The same image with another mask (the evolution view picks one of eight).
canvas render_image_with_mask(const skin_model& model, part_ref image, part_ref mask);
// A window template; with a region part, everything outside the outline is transparent.
// With fonts, labels and lists show their place and id4, for checking a layout.
canvas render_template(const skin_model& model, int template_part, int region_part, text_renderer* fonts = nullptr);
// Icon part of archive 7 as drawn at zoom 1.
canvas render_icon(const std::string& bytes);
