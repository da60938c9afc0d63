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

// Turns the lines of a picture script into named colours, drawn pictures and part entries of the
// skin model. read_picture_script walks the lines in order: while a picture is open they go to
// draw_command, otherwise it handles colours, archives and picture headers itself and passes part
// lines to part_line. The struct below is the state they share: the model, the fonts, the current
// archive and a flag that drops at the first error. The walk goes on after a bad line, so one run
// can report several errors. Order matters: a colour, picture or archive must come before the
// lines that use it.
struct reader {
    skin_model& model;
    text_renderer& fonts;
    std::string png_folder;
    // 0 until an 'archive' line sets it, and 0 again after one with the wrong number of words;
    // part_line refuses to work while it is 0.
    int archive = 0;
    bool ok = true;

    // The flag is kept apart from model.errors because the model may arrive with errors already in
    // it, while the result of read_picture_script concerns this script alone.
    void fail(const source_error& e) {
        model.errors.push_back(e);
        ok = false;
    }
};

// Without a ':' the word is a plain colour; otherwise it is KIND:FROM:TO, as in
// "vgrad:#000000:#ffffff". On failure `out` may be partly filled, so callers must drop it.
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
    // Only rgrad may have five parts; the last two are read into fx and fy, which keep the values
    // `out` came with when just three parts are given.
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
    std::string kind;
    // Holds at least shape_arity(kind) numbers before make or shifted is called: x, y, width,
    // height and, for rrect, the corner radius. make indexes them unchecked, so parse_numbers has
    // to succeed first.
    std::vector<double> n;
    // A positive inset moves every side inwards, so the size shrinks by twice the inset: rect 10
    // 10 20 20 with inset 2 becomes 12 12 16 16.
    shape make(double inset = 0) const {
        if (kind == "rect")
            return rect_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset);
        // The radius shrinks with the inset to keep the inner corner concentric with the outer
        // one: radius 6 at inset 2 gives 4. It stops at 0 when the inset exceeds it.
        if (kind == "rrect")
            return round_rect_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset,
                                    std::max(0.0, n[4] - inset));
        return ellipse_shape(n[0] + inset, n[1] + inset, n[2] - 2 * inset, n[3] - 2 * inset);
    }
    // Works on a copy, so the same outline can still produce its unshifted shape afterwards.
    shape shifted(double dx, double dy) const {
        shape_args moved = *this;
        moved.n[0] += dx;
        moved.n[1] += dy;
        return moved.make();
    }
};

// How many numbers follow the shape's name. The -1 for other words lets draw_command use this as
// its test for a shape command, so a new shape needs a case here and in shape_args::make.
int shape_arity(const std::string& kind) {
    if (kind == "rect" || kind == "ellipse")
        return 4;
    if (kind == "rrect")
        return 5;
    return -1;
}

// `from` is an index into the words, where the command itself is 0. Values are appended to `out`,
// not assigned, so callers hand in an empty vector and can then count on exactly `count` entries
// after success.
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

// An absent field counts as success and leaves `mode` as the caller set it, so the default lives
// in draw_command.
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

// False means only a malformed value. An absent field returns true with `present` false and `out`
// untouched, which lets callers preset a default colour, as bevel does for light and dark.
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

// Same contract as field_colour without the presence flag: the caller's preset value stands when
// the field is absent.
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

