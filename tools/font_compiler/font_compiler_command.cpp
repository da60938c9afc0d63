// font_compiler: writes the skin font archive (parts 0 and 1 of "ovuifont.pck") from a
// TrueType font, with the type badges and evolution symbols of the program's character set.
#include "tools/font_compiler/font_compiler_command.h"

#include "base/charset.h"
#include "tools/font_compiler/font_image.h"
#include "tools/font_compiler/glyph_renderer.h"
#include "tools/font_compiler/special_glyphs.h"
#include "tools/pck/pck_writer.h"
#include "tools/tool_support/tool_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Turns a TrueType font into a two-part archive of 256 glyphs and their spacing. The command reads
// its options, opens the renderer, and then fills each code with a drawn symbol, a blank column, a
// box or a letter from the font. It remembers which codes came from the font, because only pairs
// of those get the font's kerning. The archive is written last, so wrong arguments (status 2) or
// an unreadable font (status 1) end the run before any output.
void print_help() {
    std::printf(
        "Usage: font_compiler --font FONT.ttf --out ovuifont.pck [--size PIXELS] [--baseline ROW]\n"
        "\n"
        "Writes the skin font: part 0, a strip of the 256 glyphs of the program's character set\n"
        "(16 rows, one column of paper between glyphs), and part 1, the spacing tables made from\n"
        "the font's side bearings and its own pair kerning. Letters are rendered by FreeType\n"
        "without antialiasing at --size pixels (default 12) on the baseline row --baseline\n"
        "(default 12). Codes that stand for no character show an empty box; control codes are\n"
        "one blank column. These codes hold drawn glyphs instead of letters:\n");
    for (int code = charset_type_glyph_first; code <= charset_symbol_last; ++code)
        if (const char* meaning = special_glyph_meaning(static_cast<unsigned char>(code)))
            std::printf("  0x%02X  %s\n", code, meaning);
}

// An empty box, for codes that stand for no character.
compiled_glyph box_glyph() {
    compiled_glyph g;
    // Bits 3 to 12 are set in the outer columns and only bits 3 and 12 in the inner ones: a frame
    // five columns wide and ten rows high.
    g.columns = {0x1FF8, 0x1008, 0x1008, 0x1008, 0x1FF8};
    g.left_space = 1;
    g.right_space = 1;
    return g;
}

// `value` changes only on success, so a default survives a rejected text. The narrowing to `int`
// loses nothing, as the accepted range has `int` bounds.
bool number_option(const char* text, int low, int high, int& value) {
    long long v = 0;
    if (!parse_number(text, low, high, v))
        return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int font_compiler_command(int argc, char** argv) {
    std::string font_path, out_path;
    int size = 12, baseline = 12;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its branches and ends in
        // the "unknown or incomplete" message.
        bool has_value = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        } else if (arg == "--font" && has_value) {
            font_path = argv[++i];
        } else if (arg == "--out" && has_value) {
            out_path = argv[++i];
        } else if (arg == "--size" && has_value) {
            // The index moves to the value before the check, so `argv[i]` in the message is the
            // rejected text and not the option's name.
            if (!number_option(argv[++i], 6, 32, size)) {
                std::fprintf(stderr, "font_compiler: --size: %s is not a pixel size from 6 to 32\n", argv[i]);
                return 2;
            }
        } else if (arg == "--baseline" && has_value) {
            // The range is that of the 16 bits in a column mask, one for each row.
            if (!number_option(argv[++i], 0, 15, baseline)) {
                std::fprintf(stderr, "font_compiler: --baseline: %s is not a row from 0 to 15\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "font_compiler: unknown or incomplete option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    // Checked after the loop, so the options may come in any order. An empty path counts as not
    // given.
    if (font_path.empty() || out_path.empty()) {
        std::fprintf(stderr, "font_compiler: --font and --out are needed (try --help)\n");
        return 2;
    }

    glyph_renderer renderer(size, baseline);
    std::string error;
    // Has to succeed before anything is rendered, as the renderer takes its face from here.
    if (!renderer.open(font_path, error)) {
        std::fprintf(stderr, "font_compiler: %s\n", error.c_str());
        return 1;
    }

    std::array<compiled_glyph, 256> glyphs;
    std::array<char32_t, 256> from_font{};  // the character a glyph was rendered from, or 0
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<unsigned char>(code);
        compiled_glyph& g = glyphs[static_cast<std::size_t>(code)];
        // The drawn glyphs come first, so their codes are never looked up in the font and keep 0
        // in `from_font`.
        if (special_glyph(byte, g))
            continue;
        char32_t c = charset_to_unicode(byte);
        if (code < 0x20 || code == 0x7F) {
            // One blank column rather than none, because the strip needs at least one for every
            // glyph.
            g.columns = {0};
        } else if (c == 0xFFFD) {
            g = box_glyph();
        } else if (renderer.render(c, g)) {
            from_font[static_cast<std::size_t>(code)] = c;
        } else {
            std::fprintf(stderr, "font_compiler: %s has no glyph for U+%04X (code 0x%02X): drawn as a box\n",
                         font_path.c_str(), static_cast<unsigned>(c), static_cast<unsigned>(code));
            // A character the font lacks does not stop the run: it gets a box and is counted for
            // the closing message.
            g = box_glyph();
            ++missing;
        }
    }

    // The table takes 64 KB, which `static` keeps off the stack. The loops set every entry, so a
    // second call in the same process finds nothing left from the first.
    static pair_kerning kerning{};
    // The first index is the previous character, the second the next one. If either has 0 in
    // `from_font`, as a badge or a box does, the pair gets no kerning.
    for (std::size_t p = 0; p < 256; ++p)
        for (std::size_t s = 0; s < 256; ++s)
            kerning[p][s] = from_font[p] && from_font[s]
                                ? static_cast<std::int8_t>(renderer.kerning(from_font[p], from_font[s]))
                                : 0;

    // The order fixes the part numbers: the strip is part 0, the spacing tables part 1.
    std::vector<std::string> parts = {build_font_image(glyphs), build_kerning(glyphs, kerning)};
    if (!pck_write_archive(out_path, parts, error)) {
        std::fprintf(stderr, "font_compiler: %s\n", error.c_str());
        return 1;
    }
    // Only a warning: the archive is already written and the status stays 0.
    if (missing)
        std::fprintf(stderr, "font_compiler: %d characters were missing from the font\n", missing);
    return 0;
}
