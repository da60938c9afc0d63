// What the skin sources describe once read: named colours and pictures, and the parts of the
// seven skin archives with the source line each comes from.
#pragma once

#include "duvi/ui_data.h"
#include "tools/skin_compiler/canvas.h"
#include "tools/skin_compiler/source_text.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// UI archive numbers 1 to 8, named as the toolkit names them (`ui_file_name`); file 5 (the
// font) is built elsewhere.
inline constexpr int ui_font_file = 5;

// The archive number of a name ("ovuiwpal.pck") or a number ("2"); 0 when neither.
int ui_archive_number(const std::string& text);

struct picture {
    std::string name;
    std::string where;  // file:line of its definition
    canvas pixels;
    // Drawn in lightness for a built-in ramp: the grey level of a pixel is its palette index.
    bool ramp = false;
};

enum class part_kind { image, mask, palette, window_template, region_template, icon, frame_table };
const char* part_kind_name(part_kind kind);

struct part_ref {
    int file = 0;
    int part = 0;
    friend bool operator==(const part_ref&, const part_ref&) = default;
    friend auto operator<=>(const part_ref&, const part_ref&) = default;
};

struct part_entry {
    part_kind kind = part_kind::image;
    std::string file;  // the source file and line that declare the part
    int line = 0;
    std::string name;   // picture, template or icon name
    std::string bytes;  // the part's contents, filled when the skin is assembled
    // Images: size, palette (file 0 = built-in ramp) and mask (file 0 = none).
    int width = 0, height = 0;
    part_ref palette, mask;
    // Palettes: the pictures whose colours it holds.
    std::vector<std::string> members;

    // "file:line", as messages name the declaration.
    std::string where() const { return file + ":" + std::to_string(line); }
};

struct skin_model {
    std::map<std::string, rgba> colours;
    std::map<std::string, picture> pictures;
    std::array<std::map<int, part_entry>, 9> archives;
    // Reference names used by templates: a picture's image part, a template's part.
    std::map<std::string, part_ref> images;
    std::map<std::string, int> templates;
    std::map<std::string, int> regions;
    std::vector<source_error> errors;
    // What the person building should know that does not stop the build (a sprite that was
    // refused and left its Pokémon the drawn badge).
    std::vector<std::string> notes;

    // Declares a part; a part number already taken is an error naming both places.
    bool add_part(const source_line& line, const std::string& field, int file, int part, part_entry entry);
    part_entry* find(part_ref ref);
    const part_entry* find(part_ref ref) const;
};