// One drawing command of a picture body.
bool draw_command(const source_line& line, picture& pic, reader& r) {
    const std::string& command = line.words[0];
    canvas& c = pic.pixels;
    blend_mode mode = blend_mode::over;
    // Read before the command is looked at, so a bad mode= is reported even on commands that do
    // not use it. Each branch below checks all its arguments before it draws, so a rejected line
    // leaves the picture unchanged.
    if (!parse_mode(line, r, mode))
        return false;

    // Reads the paint at a given word index and reports its own error. Callers chain it after
    // parse_numbers with ||, so bad numbers are reported first and the paint is not looked at
    // then.
    auto paint_word = [&](std::size_t index, paint& p) {
        if (line.words.size() <= index) {
            r.fail(line.error(command, "needs a colour or gradient"));
            return false;
        }
        if (!parse_paint(line.words[index], r.model, p)) {
            r.fail(line.error(command, "'" + line.words[index] + "' is not a colour or gradient"));
            return false;
        }
        return true;
    };

    if (command == "fill") {
        paint p;
        if (!paint_word(1, p))
            return false;
        c.fill(rect_shape(0, 0, c.width(), c.height()), p, mode);
        return true;
    }
    // Covers rect, rrect and ellipse in one branch: the numbers fill words 1 to arity and the
    // paint follows them, at word 5 for a rect and word 6 for an rrect.
    if (shape_arity(command) > 0) {
        shape_args outline{command, {}};
        std::size_t arity = static_cast<std::size_t>(shape_arity(command));
        paint p;
        if (!parse_numbers(line, 1, arity, outline.n, r) || !paint_word(1 + arity, p))
            return false;
        // Used only if a stroke is given, though a malformed width= is an error either way.
        double width = 1;
        rgba stroke;
        bool has_stroke = false;
        if (!field_colour(line, "stroke", r, stroke, has_stroke) || !field_real(line, "width", r, width))
            return false;
        c.fill(outline.make(), p, mode);
        if (has_stroke) {
            // The stroke is the outline minus the same outline inset by `width`, so it lies wholly
            // inside the shape and does not enlarge it. It is drawn after the fill and covers the
            // fill's edge.
            shape outer = outline.make(), inner = outline.make(width);
            // The lambda captures both shapes by value, so the ring does not depend on the
            // lifetime of these locals.
            shape ring{outer.x, outer.y, outer.w, outer.h,
                       [outer, inner](double x, double y) { return outer.contains(x, y) && !inner.contains(x, y); }};
            c.fill(ring, paint::solid(stroke), mode);
        }
        return true;
    }
    if (command == "bevel") {
        // Light on the upper left and shade on the lower right edge, inside the shape.
        if (line.words.size() < 2 || shape_arity(line.words[1]) < 0) {
            r.fail(line.error(command, "needs a shape: rect, rrect or ellipse"));
            return false;
        }
        // The shape's name is word 1 here, so its numbers start at word 2, one later than in a
        // plain shape command.
        shape_args outline{line.words[1], {}};
        if (!parse_numbers(line, 2, static_cast<std::size_t>(shape_arity(outline.kind)), outline.n, r))
            return false;
        rgba light{255, 255, 255, 110}, dark{0, 0, 0, 90};
        // Needed by field_colour's signature but not read: both colours have defaults, so it does
        // not matter whether the fields were given.
        bool present = false;
        double width = 2;
        if (!field_colour(line, "light", r, light, present) || !field_colour(line, "dark", r, dark, present) ||
            !field_real(line, "width", r, width))
            return false;
        // Taking away a copy moved down and right leaves a strip along the top and left; the copy
        // moved the other way leaves the bottom and right. For rect 0 0 10 10 with width 2, the
        // light strip is the left and top 2 units and the dark strip the right and bottom 2.
        shape base = outline.make(), up = outline.shifted(width, width), down = outline.shifted(-width, -width);
        c.fill({base.x, base.y, base.w, base.h,
                [base, up](double x, double y) { return base.contains(x, y) && !up.contains(x, y); }},
               paint::solid(light), blend_mode::inside);
        // Drawn second, so it lies over the light strip where the two cross, at the upper right
        // and lower left corners of a rect.
        c.fill({base.x, base.y, base.w, base.h,
                [base, down](double x, double y) { return base.contains(x, y) && !down.contains(x, y); }},
               paint::solid(dark), blend_mode::inside);
        return true;
    }
    if (command == "oring" || command == "ring") {
        // A band of `width` inside an ellipse (oring) or a rounded rectangle (ring).
        bool round = command == "ring";
        std::vector<double> n;
        paint p;
        // A ring has one number more than an oring, so its paint sits at word 7 instead of 6.
        std::size_t count = round ? 6 : 5;
        if (!parse_numbers(line, 1, count, n, r) || !paint_word(1 + count, p))
            return false;
        c.fill(round ? round_ring_shape(n[0], n[1], n[2], n[3], n[4], n[5])
                     : ellipse_ring_shape(n[0], n[1], n[2], n[3], n[4]),
               p, mode);
        return true;
    }
    if (command == "line") {
        std::vector<double> n;
        paint p;
        if (!parse_numbers(line, 1, 5, n, r) || !paint_word(6, p))
            return false;
        c.fill(line_shape(n[0], n[1], n[2], n[3], n[4]), p, mode);
        return true;
    }
    if (command == "poly") {
        paint p;
        if (!paint_word(1, p))
            return false;
        // Cannot wrap below zero, since paint_word(1) has just shown that there are at least two
        // words. "poly #ff0000 0 0 10 0 5 8" has 8 words and so 6 coordinates, the smallest number
        // accepted.
        std::size_t count = line.words.size() - 2;
        if (count < 6 || count % 2 != 0) {
            r.fail(line.error(command, "needs at least three points"));
            return false;
        }
        std::vector<double> n;
        if (!parse_numbers(line, 2, count, n, r))
            return false;
        c.fill(polygon_shape(n), p, mode);
        return true;
    }
    if (command == "text") {
        std::vector<double> n;
        paint p;
        if (!parse_numbers(line, 1, 3, n, r) || !paint_word(4, p))
            return false;
        if (line.words.size() < 6) {
            r.fail(line.error(command, "needs the text"));
            return false;
        }
        std::string style = line.field("font") ? *line.field("font") : "bold";
        if (!r.fonts.has(style)) {
            r.fail(line.error("font", "no font '" + style + "' was given to the compiler"));
            return false;
        }
        const std::string& words = line.words[5];
        // The fraction is cut off before the range check: 4.9 draws at size 4, while 3.9 becomes 3
        // and is refused.
        int size = static_cast<int>(n[2]);
        if (size < 4 || size > 400) {
            r.fail(line.error(command, "text size must be 4..400"));
            return false;
        }
        double x = n[0];
        std::string align = line.field("align") ? *line.field("align") : "left";
        // Measured with the same style, size and words that are drawn below; with other values the
        // centre and right alignment would be off.
        int advance = r.fonts.measure(style, size, words);
        if (align == "centre")
            x -= advance / 2.0;
        else if (align == "right")
            x -= advance;
        else if (align != "left") {
            r.fail(line.error("align", "'" + align + "' is none of left, centre, right"));
            return false;
        }
        // Centring can land on half a pixel, so x is rounded to a whole one: x 50 with an advance
        // of 31 gives 34.5 and draws at 35. y is passed on as written.
        r.fonts.draw(c, style, size, std::round(x), n[1], words, p, mode);
        return true;
    }
    if (command == "use") {
        std::vector<double> n;
        if (line.words.size() < 4 || !parse_numbers(line, 2, 2, n, r)) {
            if (r.ok)
                r.fail(line.error(command, "needs a picture name and x y"));
            return false;
        }
        // The lookup sees only pictures whose header has already been read, so shared pieces must
        // come earlier in the script or already be in the model.
        auto found = r.model.pictures.find(line.words[1]);
        if (found == r.model.pictures.end()) {
            r.fail(line.error(command, "no picture '" + line.words[1] + "' is defined before this line"));
            return false;
        }
        // Positions lose their fraction towards zero, so 2.9 becomes 2 and -0.5 becomes 0.
        c.draw(found->second.pixels, static_cast<int>(n[0]), static_cast<int>(n[1]), mode);
        return true;
    }
    if (command == "png") {
        // A PNG source drawn at (x, y); the name is relative to the skin folder and stays in it.
        std::vector<double> n;
        if (line.words.size() < 4 || !parse_numbers(line, 2, 2, n, r)) {
            if (r.ok)
                r.fail(line.error(command, "needs a file name and x y"));
            return false;
        }
        const std::string& file = line.words[1];
        // A plain text test on the name: an empty png_folder refuses every file, and ".." is
        // refused anywhere, even within a name such as "a..b.png".
        if (r.png_folder.empty() || file.empty() || file[0] == '/' || file.find("..") != std::string::npos) {
            r.fail(line.error(command, "'" + file + "' is not a PNG file inside the skin folder"));
            return false;
        }
        canvas source;
        std::string error;
        if (!read_png(r.png_folder + "/" + file, source, error)) {
            r.fail(line.error(command, "cannot read the PNG '" + file + "'"));
            return false;
        }
        c.draw(source, static_cast<int>(n[0]), static_cast<int>(n[1]), mode);
        return true;
    }
    if (command == "grain") {
        std::vector<double> n;
        if (!parse_numbers(line, 1, 1, n, r))
            return false;
        double seed = 1;
        if (!field_real(line, "seed", r, seed))
            return false;
        if (n[0] < 0 || n[0] > 64) {
            r.fail(line.error(command, "grain amount must be 0..64"));
            return false;
        }
        c.grain(static_cast<int>(n[0]), static_cast<std::uint32_t>(seed));
        return true;
    }
    if (command == "pixel") {
        std::vector<double> n;
        paint p;
        if (!parse_numbers(line, 1, 2, n, r) || !paint_word(3, p))
            return false;
        // A point off the canvas is skipped without an error, so a script may place pixels past
        // the edge. Of a gradient only the first colour is used.
        int x = static_cast<int>(n[0]), y = static_cast<int>(n[1]);
        if (x >= 0 && y >= 0 && x < c.width() && y < c.height())
            c.set_pixel(x, y, p.from);
        return true;
    }
    r.fail(line.error(command, "unknown drawing command"));
    return false;
}

