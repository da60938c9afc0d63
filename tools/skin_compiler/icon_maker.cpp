// Icon drawing and the icon part format.
#include "tools/skin_compiler/icon_maker.h"

#include "base/byte_writer.h"
#include "dex/dex_fields.h"
#include "ovui/icon_part.h"
#include "tools/skin_compiler/palette_builder.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The type colours of the whole skin (badges in the font use the same hues).
const rgba type_colours[18] = {
    {150, 150, 150, 255},                                                          // none
    {168, 164, 128, 255}, {238, 120, 48, 255},  {80, 128, 236, 255},  {246, 206, 40, 255},   // normal fire water electric
    {110, 190, 70, 255},  {140, 214, 214, 255}, {190, 48, 40, 255},   {160, 64, 160, 255},   // grass ice fighting poison
    {222, 190, 100, 255}, {166, 144, 238, 255}, {246, 88, 136, 255},  {168, 184, 32, 255},   // ground flying psychic bug
    {184, 160, 56, 255},  {112, 88, 152, 255},  {112, 56, 248, 255},  {112, 88, 72, 255},    // rock ghost dragon dark
    {184, 184, 208, 255}};                                                         // steel

// Indexed by species_facts::colour, in the order of colour_names: 0 unknown, 1 black, up to 10
// yellow. Reordering one table without the other gives badges the wrong colour.
const rgba species_colours[11] = {
    {190, 190, 180, 255},                          // unknown
    {70, 70, 78, 255},    {84, 134, 220, 255},  {160, 112, 70, 255}, {156, 156, 160, 255},
    {98, 178, 92, 255},   {240, 150, 190, 255}, {156, 98, 190, 255}, {222, 68, 60, 255},
    {238, 238, 232, 255}, {242, 210, 70, 255}};

// The position is the type number, shared with type_colours and the cases of draw_type_symbol. A
// new type has to be added to all three, and to the literal bounds 17 and 18 in the readers and in
// draw_icon.
const char* type_names[18] = {"none",   "normal", "fire",   "water",  "electric", "grass",
                              "ice",    "fighting", "poison", "ground", "flying", "psychic",
                              "bug",    "rock",   "ghost",  "dragon", "dark",     "steel"};
// The position is the colour number that species_colours uses.
const char* colour_names[11] = {"unknown", "black", "blue", "brown", "gray", "green",
                                "pink",    "purple", "red", "white", "yellow"};

