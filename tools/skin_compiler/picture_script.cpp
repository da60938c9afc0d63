// Interpreter of the picture scripts.
//
//   colour NAME VALUE
//   archive FILE                       file number 1..8 or archive name, for the part lines
//   picture NAME W H [ramp]            then drawing commands up to "end"
//   image PART NAME [palette=P|F:P] [ramp=N] [mask=P|F:P]
//   mask PART NAME
//   palette PART NAME...               one palette for the colours of all named pictures
// Drawing commands: fill, rect, rrect, ellipse, ring, oring, line, poly, bevel, text, use,
// grain, pixel, png (see the skin folder's README for their arguments).
#include "tools/skin_compiler/picture_script.h"

#include "tools/skin_compiler/png_io.h"

#include <cmath>
#include <map>

namespace {

// State shared by the handlers during one script: the model being filled, the fonts, the current
// archive and the overall result. `archive` is 0 until an archive line sets it, and part_line
// refuses to work with 0. The references tie it to the call of read_picture_script that made it.
struct reader {
    skin_model& model;
    text_renderer& fonts;
    std::string png_folder;
    int archive = 0;
    bool ok = true;

    // Records the error and carries on; nothing is thrown. `ok` is never set back to true, so one
    // failure decides the result while later lines are still checked.
    void fail(const source_error& e) {
        model.errors.push_back(e);
        ok = false;
    }
};

// Reads a plain colour, or a gradient as "vgrad:FROM:TO", "hgrad:FROM:TO" or
// "rgrad:FROM:TO:FX:FY". A failed gradient may already have changed `out`, so callers must not use
// it after false.
bool parse_paint(const std::string& text, const skin_model& model, paint& out) {
    std::vector<std::string> parts = split_at(text, ':');
    if (parts.size() == 1) {
        rgba c;
        if (!parse_colour(text, model, c))
            return false;
        out = paint::solid(c);
        return true;
    }
    static const std::map<std::string, paint::kind> kinds = {
        {"vgrad", paint::kind::vertical}, {"hgrad", paint::kind::horizontal}, {"rgrad", paint::kind::radial}};
    auto kind = kinds.find(parts[0]);
    // Three parts suit each gradient and five suit the radial one alone. Without the two extra
    // numbers `fx` and `fy` keep the values that `out` came with.
    if (kind == kinds.end() || (parts.size() != 3 && !(kind->second == paint::kind::radial && parts.size() == 5)))
        return false;
    out.how = kind->second;
    if (!parse_colour(parts[1], model, out.from) || !parse_colour(parts[2], model, out.to))
        return false;
    if (parts.size() == 5 && (!parse_real(parts[3], out.fx) || !parse_real(parts[4], out.fy)))
        return false;
    return true;
}

// A shape named by its first word and its numbers: how many words it took, or 0.
struct shape_args {
    // `kind` must be one that shape_arity knows, and `n` must hold that many numbers before make()
    // or shifted() is called, since both index it without a check.
    std::string kind;
    std::vector<double> n;
    // Pulls each side in by `inset`: rect 10 10 40 20 with an inset of 2 becomes 12 12 36 16. The
    // corner radius of an rrect shrinks by the same amount but not below 0, which keeps the band
    // between the two outlines even. A kind other than rect and rrect is taken as an ellipse.
    shape make(double inset = 0) const {
        if (kind == "rect")
            return rect_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset);
        if (kind == "rrect")
            return round_rect_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset,
                                    std::max(0.0, n[4] - inset));
        return ellipse_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset);
    }
    // Moves a copy by the offset and keeps its size; draw_bevel compares the copy with the unmoved
    // shape.
    shape shifted(double dx, double dy) const {
        shape_args moved = *this;
        moved.n[0] += dx;
        moved.n[1] += dy;
        return moved.make();
    }
};

// The number of values a shape takes, or -1 for another word. The -1 has to be caught before the
// cast to std::size_t, as draw_bevel does. draw_shape needs no such test, because draw_commands
// routes just these three names to it.
int shape_arity(const std::string& kind) {
    if (kind == "rect" || kind == "ellipse")
        return 4;
    if (kind == "rrect")
        return 5;
    return -1;
}