// A bare number means a part of the current archive: with archive 3, "7" gives {3, 7} and "2:7"
// gives {2, 7}. File 0 passes here, so callers that need a real archive must reject it themselves.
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

// Checks and fills the whole entry before add_part, so a line refused by those checks adds nothing
// to the model.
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
        // The members include the first name, which also serves as the entry's name.
        entry.members.assign(line.words.begin() + 2, line.words.end());
    } else {
        entry.kind = kind == "mask" ? part_kind::mask : part_kind::image;
        if (line.words.size() != 3) {
            r.fail(line.error(kind, "takes one picture name"));
            return false;
        }
    }
    // For images and masks the list is just the one name. The conditional yields a temporary
    // vector that the loop keeps alive. A palette ends up with the size of its last member.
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
        const picture& pic = r.model.pictures.at(entry.name);
        const std::string* palette = line.field("palette");
        const std::string* ramp = line.field("ramp");
        // True when both are given as well as when neither is, so this one comparison rejects both
        // cases.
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
            // Together with the opposite check below, this ties ramp pictures to ramp=N and all
            // others to palette=. encode_image takes the grey level of a ramp picture instead of
            // the nearest palette entry, so a mix would pick the wrong colours.
            if (!pic.ramp) {
                r.fail(line.error("ramp", "picture '" + entry.name + "' is not drawn as a ramp picture"));
                return false;
            }
            // File 0 marks a built-in ramp, with the ramp number in place of the part. That is why
            // a written reference such as "0:3" is refused for palettes just below.
            entry.palette = {0, static_cast<int>(n)};
        } else if (!parse_ref(*palette, r.archive, entry.palette) || entry.palette.file == 0) {
            r.fail(line.error("palette", "'" + *palette + "' is not a palette part (PART or FILE:PART)"));
            return false;
        } else if (pic.ramp) {
            r.fail(line.error("palette", "ramp picture '" + entry.name + "' needs ramp=N"));
            return false;
        }
        if (const std::string* mask = line.field("mask")) {
            if (!parse_ref(*mask, r.archive, entry.mask) || entry.mask.file == 0) {
                r.fail(line.error("mask", "'" + *mask + "' is not a mask part (PART or FILE:PART)"));
                return false;
            }
        }
        for (const auto& [key, value] : line.fields)
            if (key != "palette" && key != "ramp" && key != "mask") {
                r.fail(line.error(key, "unknown field of an image"));
                return false;
            }
    }
    // Only the flag is lowered here; no further error is pushed for a part that add_part turns
    // down.
    if (!r.model.add_part(line, kind, r.archive, static_cast<int>(part), entry)) {
        r.ok = false;
        return false;
    }
    // Records which part holds a picture's image, keyed by picture name. One name can lead to only
    // one part, so a second image line for the same picture is an error even under another part
    // number.
    if (entry.kind == part_kind::image) {
        if (r.model.images.count(entry.name)) {
            r.fail(line.error(kind, "picture '" + entry.name + "' already has an image part"));
            return false;
        }
        r.model.images[entry.name] = {r.archive, static_cast<int>(part)};
    }
    return true;
}

}  // namespace

