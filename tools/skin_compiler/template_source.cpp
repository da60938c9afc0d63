// Template and region compiler.
//
//   template NAME PART WIDTH HEIGHT [title="..."] [region=NAME]
//   KIND ID4 [hidden] [attach] [sizer] field=value ...
//   region NAME PART
//   rect|ellipse|rrect ID4 x= y= w= h= [rx= ry=] [op=union|intersect|xor|replace|subtract] [ali=] [off]
// Every element kind is a row of `element_kinds`: its named fields, the function that turns
// them into record fields and the check of the parts the element's reader will fetch; the
// flags, the raw fields and the record's limits are read and checked once for all of them.
#include "tools/skin_compiler/template_source.h"

#include "base/charset.h"
#include "duvi/element_fields.h"
#include "duvi/region_builder.h"
#include "duvi/skin_record_writer.h"
#include "duvi/template_elements.h"
#include "duvi/tw_template.h"
#include "ovui/tw_button.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>

namespace {

// The word picks the number that resolve_shape stores as the record's type, so a line such as
// "ellipse ..." becomes SHAPE_ELLIPSE. A new shape needs a row here before its line is accepted.
const std::map<std::string, int> shape_types = {{"rect", SHAPE_RECTANGLE}, {"ellipse", SHAPE_ELLIPSE}, {"rrect", SHAPE_ROUNDED}};

// These numbers go into the record's combine field as they stand, so they are part of the stored
// format and must not be renumbered. A word missing from the map is refused by resolve_shape.
const std::map<std::string, int> combine_ops = {
    {"union", 0}, {"intersect", 1}, {"xor", 2}, {"replace", 3}, {"subtract", 4}};

// Anchors by name, as the toolkit reads them (0 and 1 both keep the top-left place).
const std::map<std::string, int> anchor_names = {
    {"fixed", 0}, {"topleft", 1}, {"width", 2}, {"right", 3}, {"height", 4}, {"both", 5},
    {"right-height", 6}, {"bottom", 7}, {"bottom-width", 8}, {"corner", 9}};

// The record's number fields by name, in record order, besides `tpe`, `ali` and `opt`.
const std::pair<const char*, record_field> raw_numbers[] = {
    {"bf", &skin_record::bf}, {"bp", &skin_record::bp}, {"mf", &skin_record::mf}, {"mp", &skin_record::mp},
    {"pf", &skin_record::pf}, {"pp", &skin_record::pp}, {"lw", &skin_record::lw}, {"lh", &skin_record::lh},
    {"x", &skin_record::x},   {"y", &skin_record::y},   {"w", &skin_record::w},   {"h", &skin_record::h}};

// Tells a record field from a kind's own named field, so that read_raw_fields can refuse a
// misspelled key.
bool is_raw_field(const std::string& name) {
    // These three are read apart from raw_numbers: `ali` also takes anchor names and `opt` stops
    // at 255, while the fields in raw_numbers share one plain 0..65535 read.
    if (name == "tpe" || name == "ali" || name == "opt")
        return true;
    return std::any_of(std::begin(raw_numbers), std::end(raw_numbers),
                       [&](const auto& raw) { return name == raw.first; });
}

// Shared by all lines of one compile_templates run: the model that collects errors and parts, and
// the window templates by name. It holds references, so both must outlive it.
struct resolver {
    skin_model& model;
    const std::map<std::string, const template_source*>& templates;
    bool ok = true;

    void fail(const source_error& e) {
        model.errors.push_back(e);
        ok = false;
    }
};

// Stores the id of a line in the program's character set. The length limit counts the converted
// bytes, not the UTF-8 bytes of the source. The caller must pass a line with at least one word,
// since the first word names the place of the error.
bool parse_id(const source_line& line, std::size_t index, char (&id4)[5], skin_model& model) {
    if (line.words.size() <= index) {
        model.errors.push_back(line.error(line.words[0], "needs its id4 after the kind"));
        return false;
    }
    std::string bytes;
    if (!utf8_to_charset(line.words[index], bytes) || bytes.empty() || bytes.size() > 4) {
        model.errors.push_back(line.error("id4", "'" + line.words[index] + "' is not 1 to 4 characters"));
        return false;
    }
    // The array has five bytes for at most four characters, so zeroing it first pads short ids and
    // keeps a closing zero: "OK" becomes O, K, 0, 0, 0. A refused id returns before this point and
    // leaves the array as it was.
    std::fill(std::begin(id4), std::end(id4), '\0');
    bytes.copy(id4, bytes.size());
    return true;
}

}  // namespace

// The reverse of the encoding at the end of compile_templates: the fixed header gives size and
// title, and the number of records follows from the byte count alone.
bool decode_template(const std::string& bytes, int& width, int& height, std::string& title,
                     std::vector<skin_record>& records) {
    // Too few bytes for a header are refused before anything is written, so on false the caller's
    // width, height, title and records are unchanged.
    if (bytes.size() < static_cast<std::size_t>(skin_header_size))
        return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const skin_header header = read_skin_header(data);
    width = header.width;
    height = header.height;
    title = header.title;
    records.clear();
    const int count = skin_record_count(bytes.size());
    // Records lie back to back behind the header, so record n starts at skin_header_size + n *
    // skin_record_size; record 0 follows the header directly.
    for (int n = 0; n < count; ++n)
        records.push_back(read_skin_record(data + skin_header_size + static_cast<std::size_t>(n) * skin_record_size));
    return true;
}