// Reads `count` words starting at index `from`, where word 0 is the command. Values are appended,
// so `out` should be empty at the call if its indexes are to start at 0. It stops at the first
// word that is no number, and further words on the line are left to the caller.
bool parse_numbers(const source_line& line, std::size_t from, std::size_t count, std::vector<double>& out,
                   reader& r) {
    if (line.words.size() < from + count) {
        r.fail(line.error(line.words[0], "needs " + std::to_string(count) + " numbers"));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        double v = 0;
        if (!parse_real(line.words[from + i], v)) {
            r.fail(line.error(line.words[0], "'" + line.words[from + i] + "' is not a number"));
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Without a mode field `mode` keeps the caller's value, which is `over` for a new drawing.
bool parse_mode(const source_line& line, reader& r, blend_mode& mode) {
    const std::string* text = line.field("mode");
    if (!text)
        return true;
    if (*text == "over")
        mode = blend_mode::over;
    else if (*text == "cut")
        mode = blend_mode::cut;
    else if (*text == "inside")
        mode = blend_mode::inside;
    else {
        r.fail(line.error("mode", "'" + *text + "' is none of over, cut, inside"));
        return false;
    }
    return true;
}

// The return value tells whether the line is acceptable, and `present` whether the field was
// there. A missing field is no error and leaves `out` alone, so callers can put a default in it
// beforehand.
bool field_colour(const source_line& line, const std::string& name, reader& r, rgba& out, bool& present) {
    present = false;
    const std::string* text = line.field(name);
    if (!text)
        return true;
    if (!parse_colour(*text, r.model, out)) {
        r.fail(line.error(name, "'" + *text + "' is not a colour"));
        return false;
    }
    present = true;
    return true;
}

// A missing field leaves the caller's default in `out`.
bool field_real(const source_line& line, const std::string& name, reader& r, double& out) {
    const std::string* text = line.field(name);
    if (!text)
        return true;
    if (!parse_real(*text, out)) {
        r.fail(line.error(name, "'" + *text + "' is not a number"));
        return false;
    }
    return true;
}

// One drawing command on its way into the picture.
struct drawing {
    // Refers to the line, the open picture's canvas and the reader without owning them, so it is
    // made afresh for each command and must not outlive it.
    const source_line& line;
    canvas& c;
    reader& r;
    blend_mode mode = blend_mode::over;

    const std::string& command() const { return line.words[0]; }
    // Always false, so that handlers can write "return d.fail(...)".
    bool fail(const std::string& field, const std::string& message) {
        r.fail(line.error(field, message));
        return false;
    }
    bool numbers(std::size_t from, std::size_t count, std::vector<double>& out) {
        return parse_numbers(line, from, count, out, r);
    }
    bool paint_word(std::size_t index, paint& p) {
        if (line.words.size() <= index)
            return fail(command(), "needs a colour or gradient");
        if (!parse_paint(line.words[index], r.model, p))
            return fail(command(), "'" + line.words[index] + "' is not a colour or gradient");
        return true;
    }
    // COUNT numbers from word 1, then the paint.
    bool numbers_and_paint(std::size_t count, std::vector<double>& n, paint& p) {
        // The paint follows the numbers directly: in "rect 1 2 3 4 red" the count is 4 and the
        // paint is word 5. A bad number stops the check before the paint is looked at.
        return numbers(1, count, n) && paint_word(1 + count, p);
    }
    // "NAME X Y": what is drawn into the picture, and where.
    bool name_and_place(const char* needs, std::vector<double>& n) {
        // Command, name, x and y make four words, and the two numbers start at word 2.
        if (line.words.size() < 4)
            return fail(command(), std::string("needs ") + needs + " and x y");
        return numbers(2, 2, n);
    }
};

bool draw_fill(drawing& d) {
    paint p;
    if (!d.paint_word(1, p))
        return false;
    d.c.fill(rect_shape(0, 0, d.c.width(), d.c.height()), p, d.mode);
    return true;
}

// rect, rrect and ellipse, with an optional stroke inside the outline.
bool draw_shape(drawing& d) {
    shape_args outline{d.command(), {}};
    paint p;
    if (!d.numbers_and_paint(static_cast<std::size_t>(shape_arity(outline.kind)), outline.n, p))
        return false;
    double width = 1;
    rgba stroke;
    bool has_stroke = false;
    // Both fields are read before the first fill, so a bad one leaves the picture untouched.
    if (!field_colour(d.line, "stroke", d.r, stroke, has_stroke) || !field_real(d.line, "width", d.r, width))
        return false;
    d.c.fill(outline.make(), p, d.mode);
    if (has_stroke) {
        // The stroke is what lies in the outline but not in its inset copy. For rect 10 10 40 20
        // and width 2 the inner box is 12 12 36 16, so the stroke takes 2 pixels on each side and
        // does not grow the shape. It is filled after the body, which would otherwise cover it.
        shape outer = outline.make(), inner = outline.make(width);
        shape ring{outer.x, outer.y, outer.w, outer.h,
                   [outer, inner](double x, double y) { return outer.contains(x, y) && !inner.contains(x, y); }};
        d.c.fill(ring, paint::solid(stroke), d.mode);
    }
    return true;
}

// Light on the upper left and shade on the lower right edge, inside the shape.
bool draw_bevel(drawing& d) {
    const source_line& line = d.line;
    // The size is tested first, so word 1 is read only when it exists.
    if (line.words.size() < 2 || shape_arity(line.words[1]) < 0)
        return d.fail(d.command(), "needs a shape: rect, rrect or ellipse");
    shape_args outline{line.words[1], {}};
    if (!d.numbers(2, static_cast<std::size_t>(shape_arity(outline.kind)), outline.n))
        return false;
    rgba light{255, 255, 255, 110}, dark{0, 0, 0, 90};
    bool present = false;
    double width = 2;
    if (!field_colour(line, "light", d.r, light, present) || !field_colour(line, "dark", d.r, dark, present) ||
        !field_real(line, "width", d.r, width))
        return false;
    // Each edge is the part of the shape that a shifted copy does not cover. For rect 0 0 10 10
    // and width 2 the copy moved down and right leaves the left and top 2 pixels for the light;
    // the one moved the other way leaves the right and bottom 2 for the shade. Both cover the
    // upper right and lower left corners, where the shade is drawn last.
    shape base = outline.make(), up = outline.shifted(width, width), down = outline.shifted(-width, -width);
    d.c.fill({base.x, base.y, base.w, base.h,
              [base, up](double x, double y) { return base.contains(x, y) && !up.contains(x, y); }},
             paint::solid(light), blend_mode::inside);
    d.c.fill({base.x, base.y, base.w, base.h,
              [base, down](double x, double y) { return base.contains(x, y) && !down.contains(x, y); }},
             paint::solid(dark), blend_mode::inside);
    return true;
}

// A band of `width` inside an ellipse (oring) or a rounded rectangle (ring).
bool draw_ring(drawing& d) {
    // `round` means the rounded rectangle, not the ellipse. It takes six numbers against five, so
    // the paint is word 7 for ring and word 6 for oring.
    bool round = d.command() == "ring";
    std::vector<double> n;
    paint p;
    if (!d.numbers_and_paint(round ? 6 : 5, n, p))
        return false;
    d.c.fill(round ? round_ring_shape(n[0], n[1], n[2], n[3], n[4], n[5])
                   : ellipse_ring_shape(n[0], n[1], n[2], n[3], n[4]),
             p, d.mode);
    return true;
}

bool draw_line(drawing& d) {
    std::vector<double> n;
    paint p;
    // The five numbers are the two end points and the width of the line.
    if (!d.numbers_and_paint(5, n, p))
        return false;
    d.c.fill(line_shape(n[0], n[1], n[2], n[3], n[4]), p, d.mode);
    return true;
}

bool draw_poly(drawing& d) {
    paint p;
    // The paint comes first here, because the number of points that follow is open.
    if (!d.paint_word(1, p))
        return false;
    // paint_word has succeeded, so there are at least two words and the subtraction cannot wrap.
    // "poly red 0 0 10 0 5 8" has 8 words, which leaves 6 numbers for three points.
    std::size_t count = d.line.words.size() - 2;
    if (count < 6 || count % 2 != 0)
        return d.fail(d.command(), "needs at least three points");
    std::vector<double> n;
    if (!d.numbers(2, count, n))
        return false;
    d.c.fill(polygon_shape(n), p, d.mode);
    return true;
}

bool draw_text(drawing& d) {
    const source_line& line = d.line;
    std::vector<double> n;
    paint p;
    // Word order is x, y, size, paint and text, which puts the paint at word 4 and the text at
    // word 5.
    if (!d.numbers_and_paint(3, n, p))
        return false;
    if (line.words.size() < 6)
        return d.fail(d.command(), "needs the text");
    std::string style = line.field("font") ? *line.field("font") : "bold";
    // Checked before the text is measured, so that a missing font is reported with the line that
    // asks for it.
    if (!d.r.fonts.has(style))
        return d.fail("font", "no font '" + style + "' was given to the compiler");
    const std::string& words = line.words[5];
    // A fraction is cut off, so 12.9 is drawn at size 12. The limits apply to the cut value.
    int size = static_cast<int>(n[2]);
    if (size < 4 || size > 400)
        return d.fail(d.command(), "text size must be 4..400");
    double x = n[0];
    std::string align = line.field("align") ? *line.field("align") : "left";
    int advance = d.r.fonts.measure(style, size, words);
    // `x` is the left end, the middle or the right end of the text, depending on the alignment.
    // Centred at 100 with an advance of 31, it starts at 84.5, which is rounded to 85 for drawing;
    // y is passed on unrounded.
    if (align == "centre")
        x -= advance / 2.0;
    else if (align == "right")
        x -= advance;
    else if (align != "left")
        return d.fail("align", "'" + align + "' is none of left, centre, right");
    d.r.fonts.draw(d.c, style, size, std::round(x), n[1], words, p, d.mode);
    return true;
}

bool draw_use(drawing& d) {
    std::vector<double> n;
    if (!d.name_and_place("a picture name", n))
        return false;
    const std::string& name = d.line.words[1];
    // Script lines are handled in order, so a picture has to stand above the first line that uses
    // it.
    auto found = d.r.model.pictures.find(name);
    if (found == d.r.model.pictures.end())
        return d.fail(d.command(), "no picture '" + name + "' is defined before this line");
    d.c.draw(found->second.pixels, static_cast<int>(n[0]), static_cast<int>(n[1]), d.mode);
    return true;
}

// A PNG source drawn at (x, y); the name is relative to the skin folder and stays in it.
bool draw_png(drawing& d) {
    std::vector<double> n;
    if (!d.name_and_place("a file name", n))
        return false;
    const std::string& file = d.line.words[1];
    // An empty folder turns the command off. The test for ".." looks at the whole name and not at
    // its path steps, so a file called "a..b.png" is refused too.
    if (d.r.png_folder.empty() || file.empty() || file[0] == '/' || file.find("..") != std::string::npos)
        return d.fail(d.command(), "'" + file + "' is not a PNG file inside the skin folder");
    canvas source;
    std::string error;
    if (!read_png(d.r.png_folder + "/" + file, source, error))
        return d.fail(d.command(), "cannot read the PNG '" + file + "'");
    d.c.draw(source, static_cast<int>(n[0]), static_cast<int>(n[1]), d.mode);
    return true;
}

bool draw_grain(drawing& d) {
    std::vector<double> n;
    if (!d.numbers(1, 1, n))
        return false;
    // The seed used when the line gives none.
    double seed = 1;
    if (!field_real(d.line, "seed", d.r, seed))
        return false;
    // Tested before the conversion to int, so 64.5 is refused and not cut to 64.
    if (n[0] < 0 || n[0] > 64)
        return d.fail(d.command(), "grain amount must be 0..64");
    d.c.grain(static_cast<int>(n[0]), static_cast<std::uint32_t>(seed));
    return true;
}

bool draw_pixel(drawing& d) {
    std::vector<double> n;
    paint p;
    if (!d.numbers_and_paint(2, n, p))
        return false;
    // Fractions are cut towards zero, so -0.5 lands in column 0. A position outside the canvas is
    // skipped without an error, and a gradient contributes just its `from` colour.
    int x = static_cast<int>(n[0]), y = static_cast<int>(n[1]);
    if (x >= 0 && y >= 0 && x < d.c.width() && y < d.c.height())
        d.c.set_pixel(x, y, p.from);
    return true;
}

// Ties a command word to its handler. A handler reports its own errors through the drawing and
// returns false for them.
struct draw_command_entry {
    const char* name;
    bool (*handler)(drawing&);
};

// A new command needs a handler and a row here. Names that share a handler are told apart inside
// it by command().
const draw_command_entry draw_commands[] = {
    {"fill", draw_fill},   {"rect", draw_shape}, {"rrect", draw_shape}, {"ellipse", draw_shape},
    {"bevel", draw_bevel}, {"ring", draw_ring},  {"oring", draw_ring},  {"line", draw_line},
    {"poly", draw_poly},   {"text", draw_text},  {"use", draw_use},     {"png", draw_png},
    {"grain", draw_grain}, {"pixel", draw_pixel}};

// One drawing command of a picture body.
bool draw_command(const source_line& line, picture& pic, reader& r) {
    drawing d{line, pic.pixels, r};
    // The mode is read before the command is looked up, so a bad mode field stops the line before
    // anything is drawn.
    if (!parse_mode(line, r, d.mode))
        return false;
    for (const draw_command_entry& command : draw_commands)
        if (line.words[0] == command.name)
            return command.handler(d);
    return d.fail(line.words[0], "unknown drawing command");
}

// Reads "PART" or "FILE:PART": in archive 2, "12" means part 12 of file 2, and "3:12" means part
// 12 of file 3. File 0 is let through here because part_ref uses it for built-in ramps; the
// callers refuse it where a real part is needed.
bool parse_ref(const std::string& text, int archive, part_ref& out) {
    long long file = archive, part = 0;
    std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        if (!parse_int(text.substr(0, colon), 0, 8, file))
            return false;
        if (!parse_int(text.substr(colon + 1), 0, 65534, part))
            return false;
    } else if (!parse_int(text, 0, 65534, part)) {
        return false;
    }
    out = {static_cast<int>(file), static_cast<int>(part)};
    return true;
}

// Checks the line completely before it adds the part to the model. The entry gets its kind, names,
// size and references here but no bytes; encode_pictures fills those from the finished pictures.
bool part_line(const source_line& line, reader& r) {
    const std::string& kind = line.words[0];
    if (r.archive == 0) {
        r.fail(line.error(kind, "no 'archive' line names the archive of this part"));
        return false;
    }
    long long part = 0;
    if (line.words.size() < 3 || !parse_int(line.words[1], 0, 65534, part)) {
        r.fail(line.error(kind, "needs a part number 0..65534 and a picture name"));
        return false;
    }
    part_entry entry;
    entry.name = line.words[2];
    if (kind == "palette") {
        entry.kind = part_kind::palette;
        // A palette keeps all the named pictures as members, and the first of them also serves as
        // the part's name.
        entry.members.assign(line.words.begin() + 2, line.words.end());
    } else {
        entry.kind = kind == "mask" ? part_kind::mask : part_kind::image;
        if (line.words.size() != 3) {
            r.fail(line.error(kind, "takes one picture name"));
            return false;
        }
    }
    // The conditional yields a vector of its own in both cases, which the loop keeps alive: the
    // members of a palette, or the single picture of an image or mask.
    for (const std::string& member : entry.kind == part_kind::palette ? entry.members : std::vector{entry.name}) {
        auto found = r.model.pictures.find(member);
        if (found == r.model.pictures.end()) {
            r.fail(line.error(kind, "no picture '" + member + "' is defined before this line"));
            return false;
        }
        entry.width = found->second.pixels.width();
        entry.height = found->second.pixels.height();
    }
    if (entry.kind == part_kind::image) {
        // at() cannot throw here, because the loop above has already found this name.
        const picture& pic = r.model.pictures.at(entry.name);
        const std::string* palette = line.field("palette");
        const std::string* ramp = line.field("ramp");
        // The two tests are equal when both fields are given and when both are missing, so one
        // condition catches the two mistakes.
        if ((palette != nullptr) == (ramp != nullptr)) {
            r.fail(line.error("palette", "give exactly one of palette=PART and ramp=N"));
            return false;
        }
        if (ramp) {
            long long n = 0;
            if (!parse_int(*ramp, 0, 15, n)) {
                r.fail(line.error("ramp", "'" + *ramp + "' is not a built-in ramp 0..15"));
                return false;
            }
            // Ramp pictures and built-in ramps belong together: ramp=N needs a picture declared
            // with "ramp", and the palette branch below refuses such a picture.
            if (!pic.ramp) {
                r.fail(line.error("ramp", "picture '" + entry.name + "' is not drawn as a ramp picture"));
                return false;
            }
            // File 0 marks a built-in ramp, with its number in the place of the part.
            entry.palette = {0, static_cast<int>(n)};
        } else if (!parse_ref(*palette, r.archive, entry.palette) || entry.palette.file == 0) {
            r.fail(line.error("palette", "'" + *palette + "' is not a palette part (PART or FILE:PART)"));
            return false;
        } else if (pic.ramp) {
            r.fail(line.error("palette", "ramp picture '" + entry.name + "' needs ramp=N"));
            return false;
        }
        // Only the form of the reference is checked, not whether that part exists, so the mask may
        // be defined further down.
        if (const std::string* mask = line.field("mask")) {
            if (!parse_ref(*mask, r.archive, entry.mask) || entry.mask.file == 0) {
                r.fail(line.error("mask", "'" + *mask + "' is not a mask part (PART or FILE:PART)"));
                return false;
            }
        }
        // Without this check a misspelt field such as "msk=3" would be dropped and the image would
        // lose its mask without a message.
        for (const auto& [key, value] : line.fields)
            if (key != "palette" && key != "ramp" && key != "mask") {
                r.fail(line.error(key, "unknown field of an image"));
                return false;
            }
    }
    // Adds no message of its own; it just carries the refusal over into the reader's result.
    if (!r.model.add_part(line, kind, r.archive, static_cast<int>(part), entry)) {
        r.ok = false;
        return false;
    }
    if (entry.kind == part_kind::image) {
        // A picture may have one image part, because `images` maps its name to a single place. The
        // part itself is already in the model when this fails.
        if (r.model.images.count(entry.name)) {
            r.fail(line.error(kind, "picture '" + entry.name + "' already has an image part"));
            return false;
        }
        r.model.images[entry.name] = {r.archive, static_cast<int>(part)};
    }
    return true;
}

}  // namespace

// Reads "#rrggbb", "#rrggbbaa" or a name defined earlier, each with an optional "@ALPHA" of
// 0..255. `out` is written only on success, so a default in it survives a failure.
bool parse_colour(const std::string& text, const skin_model& model, rgba& out) {
    std::string base = text;
    int alpha = -1;
    if (std::size_t at = text.find('@'); at != std::string::npos) {
        long long a = 0;
        if (!parse_int(text.substr(at + 1), 0, 255, a))
            return false;
        alpha = static_cast<int>(a);
        base = text.substr(0, at);
    }
    if (!base.empty() && base[0] == '#') {
        // One '#' plus three or four bytes of two digits each; other lengths are refused before
        // the loop below cuts them into pairs.
        if (base.size() != 7 && base.size() != 9)
            return false;
        unsigned value[4] = {0, 0, 0, 255};
        // Steps through the digit pairs: length 7 gives i = 0, 2, 4 and length 9 also 6. With 7
        // the fourth value keeps its 255, which is opaque.
        for (std::size_t i = 0; i + 1 < base.size(); i += 2) {
            long long byte = 0;
            if (!parse_int("0x" + base.substr(1 + i, 2), 0, 255, byte))
                return false;
            value[i / 2] = static_cast<unsigned>(byte);
        }
        out = {static_cast<std::uint8_t>(value[0]), static_cast<std::uint8_t>(value[1]),
               static_cast<std::uint8_t>(value[2]), static_cast<std::uint8_t>(value[3])};
    } else {
        auto found = model.colours.find(base);
        if (found == model.colours.end())
            return false;
        out = found->second;
    }
    // Applied last, so it overrides the alpha of a name or of an eight-digit value:
    // "#ff000080@255" ends up opaque.
    if (alpha >= 0)
        out.a = static_cast<std::uint8_t>(alpha);
    return true;
}

bool read_picture_script(const std::string& name, const std::string& text, skin_model& model,
                         text_renderer& fonts, const std::string& png_folder) {
    std::vector<source_line> lines;
    // Without a proper split into lines there is nothing to go on with, so this is the one error
    // that ends the reading at once.
    if (auto error = split_source(name, text, lines)) {
        model.errors.push_back(*error);
        return false;
    }
    reader r{model, fonts, png_folder};
    // The picture whose body is being read, or null between pictures. It points into
    // model.pictures; no picture is added while one is open, so it stays valid until "end".
    picture* open = nullptr;
    for (const source_line& line : lines) {
        // A line without words is expected to hold at least one field, and fields[0] relies on
        // that.
        if (line.words.empty()) {
            r.fail(line.error(line.fields[0].first, "a line starts with a command, not a field"));
            continue;
        }
        const std::string& command = line.words[0];
        // Inside a body each line but "end" counts as a drawing command, so after a forgotten
        // "end" the next "picture" or "archive" line is reported as an unknown one. The result of
        // draw_command is not needed, because the reader has recorded the failure.
        if (open) {
            if (command == "end")
                open = nullptr;
            else
                draw_command(line, *open, r);
            continue;
        }
        if (command == "colour") {
            rgba c;
            // The value may itself be a known name with a new alpha, such as "edge@128", if that
            // name is defined further up.
            if (line.words.size() != 3 || !parse_colour(line.words[2], model, c))
                r.fail(line.error("colour", "needs a name and a value (#rrggbb, #rrggbbaa or a known name)"));
            else if (!model.colours.emplace(line.words[1], c).second)
                // A second definition would silently recolour every earlier use's later twins.
                r.fail(line.error("colour", "'" + line.words[1] + "' is defined twice"));
        } else if (command == "archive") {
            // A wrong number of words gives 0, so it ends in the same message as an unknown
            // archive. The font archive is excluded.
            r.archive = line.words.size() == 2 ? ui_archive_number(line.words[1]) : 0;
            if (r.archive == 0 || r.archive == ui_font_file)
                r.fail(line.error("archive", "needs a skin archive: a number 1..8 but 5, or its name"));
        } else if (command == "picture") {
            long long w = 0, h = 0;
            // A refused header opens no picture, so the body lines after it are reported as
            // unknown lines as well.
            if (line.words.size() < 4 || !parse_int(line.words[2], 1, 4000, w) || !parse_int(line.words[3], 1, 4000, h)) {
                r.fail(line.error("picture", "needs a name, a width 1..4000 and a height 1..4000"));
                continue;
            }
            bool ramp = line.words.size() == 5 && line.words[4] == "ramp";
            if (line.words.size() > 5 || (line.words.size() == 5 && !ramp)) {
                r.fail(line.error("picture", "only 'ramp' may follow the size"));
                continue;
            }
            if (model.pictures.count(line.words[1])) {
                r.fail(line.error("picture", "picture '" + line.words[1] + "' is already defined at " +
                                                 model.pictures[line.words[1]].where));
                continue;
            }
            // Creates the entry under its name and then fills it with an empty canvas. The
            // "file:line" text kept in it is what the message about a second definition quotes.
            picture& pic = model.pictures[line.words[1]];
            pic = {line.words[1], line.file + ":" + std::to_string(line.number),
                   canvas(static_cast<int>(w), static_cast<int>(h)), ramp};
            open = &pic;
        } else if (command == "image" || command == "mask" || command == "palette") {
            part_line(line, r);
        } else {
            r.fail(line.error(command, "unknown line; expected colour, archive, picture, image, mask or palette"));
        }
    }
    // The end of the script does not close a picture. The error carries the number of the last
    // line read, as no single line is at fault.
    if (open) {
        r.fail({name, lines.empty() ? 0 : lines.back().number, "picture", "picture '" + open->name + "' has no 'end'"});
    }
    return r.ok;
}