bool parse_colour(const std::string& text, const skin_model& model, rgba& out) {
    std::string base = text;
    // -1 means no '@' was given, which keeps it distinct from "@0", a fully transparent colour.
    int alpha = -1;
    if (std::size_t at = text.find('@'); at != std::string::npos) {
        long long a = 0;
        if (!parse_int(text.substr(at + 1), 0, 255, a))
            return false;
        alpha = static_cast<int>(a);
        base = text.substr(0, at);
    }
    if (!base.empty() && base[0] == '#') {
        if (base.size() != 7 && base.size() != 9)
            return false;
        // Alpha starts at 255 and is overwritten only by the nine-character form, so #rrggbb is
        // opaque.
        unsigned value[4] = {0, 0, 0, 255};
        // Each step takes two digits after the '#': for "#102030" i runs 0, 2, 4 and gives 16, 32,
        // 48.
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
    // Applied last, so it replaces whatever alpha the colour already had: "#11223344@9" ends with
    // alpha 9. `out` is not written on any failing path, which field_colour relies on to keep its
    // defaults.
    if (alpha >= 0)
        out.a = static_cast<std::uint8_t>(alpha);
    return true;
}

bool read_picture_script(const std::string& name, const std::string& text, skin_model& model,
                         text_renderer& fonts, const std::string& png_folder) {
    std::vector<source_line> lines;
    // Nothing has been read into the model at this point, so a script that cannot be split
    // contributes only its error.
    if (auto error = split_source(name, text, lines)) {
        model.errors.push_back(*error);
        return false;
    }
    reader r{model, fonts, png_folder};
    // The picture whose body is being read, or null between pictures. It points into
    // model.pictures, and no picture is added while it is set.
    picture* open = nullptr;
    for (const source_line& line : lines) {
        // A line without words must have at least one field, since the message reads fields[0];
        // split_source has to leave out blank lines.
        if (line.words.empty()) {
            r.fail(line.error(line.fields[0].first, "a line starts with a command, not a field"));
            continue;
        }
        const std::string& command = line.words[0];
        // Until "end", every line counts as a drawing command, so a forgotten "end" makes the next
        // picture or image line show up as an unknown drawing command. The result of draw_command
        // can be ignored because it has already lowered r.ok.
        if (open) {
            if (command == "end")
                open = nullptr;
            else
                draw_command(line, *open, r);
            continue;
        }
        if (command == "colour") {
            // The value may name an earlier colour, so "colour hover accent@128" works once accent
            // is defined. emplace keeps the first definition when a name comes twice.
            rgba c;
            if (line.words.size() != 3 || !parse_colour(line.words[2], model, c))
                r.fail(line.error("colour", "needs a name and a value (#rrggbb, #rrggbbaa or a known name)"));
            else if (!model.colours.emplace(line.words[1], c).second)
                // A second definition would silently recolour every earlier use's later twins.
                r.fail(line.error("colour", "'" + line.words[1] + "' is defined twice"));
        } else if (command == "archive") {
            r.archive = line.words.size() == 2 ? ui_archive_number(line.words[1]) : 0;
            if (r.archive == 0 || r.archive == ui_font_file)
                r.fail(line.error("archive", "needs a skin archive: a number 1..8 but 5, or its name"));
        } else if (command == "picture") {
            long long w = 0, h = 0;
            // A rejected header opens no picture, so the body lines after it, up to and including
            // "end", are reported as unknown lines too.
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
            picture& pic = model.pictures[line.words[1]];
            // `where` is kept as file:line, so that a later duplicate can point back to this
            // definition.
            pic = {line.words[1], line.file + ":" + std::to_string(line.number),
                   canvas(static_cast<int>(w), static_cast<int>(h)), ramp};
            open = &pic;
        } else if (command == "image" || command == "mask" || command == "palette") {
            part_line(line, r);
        } else {
            r.fail(line.error(command, "unknown line; expected colour, archive, picture, image, mask or palette"));
        }
    }
    if (open) {
        // Placed at the last line of the script, because a missing "end" has no line of its own.
        r.fail({name, lines.empty() ? 0 : lines.back().number, "picture", "picture '" + open->name + "' has no 'end'"});
    }
    return r.ok;
}