// Moves each channel towards white for positive `f` and towards black for negative `f`, leaving
// alpha alone. A channel of 150 becomes 150 + 105 * 0.2 = 171 at 0.2, and 150 * 0.8 = 120 at -0.2.
// Adding 0.5 rounds to the nearest integer before the clamp.
rgba shade(rgba c, double f) {
    auto ch = [f](int v) {
        double out = f >= 0 ? v + (255 - v) * f : v * (1 + f);
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(out + 0.5), 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Accepts the index itself or the name in either case: "2", "fire" and "FIRE" all give 2 for the
// types. The result is -1 when neither matches, which callers must test before using it as an
// index.
int lookup(const std::string& text, const char* const* names, int count) {
    long long n = 0;
    if (parse_int(text, 0, count - 1, n))
        return static_cast<int>(n);
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The table holds the spelling "gray" alone, so the other one is mapped to it first.
    if (lower == "grey")
        lower = "gray";
    for (int i = 0; i < count; ++i)
        if (lower == names[i])
            return i;
    return -1;
}


// A small white symbol of type `type` in the box (x, y, 10, 10): the badge's type pins.
void draw_type_symbol(canvas& c, int type, double x, double y) {
    const paint ink = paint::solid({255, 255, 255, 255});
    // Takes the points by value, because it shifts them from box coordinates to canvas coordinates
    // in place. The list holds x and y in turn and must have an even length.
    auto poly = [&](std::vector<double> p) {
        for (std::size_t i = 0; i < p.size(); i += 2) {
            p[i] += x;
            p[i + 1] += y;
        }
        c.fill(polygon_shape(p), ink);
    };
    auto line = [&](double x0, double y0, double x1, double y1, double w) {
        c.fill(line_shape(x + x0, y + y0, x + x1, y + y1, w), ink);
    };
    // `cx` and `cy` are the upper left corner of the bounding box, not the centre: disc(2.5, 1, 5,
    // 8) spans 2.5..7.5 across and 1..9 down.
    auto disc = [&](double cx, double cy, double w, double h) { c.fill(ellipse_shape(x + cx, y + cy, w, h), ink); };
    // The cases follow the numbering of type_names. Type 0 and unknown numbers fall to the default
    // and draw nothing.
    switch (type) {
    case 1: c.fill(ellipse_ring_shape(x + 1, y + 1, 8, 8, 2), ink); break;                   // normal: a ring
    case 2: poly({5, 0, 9, 6, 7, 10, 3, 10, 1, 6}); break;                                   // fire: a flame
    case 3: poly({5, 0, 8.5, 6, 1.5, 6}); disc(1.5, 3, 7, 7); break;                         // water: a drop
    case 4: poly({6, 0, 1, 6, 4.5, 6, 3, 10, 9, 4, 5.5, 4}); break;                          // electric: a bolt
    case 5: poly({1, 9, 2, 3, 9, 1, 7, 7}); break;                                           // grass: a leaf
    case 6: line(5, 0.5, 5, 9.5, 1.6); line(1, 2.8, 9, 7.2, 1.6); line(1, 7.2, 9, 2.8, 1.6); break;  // ice
    case 7: c.fill(round_rect_shape(x + 1.5, y + 2, 7, 7, 2), ink); break;                   // fighting: a fist
    case 8: disc(1, 3, 6, 6); disc(5.5, 0.5, 4, 4); disc(6, 6, 3.5, 3.5); break;             // poison: bubbles
    case 9: poly({0, 9, 3.5, 3, 5.5, 5.5, 7, 3.5, 10, 9}); break;                            // ground: hills
    case 10: poly({0, 3, 5, 6, 10, 1, 8, 7, 5, 9, 2, 7}); break;                             // flying: wings
    case 11:                                                                                 // psychic: an eye
        c.fill(ellipse_ring_shape(x, y + 2, 10, 6, 1.5), ink);
        disc(3.5, 3.5, 3, 3);
        break;
    case 12: disc(2.5, 1, 5, 8); line(0, 3, 10, 3, 1); line(0, 6.5, 10, 6.5, 1); break;     // bug: body and legs
    case 13: poly({2, 1, 8, 0, 10, 6, 6, 10, 0, 7}); break;                                  // rock: a stone
    case 14: poly({1, 10, 1, 4, 5, 0, 9, 4, 9, 10, 7, 8, 5, 10, 3, 8}); break;               // ghost
    case 15: poly({1, 0, 9, 2, 6, 10, 5, 4}); break;                                         // dragon: a fang
    case 16:                                                                                 // dark: a crescent
        disc(0.5, 0.5, 9, 9);
        // Cutting a shifted ellipse out of the disc leaves the crescent. draw_icon gives each
        // symbol a canvas of its own, so the cut takes away ink there and not the badge
        // underneath.
        c.fill(ellipse_shape(x + 3.5, y - 1, 8, 8), ink, blend_mode::cut);
        break;
    case 17:                                                                                 // steel: a nut
        poly({2.5, 0.7, 7.5, 0.7, 10, 5, 7.5, 9.3, 2.5, 9.3, 0, 5});
        c.fill(ellipse_shape(x + 3, y + 3, 4, 4), ink, blend_mode::cut);
        break;
    default: break;
    }
}

// The next line of `text` from `start` on (without its line break), and `start` past it;
// false once the text is used up.
bool next_line(const std::string& text, std::size_t& start, std::string& line) {
    // `start` may be one past the size after a last line without a break, hence >= here. "a\n\nb"
    // gives "a", an empty line and "b", while a break at the very end adds no extra line.
    if (start >= text.size())
        return false;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
        end = text.size();
    line = text.substr(start, end - start);
    start = end + 1;
    return true;
}

}  // namespace

// Goes on after a bad line, so that one run reports the errors of the whole file. Good lines are
// appended to `out` even when the result is false, and a number given twice is appended twice.
bool read_species(const std::string& name, const std::string& text, std::vector<species_facts>& out,
                  skin_model& model) {
    bool ok = true;
    int number = 0;
    const std::size_t before = out.size();
    std::size_t start = 0;
    std::string line;
    while (next_line(text, start, line)) {
        ++number;
        // Files with CRLF line ends leave a carriage return on the last cell, and "red\r" would
        // match no colour.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> cells = split_at(line, '\t');
        auto fail = [&](const std::string& field, const std::string& message) {
            model.errors.push_back({name, number, field, message});
            ok = false;
        };
        // The later code indexes cells 0..4 directly, so a line of another length must not get
        // past this point.
        if (cells.size() != 5) {
            fail("", "needs 5 tab-separated cells: number, name, type1, type2, colour");
            continue;
        }
        species_facts facts;
        long long n = 0;
        if (!parse_int(cells[0], 1, max_species_number, n)) {
            fail("number", "'" + cells[0] + "' is not a species number 1.." + std::to_string(max_species_number));
            continue;
        }
        facts.number = static_cast<int>(n);
        facts.name = cells[1];
        facts.type1 = lookup(cells[2], type_names, 18);
        // The second type may be left empty, which means none; the first type has no such
        // exception. Cells "25", a name, "electric", an empty one and "yellow" give type1 4, type2
        // 0 and colour 10.
        facts.type2 = cells[3].empty() ? 0 : lookup(cells[3], type_names, 18);
        facts.colour = lookup(cells[4], colour_names, 11);
        // Reports the first field that failed and stops there. A species is added once all three
        // lookups have succeeded, so no -1 reaches `out`.
        if (facts.type1 < 0)
            fail("type1", "'" + cells[2] + "' is not a type");
        else if (facts.type2 < 0)
            fail("type2", "'" + cells[3] + "' is not a type");
        else if (facts.colour < 0)
            fail("colour", "'" + cells[4] + "' is not a colour");
        else
            out.push_back(facts);
    }
    // An empty file, or one of nothing but comments, is almost surely the wrong file.
    if (ok && out.size() == before) {
        model.errors.push_back({name, number, "", "holds no species"});
        ok = false;
    }
    return ok;
}

// The input has one field per line, so the facts of a species are collected under its record
// number and handed over at the end. Fields and records may come in different orders. Unlike
// read_species, it stops at the first bad record or field number, and `out` is then unchanged.
bool read_dex_species(const std::string& name, const std::string& text, std::vector<species_facts>& out,
                      skin_model& model) {
    // The Dex numbers its colours Red 0, Blue 1, Yellow 2, Green 3, Black 4, Brown 5, Purple 6,
    // Gray 7, White 8, Pink 9.
    static const int colour_of_dex[10] = {8, 2, 10, 5, 1, 3, 7, 4, 9, 6};
    std::map<int, species_facts> by_record;
    int number = 0;
    std::size_t start = 0;
    std::string line;
    while (next_line(text, start, line)) {
        ++number;
        const std::vector<std::string> cells = split_at(line, '\t');
        // Lines of other tables or value types are passed over without an error. So is a string
        // that itself contains a tab, since it splits into more than 5 cells.
        if (cells.size() != 5 || cells[1] != "0" || (cells[0] != "int" && cells[0] != "str"))
            continue;
        long long record = 0, field = 0, value = 0;
        if (!parse_int(cells[2], 1, max_species_number, record) || !parse_int(cells[3], 0, 0xFFFF, field)) {
            model.errors.push_back({name, number, "record", "not a record and field number"});
            return false;
        }
        // The entry is created by the first line that mentions the record, whatever its field.
        // Facts that never arrive keep their defaults: no type, unknown colour, empty name.
        species_facts& f = by_record[static_cast<int>(record)];
        f.number = static_cast<int>(record);
        if (cells[0] == "str") {
            if (field == dex_pokemon_name_field)
                f.name = cells[4];
            continue;
        }
        if (!parse_int(cells[4], -2147483647LL, 2147483647LL, value))
            continue;
        // A value out of range leaves the default in place, and for the colour the test also keeps
        // the index inside colour_of_dex. Dex colour 7 becomes 4, which is "gray" in colour_names.
        if (field == dex_pokemon_type1_field && value >= 0 && value <= 17)
            f.type1 = static_cast<int>(value);
        else if (field == dex_pokemon_type2_field && value >= 0 && value <= 17)
            f.type2 = static_cast<int>(value);
        else if (field == dex_pokemon_color_field && value >= 0 && value <= 9)
            f.colour = colour_of_dex[value];
    }
    // Lines of other tables are skipped, so a file of the wrong kind shows only here: without
    // one species record it is refused rather than read as a Dex without species.
    if (by_record.empty()) {
        model.errors.push_back({name, number, "", "holds no species records (int|str, table 0)"});
        return false;
    }
    // The map is ordered, so species are appended by ascending number.
    for (auto& [record, facts] : by_record)
        out.push_back(facts);
    return true;
}

// Paints from back to front: outline, type ring, body, glint, pins, number. Each layer covers part
// of the earlier ones, so the order of the fills is part of the picture.
canvas draw_icon(const species_facts& facts, text_renderer& fonts) {
    canvas c(icon_size, icon_size);
    const rgba outline{34, 24, 30, 255};
    rgba body = species_colours[std::clamp(facts.colour, 0, 10)];
    rgba t1 = type_colours[std::clamp(facts.type1, 0, 17)];
    // A species with one type gets that type's colour on both halves of the ring.
    rgba t2 = facts.type2 > 0 ? type_colours[std::clamp(facts.type2, 0, 17)] : t1;
    double s = icon_size;

    c.fill(ellipse_shape(1, 1, s - 2, s - 2), paint::solid(outline));
    // The type ring: the first type on the left half, the second on the right.
    c.fill({2, 2, s / 2 - 2, s - 4, [s](double x, double y) {
                // Coordinates are measured from the centre at 24, and the radius is 21 for an icon
                // of 48. The outline disc has radius 23, which leaves a dark rim of 2 pixels. The
                // tests dx < 0 here and dx >= 0 below give each point to exactly one half.
                double dx = x - s / 2, dy = y - s / 2;
                return dx < 0 && dx * dx + dy * dy <= (s / 2 - 3) * (s / 2 - 3);
            }},
           {paint::kind::vertical, shade(t1, 0.25), shade(t1, -0.2)});
    c.fill({s / 2, 2, s / 2 - 2, s - 4, [s](double x, double y) {
                double dx = x - s / 2, dy = y - s / 2;
                return dx >= 0 && dx * dx + dy * dy <= (s / 2 - 3) * (s / 2 - 3);
            }},
           {paint::kind::vertical, shade(t2, 0.25), shade(t2, -0.2)});
    // Covers the ring's inside: this disc has radius 15, so 6 pixels of the ring stay visible
    // between 15 and 21. The body has radius 14 and leaves one pixel of outline.
    c.fill(ellipse_shape(9, 9, s - 18, s - 18), paint::solid(outline));
    c.fill(ellipse_shape(10, 10, s - 20, s - 20), {paint::kind::radial, shade(body, 0.45), shade(body, -0.25), 0.35, 0.3});
    // A glint on the upper left makes the badge read as a glass button.
    c.fill(ellipse_shape(14, 12, 9, 6), paint::solid({255, 255, 255, 150}));

    // Type pins at the lower corners: the first type on the left, the second on the right.
    auto pin = [&](int type, double px) {
        rgba colour = type_colours[std::clamp(type, 0, 17)];
        c.fill(ellipse_shape(px, s - 17, 16, 16), paint::solid(outline));
        c.fill(ellipse_shape(px + 1, s - 16, 14, 14), {paint::kind::vertical, shade(colour, 0.2), shade(colour, -0.25)});
        canvas symbol(10, 10);
        draw_type_symbol(symbol, type, 0, 0);
        // Centres the 10x10 symbol in the 16x16 pin: the pin starts at row 31 and the symbol at
        // row 34, with 3 pixels left on each side.
        c.draw(symbol, static_cast<int>(px) + 3, static_cast<int>(s) - 14);
    };
    if (facts.type1 > 0)
        pin(facts.type1, 0);
    if (facts.type2 > 0)
        pin(facts.type2, s - 16);

    std::string label;
    if (facts.number == 0) {
        label = "?";
    } else {
        // Pads to three digits: 7 gives "007", while 1234 keeps its four and is then set in the
        // smaller size 10 below. The buffer has room for every int.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", facts.number);
        label = digits;
    }
    // Without a bold font the badge is made all the same, just without its number.
    if (fonts.has("bold")) {
        int size = label.size() > 3 ? 10 : 13;
        int width = fonts.measure("bold", size, label);
        // Centres the text by its measured width. The baseline lies 0.36 of the size below the
        // middle, at 24 + 4.68 = 28.68 for size 13.
        double x = (s - width) / 2.0, base = s / 2 + size * 0.36;
        // Stamps the label in the outline colour at the eight neighbouring offsets; the white text
        // has to follow, so that it lies on top of this border.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    fonts.draw(c, "bold", size, x + dx, base + dy, label, paint::solid(outline), blend_mode::over);
        fonts.draw(c, "bold", size, x, base, label, paint::solid({255, 255, 255, 255}), blend_mode::over);
    }
    return c;
}

// Reduces the picture to a palette, then renumbers the colours that opaque pixels really use as 1,
// 2, 3 and so on. This frees index 0 for transparency, whichever slot build_palette gave a colour.
std::string encode_icon(const canvas& pixels) {
    // Colour 0 is transparent in the icon format: the palette holds the opaque colours only.
    canvas solid = pixels;
    // Makes each pixel fully opaque or fully transparent: alpha 128 becomes 255 and 127 becomes 0.
    // The later tests for nonzero alpha depend on this. It works on a copy, so the caller's canvas
    // is unchanged.
    for (int y = 0; y < solid.height(); ++y)
        for (int x = 0; x < solid.width(); ++x) {
            rgba p = solid.pixel(x, y);
            p.a = p.a >= 128 ? 255 : 0;
            solid.set_pixel(x, y, p);
        }
    palette_table table = build_palette({&solid});
    // Up to 254 colours after entry 0; the median cut gives at most 256, so merge the tail.
    int colours = 0;
    // Keyed by colour value and not by table slot, so equal entries of the table share one index.
    std::map<std::uint32_t, int> used;
    picture pic{"icon", "", solid, false};
    std::string indexes = encode_image(pic, &table);
    // The position follows from the byte offset: with a width of 48, i = 100 is column 4 of row 2.
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (solid.pixel(static_cast<int>(i % solid.width()), static_cast<int>(i / solid.width())).a)
            used.emplace(table[static_cast<unsigned char>(indexes[i])], 0);
    for (auto& [colour, index] : used)
        index = ++colours;
    // With 256 colours in use, those numbered 255 and 256 are not stored, and their pixels take
    // index 254 through the std::min below. The count byte written next then holds at most 255.
    if (colours > 254)
        colours = 254;
    std::string out(reinterpret_cast<const char*>(icon_magic), sizeof icon_magic);
    put_be32(out, static_cast<std::uint32_t>(solid.width()));
    put_be32(out, static_cast<std::uint32_t>(solid.height()));
    // The count includes entry 0, which is not stored: n colours give the value n + 1 but only n
    // triples in the palette that follows.
    out += static_cast<char>(colours + 1);
    out.append(3, '\0');
    // Indexes were handed out in the map's own order, so the triples come out as 1, 2, 3 and the
    // loop can stop at the first one beyond the limit.
    for (auto& [colour, index] : used) {
        if (index > colours)
            break;
        out += static_cast<char>(colour >> 16 & 255);
        out += static_cast<char>(colour >> 8 & 255);
        out += static_cast<char>(colour & 255);
    }
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        bool opaque = solid.pixel(static_cast<int>(i % solid.width()), static_cast<int>(i / solid.width())).a != 0;
        // The collecting loop above visited the same opaque pixels, so operator[] finds an
        // existing entry here and never inserts one with index 0.
        int index = opaque ? std::min(used[table[static_cast<unsigned char>(indexes[i])]], colours) : 0;
        out += static_cast<char>(index);
    }
    return out;
}

void add_icons(const std::vector<species_facts>& species, int highest, skin_model& model, text_renderer& fonts,
               const std::string& where) {
    // When a number occurs more than once, the last facts given win.
    std::map<int, species_facts> by_number;
    for (const species_facts& f : species)
        by_number[f.number] = f;
    // The icons come from no script line, so this stands in as their source position, with line
    // number 0.
    source_line line{where, 0, {}, {}};
    for (int n = 0; n <= highest; ++n) {
        species_facts facts;
        // Set before the lookup, so that a number without facts still shows itself on its badge.
        facts.number = n;
        if (auto found = by_number.find(n); found != by_number.end())
            facts = found->second;
        part_entry entry;
        entry.kind = part_kind::icon;
        entry.name = facts.name.empty() ? "icon " + std::to_string(n) : facts.name;
        entry.width = entry.height = icon_size;
        entry.bytes = encode_icon(draw_icon(facts, fonts));
        model.add_part(line, "icon", 7, n, entry);
    }
}