// Gathers the source in one pass without resolving any element: a header line registers its name
// and part in the model, and the lines below it are kept as text for compile_templates. A mistake
// in one line is noted and reading goes on, so one run reports many errors; a text that cannot be
// split into lines ends it at once.
bool read_template_source(const std::string& name, const std::string& text, skin_model& model,
                          std::vector<template_source>& out) {
    std::vector<source_line> lines;
    if (auto error = split_source(name, text, lines)) {
        model.errors.push_back(*error);
        return false;
    }
    bool ok = true;
    template_source* current = nullptr;
    for (const source_line& line : lines) {
        // A line made of fields alone has no first word, which the code below and the later
        // resolvers read without asking, so it must not get past this point.
        if (line.words.empty()) {
            model.errors.push_back(line.error(line.fields[0].first, "a line starts with a kind, not a field"));
            ok = false;
            continue;
        }
        const std::string& kind = line.words[0];
        if (kind == "template" || kind == "region") {
            bool region = kind == "region";
            long long part = 0, w = 0, h = 0;
            // The counts include the kind word: "region NAME PART" is 3 words and "template NAME
            // PART WIDTH HEIGHT" is 5. This is tested first in the condition below, so that words
            // 2 to 4 are read only when they exist.
            bool shape_ok = region ? line.words.size() == 3 : line.words.size() == 5;
            if (!shape_ok || !parse_int(line.words[2], 0, 255, part) ||
                (!region && (!parse_int(line.words[3], 0, skin_size_limit, w) ||
                             !parse_int(line.words[4], 0, skin_size_limit, h)))) {
                model.errors.push_back(line.error(kind, region ? "needs a name and a part 0..255"
                                                               : "needs a name, a part 0..255, a width and a height 0.." +
                                                                     std::to_string(skin_size_limit)));
                ok = false;
                // Without this, the lines below a refused header would be added to the template
                // before it. They are reported as having no header instead.
                current = nullptr;
                continue;
            }
            template_source source;
            source.region = region;
            source.name = line.words[1];
            source.part = static_cast<int>(part);
            source.width = static_cast<int>(w);
            source.height = static_cast<int>(h);
            source.header = line;
            for (const auto& [key, value] : line.fields) {
                if (key == "title" && !region) {
                    // The length is measured after conversion, as the title is stored in the
                    // program's character set. An overlong title is an error, but the template is
                    // still collected with its lines.
                    if (!utf8_to_charset(value, source.title) || source.title.size() > 16) {
                        model.errors.push_back(line.error("title", "must be at most 16 characters of the program's character set"));
                        ok = false;
                    }
                } else if (key == "region" && !region) {
                    // The name is kept unchecked, because the region may be defined further down;
                    // compile_templates looks it up once the regions are known.
                    source.preview_region = value;
                } else {
                    model.errors.push_back(line.error(key, "unknown field of a " + kind));
                    ok = false;
                }
            }
            // Regions and window templates have separate name tables, so a region and a template
            // may share a name. The errors found from here on do not drop the source: its lines
            // are still gathered under it.
            auto& names = region ? model.regions : model.templates;
            if (names.count(source.name)) {
                model.errors.push_back(line.error(kind, kind + " '" + source.name + "' is defined twice"));
                ok = false;
            }
            if (!region && part == 0) {
                // Template part 0 is the toolkit's switch to a developer's raw file.
                model.errors.push_back(line.error(kind, "window template part 0 is never read from the archive"));
                ok = false;
            }
            names[source.name] = source.part;
            part_entry entry;
            entry.kind = region ? part_kind::region_template : part_kind::window_template;
            entry.name = source.name;
            entry.width = source.width;
            entry.height = source.height;
            // Claims the part in archive 4 for a region or 3 for a window template. The entry
            // carries name and size but no bytes yet; compile_templates finds it again by the same
            // pair of numbers and fills them in.
            if (!model.add_part(line, kind, region ? 4 : 3, source.part, entry))
                ok = false;
            out.push_back(std::move(source));
            // Taken anew after each push_back, because growing the vector may move its elements
            // and would leave an older pointer dangling. Nothing else may be added to `out` while
            // lines are being attached through it.
            current = &out.back();
            continue;
        }
        if (!current) {
            model.errors.push_back(line.error(kind, "comes before any 'template' or 'region' line"));
            ok = false;
            continue;
        }
        // The line is only stored here, since it may name a template that is defined later.
        current->lines.push_back(line);
    }
    return ok;
}

namespace {

// Field values of one line: numbers, anchor names and the flags words after the id.
struct field_reader {
    const source_line& line;
    resolver& r;

