// Picture scripts: named colours, pictures drawn by commands, and the image, mask and palette
// parts made of them.
#pragma once

#include "tools/skin_compiler/skin_model.h"
#include "tools/skin_compiler/text_renderer.h"

#include <string>

// Reads one picture script (`name` is how messages name the file). Errors go to the model;
// false when the file had any. `png_folder` is where the script's PNG sources lie (the
// "png" command reads only below it); empty means no PNG sources.
bool read_picture_script(const std::string& name, const std::string& text, skin_model& model,
                         text_renderer& fonts, const std::string& png_folder = {});

// A colour word: #rrggbb, #rrggbbaa, a named colour, or a named colour with @alpha.
bool parse_colour(const std::string& text, const skin_model& model, rgba& out);