    // An absent field counts as success and leaves `out` alone, which lets callers preset a
    // default or keep a value that an earlier step filled in. False means the text was refused and
    // the error is already recorded.
    bool number(const std::string& name, long long low, long long high, int& out) {
        const std::string* text = line.field(name);
        if (!text)
            return true;
        long long v = 0;
        if (!parse_int(*text, low, high, v)) {
            r.fail(line.error(name, "'" + *text + "' is not a number in " + std::to_string(low) + ".." +
                                        std::to_string(high)));
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }

    // Takes a name or its number, so "ali=corner" and "ali=9" give the same record. Names are
    // tried first; any other text must be a number in 0..9.
    bool anchor(int& out) {
        const std::string* text = line.field("ali");
        if (!text)
            return true;
        if (auto found = anchor_names.find(*text); found != anchor_names.end()) {
            out = found->second;
            return true;
        }
        return number("ali", 0, 9, out);
    }

    // Null means either that the field is absent or that the lookup failed, and `ref` is then not
    // to be used. Callers that must tell the two apart ask the line whether the field was given,
    // as element_line::image does.
    const part_entry* image(const std::string& field, part_ref& ref) {
        const std::string* name = line.field(field);
        if (!name)
            return nullptr;
        auto found = r.model.images.find(*name);
        if (found == r.model.images.end()) {
            r.fail(line.error(field, "no image part shows a picture '" + *name + "'"));
            return nullptr;
        }
        ref = found->second;
        return r.model.find(ref);
    }
};

// The part a record refers to must exist with the kind and size that its reader expects.
bool expect_part(resolver& r, const source_line& line, const std::string& field, part_ref ref, part_kind kind,
                 int w, int h) {
    const part_entry* entry = r.model.find(ref);
    const char* archive = ui_file_name(ref.file);
    std::string where = std::string(archive ? archive : "") + " part " + std::to_string(ref.part);
    if (!entry) {
        r.fail(line.error(field, where + " does not exist"));
        return false;
    }
    if (entry->kind != kind) {
        r.fail(line.error(field, where + " is a " + part_kind_name(entry->kind) + ", not a " + part_kind_name(kind)));
        return false;
    }
    // A negative width switches the size comparison off for parts where the size does not matter,
    // as resolve_fill does for palettes with -1, -1. Otherwise both sides must match exactly.
    if (w >= 0 && (entry->width != w || entry->height != h)) {
        r.fail(line.error(field, where + " ('" + entry->name + "') is " + std::to_string(entry->width) + " x " +
                                     std::to_string(entry->height) + ", not " + std::to_string(w) + " x " +
                                     std::to_string(h)));
        return false;
    }
    return true;
}

// One element line on its way into its record.
struct element_kind;
// Carries one line through the steps of resolve_element. It is built from the first five members,
// and the rest take their defaults, which are evaluated in declaration order; `r` and `line` must
// therefore stay above `f` and `errors_before`.
struct element_line {
    const element_kind& kind;
    const template_source& owner;
    const source_line& line;
    skin_record& rec;
    resolver& r;
    field_reader f{line, r};
    std::size_t errors_before = r.model.errors.size();
    bool flag = false;  // the kind's own flag word was given

    bool fail(const std::string& field, const std::string& message) {
        r.fail(line.error(field, message));
        return false;
    }
    // Whether this line has been refused already (an earlier line's error does not count).
    bool failed() const { return r.model.errors.size() > errors_before; }

    // Writes archive and part number together through a pair of member pointers, so a kind can
    // name its record fields once and never set one half without the other.
    void set(record_part fields, part_ref ref) {
        rec.*fields.file = ref.file;
        rec.*fields.part = ref.part;
    }
    part_ref get(record_part fields) const { return {rec.*fields.file, rec.*fields.part}; }

    // The image part a picture field names, or null when the field is absent; false when the
    // field names no image.
    bool image(const char* field, part_ref& ref, const part_entry*& entry) {
        entry = f.image(field, ref);
        // True with a null entry means the field was not given, which is no error; the callers
        // then leave the record to the raw fields.
        return entry || !line.field(field);
    }
    // Pictures that come together, each looked up while the ones before it were found: all of
    // them, or none when the first is absent. False when one is missing or unknown.
    template <std::size_t N>
    bool images(const std::array<const char*, N>& fields, std::array<part_ref, N>& refs,
                std::array<const part_entry*, N>& entries, const std::string& needs) {
        for (std::size_t i = 0; i < N; ++i)
            entries[i] = i == 0 || entries[i - 1] ? f.image(fields[i], refs[i]) : nullptr;
        // A name that was given but not found has already been reported by the lookup, so the
        // general message is added only when a picture was left out. For a scrollbar with `first`
        // but no `last`, the lookup stops silently and this reports what is needed.
        if (line.field(fields[0]) && !entries[N - 1]) {
            if (!failed())
                fail(fields[N - 1], needs);
            return false;
        }
        return true;
    }

    bool expect(const std::string& field, part_ref ref, part_kind kind, int w, int h) {
        return expect_part(r, line, field, ref, kind, w, h);
    }
};

// How far the shared checks hold an element's rectangle.
enum class extent {
    inside,    // it has a size and stays inside its container
    own_size,  // it has a size, which may reach past the container (a nested template's)
    any,       // raw records are taken as they are
};

// A kind of element line: the word that starts it, the element type it makes (-1: the line's
// `tpe` gives it), the named fields it takes beside the raw ones, the function that fills the
// raw fields from them, the check that the parts its reader fetches are there, and an extra
// flag word it takes.
struct element_kind {
    const char* name;
    int type;
    // The keys that read_raw_fields lets through for this kind in addition to the raw ones. A
    // field that resolve reads but that is missing here would be refused as unknown.
    std::vector<std::string> fields;
    // Runs before the raw fields are read, so what it writes is a default that the line can still
    // override. Null when the kind has nothing to fill in.
    bool (*resolve)(element_line&) = nullptr;
    // Runs last, on the finished record, so it also sees values the line set by raw fields. Null
    // when there are no further parts to verify.
    bool (*check)(element_line&) = nullptr;
    const char* flag = nullptr;
    extent place = extent::inside;
};

// One picture name yields the image, its palette, its mask and the size. Without `image` the
// record is left as it is for raw fields to fill.
bool resolve_picture(element_line& e) {
    namespace p = picture_fields;
    part_ref ref;
    const part_entry* image = nullptr;
    if (!e.image("image", ref, image))
        return false;
    if (image) {
        e.set(p::image, ref);
        e.set(p::palette, image->palette);
        e.set(p::mask, image->mask);
        // The picture's width goes both to the stored picture size and to the element. A later
        // `w=` in the line changes the element's width and leaves the stored picture size alone.
        e.rec.*p::size_w = e.rec.w = image->width;
        e.rec.*p::size_h = e.rec.h = image->height;
    }
    return true;
}

// The colours come from a numbered ramp or from a palette part. When both are given, the palette
// wins because it is written second.
bool resolve_fill(element_line& e) {
    // The -1 marks a ramp that was not given, as 0 is a valid ramp number.
    int ramp = -1, shade = 0;
    if (!e.f.number("ramp", 0, 15, ramp) || !e.f.number("shade", -128, 127, shade))
        return false;
    // A ramp is stored as archive 0 with the ramp number as the part. The `palette` field accepts
    // archives 1..8 only, so the two forms cannot be confused.
    if (ramp >= 0)
        e.set(fill_fields::palette, {0, ramp});
    if (const std::string* palette = e.line.field("palette")) {
        long long file = 0, part = 0;
        // Splits at the first colon: "3:12" is part 12 of archive 3. That part must also exist and
        // be a palette before it is stored.
        std::size_t colon = palette->find(':');
        if (colon == std::string::npos || !parse_int(palette->substr(0, colon), 1, 8, file) ||
            !parse_int(palette->substr(colon + 1), 0, 255, part))
            return e.fail("palette", "'" + *palette + "' is not FILE:PART");
        const part_ref ref{static_cast<int>(file), static_cast<int>(part)};
        if (!e.expect("palette", ref, part_kind::palette, -1, -1))
            return false;
        e.set(fill_fields::palette, ref);
    }
    fill_fields::set_shade(e.rec, shade);
    return true;
}

// Looks the name up among the window templates of this run, wherever they are defined. On null the
// error is already recorded, so callers just return.
const template_source* find_template(element_line& e, const char* field, const std::string& name) {
    auto found = e.r.templates.find(name);
    if (found != e.r.templates.end())
        return found->second;
    e.fail(field, "no window template '" + name + "'");
    return nullptr;
}

// A named template gives the container its part and its size. The size can still be overridden by
// `w=` and `h=`, since the raw fields are read afterwards.
bool resolve_container(element_line& e) {
    const std::string* name = e.line.field("template");
    if (!name)
        return true;
    const template_source* nested = find_template(e, "template", *name);
    if (!nested)
        return false;
    e.set(container_fields::nested, {window_template_file, nested->part});
    e.rec.w = nested->width;
    e.rec.h = nested->height;
    return true;
}

constexpr const char* button_looks[3] = {"up", "hover", "down"};

// Hover and down default to the up template.
bool resolve_template_looks(element_line& e, const std::string& up) {
    namespace b = button_fields;
    // The first turn always finds the `up` field itself, as this is called only when it was given;
    // the element takes its size from that template. With up=A and down=B, the three looks become
    // A, A, B.
    for (int i = 0; i < 3; ++i) {
        const std::string* name = e.line.field(button_looks[i]) ? e.line.field(button_looks[i]) : &up;
        const template_source* look = find_template(e, button_looks[i], *name);
        if (!look)
            return false;
        e.rec.*b::looks[i] = look->part;
        if (i == 0) {
            e.rec.w = look->width;
            e.rec.h = look->height;
        }
    }
    e.rec.*b::file = window_template_file;
    return true;
}

// Hover and down default to the up picture, whose archive, palette, size and mask they share.
bool resolve_picture_looks(element_line& e, const std::string& up) {
    namespace b = button_fields;
    skin_record& rec = e.rec;
    part_ref ref_up;
    const part_entry* image = e.f.image("up", ref_up);
    if (!image)
        return false;
    if (image->mask.file != ref_up.file)
        // The three looks share the UP picture's mask, read from the pictures' archive.
        return e.fail("up", "picture '" + up + "' needs a mask in its own archive to shape the button");
    rec.*b::file = ref_up.file;
    rec.*b::mask = image->mask.part;
    e.set(b::palette, image->palette);
    rec.w = image->width;
    rec.h = image->height;
    // All three looks start as the up picture, and the loop below replaces those that are named.
    // With up at part 10, hover at 11 and no down, the record ends with 10, 11, 10.
    for (record_field look : b::looks)
        rec.*look = ref_up.part;
    for (int i = 1; i < 3; ++i) {
        part_ref ref;
        const part_entry* look = nullptr;
        if (!e.image(button_looks[i], ref, look))
            return false;
        if (!look)
            continue;
        // The record has one archive, one palette and one size for the three looks and stores just
        // a part number for each, so a picture that differs in any of these could not be
        // expressed.
        if (ref.file != ref_up.file || look->palette != image->palette || look->width != image->width ||
            look->height != image->height)
            return e.fail(button_looks[i], "the looks of a button share the up picture's archive, palette and size");
        rec.*b::looks[i] = ref.part;
    }
    return true;
}

// The style must be read before the looks, because its "templates" bit decides whether `up`,
// `hover` and `down` name window templates or pictures.
bool resolve_button(element_line& e) {
    namespace b = button_fields;
    if (const std::string* style = e.line.field("style")) {
        static const std::map<std::string, int> bits = {{"push", 0},
                                                        {"toggle", BUTTON_STYLE_TOGGLE},
                                                        {"radio", BUTTON_STYLE_RADIO},
                                                        {"sticky", BUTTON_STYLE_STICKY},
                                                        {"down", BUTTON_STYLE_INITIALLY_DOWN},
                                                        {"templates", BUTTON_STYLE_TEMPLATE_LOOKS}};
        // Words are joined with a plus sign and their bits are combined: "toggle+down" sets both
        // bits, while "push" adds none and simply spells out the plain button.
        for (const std::string& word : split_at(*style, '+')) {
            auto bit = bits.find(word);
            if (bit == bits.end())
                return e.fail("style", "'" + word + "' is none of push, toggle, radio, sticky, down, templates");
            e.rec.*b::style |= bit->second;
        }
    }
    const std::string* up = e.line.field("up");
    if (!up)
        return true;
    return e.rec.*b::style & BUTTON_STYLE_TEMPLATE_LOOKS ? resolve_template_looks(e, *up)
                                                         : resolve_picture_looks(e, *up);
}

bool check_button(element_line& e) {
    namespace b = button_fields;
    const skin_record& rec = e.rec;
    // Template looks were already found by name while resolving, and a button without `up` takes
    // its parts from raw fields, so neither has pictures to verify here.
    if ((rec.*b::style & BUTTON_STYLE_TEMPLATE_LOOKS) || !e.line.field("up"))
        return true;
    // The size compared is the final one in the record. If the up picture is 20 x 10 and the line
    // also says w=30, the parts are expected to be 30 x 10 and the line is refused.
    for (record_field look : b::looks)
        if (!e.expect("up", {rec.*b::file, rec.*look}, part_kind::image, rec.w, rec.h))
            return false;
    return e.expect("pp", {rec.*b::file, rec.*b::mask}, part_kind::mask, rec.w, rec.h);
}

bool resolve_mover(element_line& e) {
    // The flag word has to be read before this runs, which is why resolve_element calls read_flags
    // first.
    e.rec.*mover_fields::sizer = e.flag ? 1 : 0;
    return true;
}

// Serves both directions, told apart by the kind's type. The pieces give the archive, parts,
// palette and cap lengths, but not the element's own size, which must come from the line.
bool resolve_scrollbar(element_line& e) {
    namespace s = scrollbar_fields;
    std::array<part_ref, 3> refs;
    std::array<const part_entry*, 3> pieces;
    if (!e.images<3>({"first", "last", "middle"}, refs, pieces, "a scrollbar needs first, last and middle pictures"))
        return false;
    const auto [first, last, middle] = pieces;
    if (!first)
        return true;
    if (refs[0].file != refs[1].file || refs[0].file != refs[2].file || first->palette != last->palette ||
        first->palette != middle->palette)
        return e.fail("first", "the thumb pieces share one archive and one palette");
    // A cap's length is measured along the direction of scrolling: a first piece of 12 x 8 is 8
    // long in a vertical bar and 12 long in a horizontal one.
    const bool vertical = e.kind.type == ELEMENT_VSCROLLBAR;
    e.rec.*s::file = refs[0].file;
    e.rec.*s::first = refs[0].part;
    e.rec.*s::last = refs[1].part;
    e.rec.*s::middle = refs[2].part;
    e.set(s::palette, first->palette);
    e.rec.*s::first_length = vertical ? first->height : first->width;
    e.rec.*s::last_length = vertical ? last->height : last->width;
    return true;
}

// Verifies the pieces and the parts at fixed distances behind them, which the line does not name.
// A set of pictures is accepted only if these neighbours exist with the right kind and size.
bool check_scrollbar(element_line& e) {
    namespace s = scrollbar_fields;
    const skin_record& rec = e.rec;
    if (!e.line.field("first"))
        return true;
    // Both caps are tiled as the first cap is long; a different last cap would be cut or repeated.
    if (rec.*s::first_length != rec.*s::last_length)
        return e.fail("last", "the first and last thumb caps must be equally long");
    const bool vertical = e.kind.type == ELEMENT_VSCROLLBAR;
    const int cap = rec.*s::first_length;
    struct piece {
        const char* field;
        int part;
        int w, h;
        bool masked;
    };
    // The pieces must be as wide across as the element. For a vertical bar with w=12 and caps 8
    // long, both caps are 12 x 8 and the middle is 12 x 1; for a horizontal bar with h=12 they are
    // 8 x 12 and 1 x 12.
    const piece pieces[] = {{"first", rec.*s::first, vertical ? rec.w : cap, vertical ? cap : rec.h, true},
                            {"last", rec.*s::last, vertical ? rec.w : cap, vertical ? cap : rec.h, true},
                            {"middle", rec.*s::middle, vertical ? rec.w : 1, vertical ? 1 : rec.h, false}};
    const int file = rec.*s::file;
    // Each piece needs its normal and its dragged look, and the two caps need a mask as well,
    // which makes 3 + 3 + 2 = 8 parts for one scrollbar. The first one that does not fit ends the
    // check.
    for (const piece& p : pieces)
        if (!e.expect(p.field, {file, p.part}, part_kind::image, p.w, p.h) ||
            !e.expect(p.field, {file, p.part + s::dragged_look}, part_kind::image, p.w, p.h) ||
            (p.masked && !e.expect(p.field, {file, p.part + s::cap_mask}, part_kind::mask, p.w, p.h)))
            return false;
    return true;
}

bool resolve_label(element_line& e) {
    return e.f.number("style", 0, 255, e.rec.*label_fields::style);
}

// Header and spacing are read first because the separator picture is measured against them.
bool resolve_list(element_line& e) {
    namespace l = list_fields;
    if (!e.f.number("header", 0, 4000, e.rec.*l::header) || !e.f.number("spacing", 0, 4000, e.rec.*l::spacing))
        return false;
    part_ref ref;
    const part_entry* separator = nullptr;
    if (!e.image("separator", ref, separator))
        return false;
    if (!separator)
        return true;
    e.set(l::separator, ref);
    e.set(l::separator_palette, separator->palette);
    const int spacing = e.rec.*l::spacing, header = e.rec.*l::header;
    // The separator must fill the gap exactly, with the spacing as its width and the header as its
    // height: spacing=4 and header=20 call for a picture of 4 x 20.
    if (separator->width != spacing || separator->height != header)
        return e.fail("separator", "picture '" + *e.line.field("separator") + "' must be spacing x header (" +
                                       std::to_string(spacing) + " x " + std::to_string(header) + ")");
    return true;
}

// The bar gives the height and the cap gives the cap width. The element's width is not derived
// from the pictures, so the line has to give it.
bool resolve_gauge(element_line& e) {
    namespace g = gauge_fields;
    std::array<part_ref, 2> refs;
    std::array<const part_entry*, 2> pieces;
    if (!e.images<2>({"bar", "cap"}, refs, pieces, "a gauge needs bar and cap pictures"))
        return false;
    const auto [bar, cap] = pieces;
    if (!bar)
        return true;
    if (bar->palette != cap->palette)
        return e.fail("cap", "bar and cap share one palette");
    e.set(g::bar, refs[0]);
    e.set(g::cap, refs[1]);
    e.set(g::palette, bar->palette);
    e.rec.*g::cap_width = cap->width;
    e.rec.h = bar->height;
    return true;
}

// The bar must be a slice one pixel wide, and the cap as wide as the record says, both as tall as
// the element. With h=10 and a cap width of 6 that is 1 x 10 and 6 x 10. Each also needs a mask of
// its own size, found g::mask_after parts behind the image.
bool check_gauge(element_line& e) {
    namespace g = gauge_fields;
    if (!e.line.field("bar"))
        return true;
    const part_ref bar = e.get(g::bar), cap = e.get(g::cap);
    const int cap_w = e.rec.*g::cap_width, h = e.rec.h;
    return e.expect("bar", bar, part_kind::image, 1, h) &&
           e.expect("bar", {bar.file, bar.part + g::mask_after}, part_kind::mask, 1, h) &&
           e.expect("cap", cap, part_kind::image, cap_w, h) &&
           e.expect("cap", {cap.file, cap.part + g::mask_after}, part_kind::mask, cap_w, h);
}

// The rows are filled by position, so a kind without a check or flag needs nullptr in that place
// before it can give its extent. A new element kind is a new row here; the shared steps pick it up
// from the table.
const element_kind element_kinds[] = {
    {"picture", ELEMENT_PICTURE, {"image"}, resolve_picture},
    {"fill", ELEMENT_FILL, {"ramp", "palette", "shade"}, resolve_fill},
    {"container", ELEMENT_TEMPLATE, {"template"}, resolve_container, nullptr, nullptr, extent::own_size},
    {"button", ELEMENT_BUTTON, {"up", "hover", "down", "style"}, resolve_button, check_button},
    {"mover", ELEMENT_MOVER, {}, resolve_mover, nullptr, "sizer"},
    {"vscroll", ELEMENT_VSCROLLBAR, {"first", "last", "middle"}, resolve_scrollbar, check_scrollbar},
    {"hscroll", ELEMENT_HSCROLLBAR, {"first", "last", "middle"}, resolve_scrollbar, check_scrollbar},
    {"label", ELEMENT_LABEL, {"style"}, resolve_label},
    {"list", ELEMENT_LISTVIEW, {"header", "spacing", "separator"}, resolve_list},
    {"gauge", ELEMENT_GAUGE, {"bar", "cap"}, resolve_gauge, check_gauge},
    {"raw", -1, {}, nullptr, nullptr, nullptr, extent::any},
};

const element_kind* find_element_kind(const std::string& name) {
    for (const element_kind& kind : element_kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// The words after the id: the options every element takes, and the kind's own flag.
bool read_flags(element_line& e) {
    const char* own = e.kind.flag;
    // Words 0 and 1 are the kind and the id, so options start at word 2. An `opt=` field is read
    // later and replaces the bits set here.
    for (std::size_t i = 2; i < e.line.words.size(); ++i) {
        const std::string& flag = e.line.words[i];
        if (flag == "hidden")
            e.rec.opt |= element_option_hidden;
        else if (flag == "attach")
            e.rec.opt |= element_option_attach;
        else if (own && flag == own)
            e.flag = true;
        else
            return e.fail(flag, "unknown flag; expected hidden, attach" + (own ? " or " + std::string(own) : ""));
    }
    return true;
}

// The record's own fields, which every element line may give; given in the line, they win
// over what the kind's named fields filled in.
bool read_raw_fields(element_line& e) {
    // Unknown keys are refused before any value is stored, so a misspelled field is reported
    // rather than ignored.
    for (const auto& [key, value] : e.line.fields)
        if (!is_raw_field(key) && std::find(e.kind.fields.begin(), e.kind.fields.end(), key) == e.kind.fields.end())
            return e.fail(key, "unknown field of a " + std::string(e.kind.name));
    // The type already holds the table's value and a given `tpe` replaces it. Absent fields leave
    // the record as the earlier steps filled it.
    if (!e.f.number("tpe", 0, 65535, e.rec.tpe) || !e.f.anchor(e.rec.ali) || !e.f.number("opt", 0, 255, e.rec.opt))
        return false;
    for (const auto& [name, field] : raw_numbers)
        if (!e.f.number(name, 0, 65535, e.rec.*field))
            return false;
    // A kind with type -1 has put that -1 into the record, so without `tpe` the record would have
    // no valid type.
    if (e.kind.type < 0 && !e.line.field("tpe"))
        return e.fail("tpe", "a " + std::string(e.kind.name) + " element needs tpe");
    return true;
}

// The toolkit's own checks: a record that fails them is skipped at run time, so the compiler
// refuses it here.
bool check_limits(element_line& e) {
    const skin_record& rec = e.rec;
    const template_source& owner = e.owner;
    // A null field name in the result means that no limit was broken. This test applies to raw
    // elements too, unlike the two below.
    if (const skin_limit_breach breach = skin_record_breach(rec, owner.width, owner.height); breach.field)
        return e.fail(breach.field,
                      std::to_string(breach.value) + " is above its limit " + std::to_string(breach.limit));
    // An element may stick out by the slack and no more. In a container 100 wide, x=90 with w=20
    // ends at 110 and passes only if skin_position_slack is at least 10.
    const int max_x = owner.width + skin_position_slack, max_y = owner.height + skin_position_slack;
    if (e.kind.place == extent::inside && (rec.x + rec.w > max_x || rec.y + rec.h > max_y))
        return e.fail("x", "the element reaches past its container (" + std::to_string(owner.width) + " x " +
                               std::to_string(owner.height) + ")");
    if (e.kind.place != extent::any && (rec.w == 0 || rec.h == 0))
        return e.fail("w", "the element has no size; give w and h");
    return true;
}

// Turns one line into a record. On false the error has been recorded and the caller drops the
// partly filled record.
bool resolve_element(const template_source& owner, const source_line& line, skin_record& rec, resolver& r) {
    const std::string& word = line.words[0];
    const element_kind* kind = find_element_kind(word);
    if (!kind) {
        r.fail(line.error(word, "unknown element kind"));
        return false;
    }
    if (!parse_id(line, 1, rec.id4, r.model)) {
        r.ok = false;
        return false;
    }
    rec.tpe = kind->type;
    element_line e{*kind, owner, line, rec, r};
    // The order matters: flags first because a resolver may read them, named fields next so that
    // raw fields can override them, then the limits and the part check on the final values. The
    // chain stops at the first failure, so later steps can rely on the earlier ones.
    return read_flags(e) && (!kind->resolve || kind->resolve(e)) && read_raw_fields(e) && check_limits(e) &&
           // What the element's reader will fetch must be there, with the sizes it assumes.
           (!kind->check || kind->check(e));
}

bool resolve_shape(const source_line& line, skin_record& rec, resolver& r) {
    auto type = shape_types.find(line.words[0]);
    if (type == shape_types.end()) {
        r.fail(line.error(line.words[0], "unknown shape; expected rect, ellipse or rrect"));
        return false;
    }
    rec.tpe = type->second;
    // The id is optional for a shape. The second word is taken as the id unless it is "off", so
    // both "rect off" and "rect AB off" switch the shape off.
    if (line.words.size() >= 2 && line.words[1] != "off" && !parse_id(line, 1, rec.id4, r.model)) {
        r.ok = false;
        return false;
    }
    // Word 1 is passed over when it is not "off", because it was read as the id above; any later
    // word must be "off".
    for (std::size_t i = 1; i < line.words.size(); ++i)
        if (line.words[i] == "off")
            rec.opt |= shape_fields::option_off;
        else if (i != 1) {
            r.fail(line.error(line.words[i], "unknown flag; expected off"));
            return false;
        }
    if (const std::string* op = line.field("op")) {
        auto found = combine_ops.find(*op);
        if (found == combine_ops.end()) {
            r.fail(line.error("op", "'" + *op + "' is none of union, intersect, xor, replace, subtract"));
            return false;
        }
        rec.*shape_fields::combine = found->second;
    }
    field_reader f{line, r};
    for (const auto& [key, value] : line.fields)
        if (key != "op" && key != "ali" && key != "x" && key != "y" && key != "w" && key != "h" && key != "rx" &&
            key != "ry") {
            r.fail(line.error(key, "unknown field of a region shape"));
            return false;
        }
    // The same fields are accepted for each shape, so rx and ry are stored whichever shape the
    // line starts with. Anchors follow the same names and numbers as for elements.
    if (!f.anchor(rec.ali) || !f.number("x", 0, 65535, rec.x) || !f.number("y", 0, 65535, rec.y) ||
        !f.number("w", 0, 65535, rec.w) || !f.number("h", 0, 65535, rec.h) ||
        !f.number("rx", 0, 65535, rec.*shape_fields::corner_w) || !f.number("ry", 0, 65535, rec.*shape_fields::corner_h))
        return false;
    // The range above admits 0, so an explicit w=0 is caught here.
    if (rec.w == 0 || rec.h == 0) {
        r.fail(line.error("w", "a shape needs w and h"));
        return false;
    }
    return true;
}

}  // namespace

// Works in steps that build on each other: resolve the lines into records, measure the nesting
// from those records, then encode them into the parts that read_template_source claimed. The maps
// hold pointers into `sources`, so the vector must not grow or shrink meanwhile.
void compile_templates(std::vector<template_source>& sources, skin_model& model) {
    // Filled before any line is resolved, so that a container can name a template defined after
    // it. Regions are left out and cannot be nested.
    std::map<std::string, const template_source*> templates;
    for (const template_source& s : sources)
        if (!s.region)
            templates[s.name] = &s;
    resolver r{model, templates};

    for (template_source& s : sources) {
        // Records are built anew from the stored lines, so compiling the same sources again does
        // not double them.
        s.records.clear();
        for (const source_line& line : s.lines) {
            skin_record rec;
            // A refused line adds no record, and the loop goes on so that mistakes in the
            // remaining lines are reported in the same run.
            if (s.region ? resolve_shape(line, rec, r) : resolve_element(s, line, rec, r))
                s.records.push_back(rec);
        }
        if (!s.region && !s.preview_region.empty() && !model.regions.count(s.preview_region))
            r.fail(s.header.error("region", "no region '" + s.preview_region + "'"));
    }

    // Nesting: containers and template-look buttons build their templates one level deeper;
    // the toolkit stops at its deepest level, so a deeper or circular chain is refused.
    std::map<int, const template_source*> by_part;
    for (const template_source& s : sources)
        if (!s.region)
            by_part[s.part] = &s;
    // Counts levels from the finished records rather than from the source lines, so nesting given
    // through raw fields counts too. A template that nests nothing has depth 1, and one that holds
    // a container of a container has depth 3.
    std::function<int(const template_source*, std::vector<int>&)> depth = [&](const template_source* s,
                                                                               std::vector<int>& chain) -> int {
        // The chain holds the templates being descended through, so meeting one of them again is a
        // circle and ends the recursion. The large number survives the additions on the way back:
        // a template that contains itself gets 1 + 1000 = 1001.
        for (int p : chain)
            if (p == s->part)
                return 1000;
        chain.push_back(s->part);
        int deepest = 0;
        for (const skin_record& rec : s->records) {
            std::vector<int> parts;
            if (rec.tpe == ELEMENT_TEMPLATE && rec.*container_fields::nested.file == window_template_file)
                parts = {rec.*container_fields::nested.part};
            // The style bit and the archive are both tested, because without the bit the looks are
            // picture parts, whose numbers could match unrelated templates.
            if (rec.tpe == ELEMENT_BUTTON && (rec.*button_fields::style & BUTTON_STYLE_TEMPLATE_LOOKS) &&
                rec.*button_fields::file == window_template_file)
                for (record_field look : button_fields::looks)
                    parts.push_back(rec.*look);
            for (int p : parts)
                if (auto found = by_part.find(p); found != by_part.end())
                    deepest = std::max(deepest, depth(found->second, chain));
        }
        // Leaving the chain on the way back keeps it to the ancestors only. Two buttons that share
        // one template are therefore not mistaken for a circle.
        chain.pop_back();
        return 1 + deepest;
    };
    for (const template_source& s : sources) {
        if (s.region)
            continue;
        std::vector<int> chain;
        int d = depth(&s, chain);
        // Any depth of 1000 or more comes from the circle marker and gets its own message; smaller
        // ones are real level counts.
        if (d > template_max_depth)
            r.fail(s.header.error("template", d >= 1000 ? "template '" + s.name + "' contains itself"
                                                        : "template '" + s.name + "' nests " + std::to_string(d) +
                                                              " levels; the toolkit builds at most " +
                                                              std::to_string(template_max_depth)));
    }

    for (const template_source& s : sources) {
        part_entry* entry = model.find({s.region ? 4 : 3, s.part});
        // The part may be held by an entry of another name, and this test keeps that entry's bytes
        // from being overwritten. The records encoded are those whose lines were accepted.
        if (entry && entry->name == s.name)
            entry->bytes = encode_skin_template(s.width, s.height, s.title, s.records, "DUVI-SKIN");
    }
}
