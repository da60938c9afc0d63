// Template and region compiler.
//
//   template NAME PART WIDTH HEIGHT [title="..."] [region=NAME]
//   KIND ID4 [hidden] [attach] [sizer] field=value ...
//   region NAME PART
//   rect|ellipse|rrect ID4 x= y= w= h= [rx= ry=] [op=union|intersect|xor|replace|subtract] [ali=] [off]
#include "tools/skin_compiler/template_source.h"

#include "base/charset.h"
#include "duvi/region_builder.h"
#include "duvi/skin_record_writer.h"
#include "duvi/template_elements.h"
#include "duvi/tw_template.h"
#include "ovui/tw_button.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace {

// Turns template and region text into the fixed-size records the toolkit reads, in two phases. The
// first splits the text into headers with their element lines, registers each name and claims a
// part in archive 3 for window templates or 4 for regions. The second needs all sources read and
// the picture parts in the model; it resolves each line into a record, checks nesting depth and
// encodes the bytes into the claimed part. Problems go to the model's error list while work
// continues, so one run can report several. Decoding bytes back into records stands apart from
// both phases.
const std::map<std::string, int> element_types = {
    {"picture", ELEMENT_PICTURE},   {"fill", ELEMENT_FILL},   {"container", ELEMENT_TEMPLATE},
    {"button", ELEMENT_BUTTON},     {"mover", ELEMENT_MOVER}, {"vscroll", ELEMENT_VSCROLLBAR},
    {"hscroll", ELEMENT_HSCROLLBAR}, {"label", ELEMENT_LABEL}, {"list", ELEMENT_LISTVIEW},
    {"gauge", ELEMENT_GAUGE},       {"raw", -1}};

const std::map<std::string, int> shape_types = {{"rect", SHAPE_RECTANGLE}, {"ellipse", SHAPE_ELLIPSE}, {"rrect", SHAPE_ROUNDED}};

const std::map<std::string, int> combine_ops = {
    {"union", 0}, {"intersect", 1}, {"xor", 2}, {"replace", 3}, {"subtract", 4}};

// Anchors by name, as the toolkit reads them (0 and 1 both keep the top-left place).
const std::map<std::string, int> anchor_names = {
    {"fixed", 0}, {"topleft", 1}, {"width", 2}, {"right", 3}, {"height", 4}, {"both", 5},
    {"right-height", 6}, {"bottom", 7}, {"bottom-width", 8}, {"corner", 9}};

// Record fields that a line of any element kind may set directly, next to the friendlier names its
// own kind adds.
const std::set<std::string> raw_fields = {"tpe", "ali", "opt", "bf", "bp", "mf", "mp",
                                          "pf",  "pp",  "lw",  "lh",  "x",  "y",  "w", "h"};

// Shared by all lines of one compile run. The ok flag only ever goes from true to false, so a
// false value means that some line up to now has failed, not necessarily the current one.
struct resolver {
    skin_model& model;
    const std::map<std::string, const template_source*>& templates;
    bool ok = true;

    void fail(const source_error& e) {
        model.errors.push_back(e);
        ok = false;
    }
};

// Length is counted after conversion to the program's character set, so an accented letter that
// takes two bytes in UTF-8 can still count as one. Errors go straight to the model, so callers
// holding a resolver must clear its ok flag themselves.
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
    // Five zero bytes first, then at most four characters, so the id is padded and its terminator
    // survives even at full length.
    std::fill(std::begin(id4), std::end(id4), '\0');
    bytes.copy(id4, bytes.size());
    return true;
}

}  // namespace

// Fails only when the bytes are too short for a header, and then leaves the outputs untouched.
// Otherwise the record count is derived from the total size, and the list is emptied before it is
// refilled.
bool decode_template(const std::string& bytes, int& width, int& height, std::string& title,
                     std::vector<skin_record>& records) {
    if (bytes.size() < static_cast<std::size_t>(skin_header_size))
        return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const skin_header header = read_skin_header(data);
    width = header.width;
    height = header.height;
    title = header.title;
    records.clear();
    const int count = skin_record_count(bytes.size());
    for (int n = 0; n < count; ++n)
        records.push_back(read_skin_record(data + skin_header_size + static_cast<std::size_t>(n) * skin_record_size));
    return true;
}

// Appends to the list, so several source files can be read into one before compiling. Element
// lines are stored here unexamined, because they may name templates that are defined further down
// or in a later file. Text that cannot be split ends the reading at once; other errors are
// recorded and the loop goes on.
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
        if (line.words.empty()) {
            // The first field exists here, since the splitter drops lines that have neither words
            // nor fields.
            model.errors.push_back(line.error(line.fields[0].first, "a line starts with a kind, not a field"));
            ok = false;
            continue;
        }
        const std::string& kind = line.words[0];
        if (kind == "template" || kind == "region") {
            bool region = kind == "region";
            long long part = 0, w = 0, h = 0;
            // The word count is tested first, because the number checks after it index words 2 to
            // 4. A region has no size of its own and keeps 0 x 0.
            bool shape_ok = region ? line.words.size() == 3 : line.words.size() == 5;
            if (!shape_ok || !parse_int(line.words[2], 0, 255, part) ||
                (!region && (!parse_int(line.words[3], 0, skin_size_limit, w) ||
                             !parse_int(line.words[4], 0, skin_size_limit, h)))) {
                model.errors.push_back(line.error(kind, region ? "needs a name and a part 0..255"
                                                               : "needs a name, a part 0..255, a width and a height 0.." +
                                                                     std::to_string(skin_size_limit)));
                ok = false;
                // Without this, the lines under a refused header would be added to the template
                // before it. Instead each of them is reported as having no header.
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
                    // The limit applies to the converted title, so it counts bytes of the
                    // program's character set and not of the UTF-8 source.
                    if (!utf8_to_charset(value, source.title) || source.title.size() > 16) {
                        model.errors.push_back(line.error("title", "must be at most 16 characters of the program's character set"));
                        ok = false;
                    }
                } else if (key == "region" && !region) {
                    source.preview_region = value;
                } else {
                    model.errors.push_back(line.error(key, "unknown field of a " + kind));
                    ok = false;
                }
            }
            auto& names = region ? model.regions : model.templates;
            // Templates and regions have separate name tables, so one of each may share a name.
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
            // The claimed part has no bytes yet; compiling fills them in. Claiming it now lets
            // other records refer to it and exposes two sources that want the same number.
            if (!model.add_part(line, kind, region ? 4 : 3, source.part, entry))
                ok = false;
            out.push_back(std::move(source));
            // The pointer is good only until the next push_back may move the vector's storage. It
            // is replaced right after each push, and no element line is stored through an older
            // one.
            current = &out.back();
            continue;
        }
        if (!current) {
            model.errors.push_back(line.error(kind, "comes before any 'template' or 'region' line"));
            ok = false;
            continue;
        }
        current->lines.push_back(line);
    }
    return ok;
}

namespace {

// Field values of one line: numbers, anchor names and the flags words after the id.
struct field_reader {
    const source_line& line;
    resolver& r;

    // An absent field counts as success and leaves the output alone. That is what lets callers set
    // a default or a derived value first and have the line override it.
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

    bool anchor(int& out) {
        const std::string* text = line.field("ali");
        if (!text)
            return true;
        // Names are tried first, then a plain number, so ali=right and ali=3 mean the same.
        if (auto found = anchor_names.find(*text); found != anchor_names.end()) {
            out = found->second;
            return true;
        }
        return number("ali", 0, 9, out);
    }

    // Null has two meanings: the field is absent, or it names an unknown picture. Only the second
    // clears r.ok, so callers look at that flag to tell them apart. Names are looked up in the
    // model's image table, which has to be filled before compiling starts.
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
    // Raw fields can put any number up to 65535 here, so a missing archive name is allowed for;
    // the lookup has then found no entry and the part is reported as nonexistent.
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
    // A negative width means that the caller does not care about the size, as with palettes.
    if (w >= 0 && (entry->width != w || entry->height != h)) {
        r.fail(line.error(field, where + " ('" + entry->name + "') is " + std::to_string(entry->width) + " x " +
                                     std::to_string(entry->height) + ", not " + std::to_string(w) + " x " +
                                     std::to_string(h)));
        return false;
    }
    return true;
}

// Works in a fixed order. The id and flags come first, then the kind's own names are translated
// into record fields, then raw fields override the result, and last the finished record is checked
// against limits and against the parts it refers to. The checks must stay behind the overrides, or
// a raw field could bring in a value nobody tested. The same record field holds different things
// for different kinds.
bool resolve_element(const template_source& owner, const source_line& line, skin_record& rec, resolver& r) {
    const std::string& kind = line.words[0];
    auto type = element_types.find(kind);
    if (type == element_types.end()) {
        r.fail(line.error(kind, "unknown element kind"));
        return false;
    }
    if (!parse_id(line, 1, rec.id4, r.model)) {
        r.ok = false;
        return false;
    }
    // For raw this is -1 until the tpe field replaces it; a raw line without tpe is refused
    // further down.
    rec.tpe = type->second;
    bool sizer = false;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
        const std::string& flag = line.words[i];
        // Flags add bits, so "hidden attach" gives 1 | 2 = 3. An opt= field on the same line
        // replaces the whole value.
        if (flag == "hidden")
            rec.opt |= 1;
        else if (flag == "attach")
            rec.opt |= 2;
        else if (flag == "sizer" && kind == "mover")
            sizer = true;
        else {
            r.fail(line.error(flag, "unknown flag; expected hidden, attach" + std::string(kind == "mover" ? " or sizer" : "")));
            return false;
        }
    }
    field_reader f{line, r};
    std::set<std::string> known(raw_fields.begin(), raw_fields.end());
    // Each branch below registers the extra names it understands; whatever is still unknown
    // afterwards is refused.
    auto sugar = [&](std::initializer_list<const char*> names) { known.insert(names.begin(), names.end()); };

    if (kind == "picture") {
        sugar({"image"});
        part_ref ref;
        // One picture name fills in the image, its palette and its mask, plus the size twice: lw
        // and lh keep the picture's own, while w and h are the element's and may be overridden by
        // the line.
        if (const part_entry* image = f.image("image", ref)) {
            rec.bf = ref.file;
            rec.bp = ref.part;
            rec.lw = image->width;
            rec.lh = image->height;
            rec.mf = image->palette.file;
            rec.mp = image->palette.part;
            rec.pf = image->mask.file;
            rec.pp = image->mask.part;
            rec.w = image->width;
            rec.h = image->height;
        } else if (!r.ok) {
            return false;
        }
    } else if (kind == "fill") {
        sugar({"ramp", "palette", "shade"});
        int ramp = -1, shade = 0;
        if (!f.number("ramp", 0, 15, ramp) || !f.number("shade", -128, 127, shade))
            return false;
        if (ramp >= 0) {
            // Archive 0 in mf selects a built-in ramp, with its index in mp.
            rec.mf = 0;
            rec.mp = ramp;
        }
        // Handled after the ramp, so a palette wins when a line gives both. "2:7" is split at the
        // colon into archive 2 and part 7, and that part must already be a palette in the model.
        if (const std::string* palette = line.field("palette")) {
            long long file = 0, part = 0;
            std::size_t colon = palette->find(':');
            if (colon == std::string::npos || !parse_int(palette->substr(0, colon), 1, 8, file) ||
                !parse_int(palette->substr(colon + 1), 0, 255, part)) {
                r.fail(line.error("palette", "'" + *palette + "' is not FILE:PART"));
                return false;
            }
            if (!expect_part(r, line, "palette", {static_cast<int>(file), static_cast<int>(part)}, part_kind::palette, -1, -1))
                return false;
            rec.mf = static_cast<int>(file);
            rec.mp = static_cast<int>(part);
        }
        // The signed shade is stored as one unsigned byte, since record values may not be
        // negative: -1 becomes 255, -128 becomes 128 and 127 stays 127.
        rec.pf = shade & 0xFF;
    } else if (kind == "container") {
        sugar({"template"});
        if (const std::string* name = line.field("template")) {
            auto found = r.templates.find(*name);
            if (found == r.templates.end()) {
                r.fail(line.error("template", "no window template '" + *name + "'"));
                return false;
            }
            // Archive 3 holds the window templates. The nesting check relies on this value to
            // recognise a container's reference.
            rec.bf = 3;
            rec.bp = found->second->part;
            rec.w = found->second->width;
            rec.h = found->second->height;
        }
    } else if (kind == "button") {
        sugar({"up", "hover", "down", "style"});
        if (const std::string* style = line.field("style")) {
            static const std::map<std::string, int> bits = {
                {"push", 0},
                {"toggle", BUTTON_STYLE_TOGGLE},
                {"radio", BUTTON_STYLE_RADIO},
                {"sticky", BUTTON_STYLE_STICKY},
                {"down", BUTTON_STYLE_INITIALLY_DOWN},
                {"templates", BUTTON_STYLE_TEMPLATE_LOOKS}};
            // "toggle+down" combines both bits in bp, while "push" adds none. An empty piece, as
            // in "toggle++down", matches no word and is refused.
            for (const std::string& word : split_at(*style, '+')) {
                auto bit = bits.find(word);
                if (bit == bits.end()) {
                    r.fail(line.error("style", "'" + word + "' is none of push, toggle, radio, sticky, down, templates"));
                    return false;
                }
                rec.bp |= bit->second;
            }
        }
        bool templates = (rec.bp & BUTTON_STYLE_TEMPLATE_LOOKS) != 0;
        const std::string* up = line.field("up");
        if (up && templates) {
            // With template looks, mf, mp and pf hold the template parts for up, hover and down. A
            // look that is not named falls back to the up template, and the button takes its size
            // from the up template alone.
            int* parts[] = {&rec.mf, &rec.mp, &rec.pf};
            const char* looks[] = {"up", "hover", "down"};
            for (int i = 0; i < 3; ++i) {
                const std::string* name = line.field(looks[i]) ? line.field(looks[i]) : up;
                auto found = r.templates.find(*name);
                if (found == r.templates.end()) {
                    r.fail(line.error(looks[i], "no window template '" + *name + "'"));
                    return false;
                }
                *parts[i] = found->second->part;
                if (i == 0) {
                    rec.w = found->second->width;
                    rec.h = found->second->height;
                }
            }
            rec.bf = 3;
        } else if (up) {
            part_ref ref_up;
            const part_entry* image = f.image("up", ref_up);
            if (!image)
                return false;
            // The record has one archive number, bf, for both the looks and the mask. A picture
            // without a mask has mask archive 0 and fails here too.
            if (image->mask.file != ref_up.file) {
                // The three looks share the UP picture's mask, read from the pictures' archive.
                r.fail(line.error("up", "picture '" + *up + "' needs a mask in its own archive to shape the button"));
                return false;
            }
            // With picture looks, bf is the archive, mf the up image, pp the mask, and lw and lh
            // are the palette's archive and part rather than a size.
            rec.bf = ref_up.file;
            rec.mf = ref_up.part;
            rec.pp = image->mask.part;
            rec.lw = image->palette.file;
            rec.lh = image->palette.part;
            rec.w = image->width;
            rec.h = image->height;
            // Hover and down start out as the up image, and the loop replaces only those the line
            // names.
            rec.mp = rec.pf = ref_up.part;
            int* parts[] = {&rec.mp, &rec.pf};
            const char* looks[] = {"hover", "down"};
            for (int i = 0; i < 2; ++i) {
                part_ref ref;
                const part_entry* look = f.image(looks[i], ref);
                if (!look) {
                    if (!r.ok)
                        return false;
                    continue;
                }
                // A record has room for one archive, one palette and one size, so a look that
                // differs in any of them could not be expressed.
                if (ref.file != ref_up.file || look->palette != image->palette || look->width != image->width ||
                    look->height != image->height) {
                    r.fail(line.error(looks[i], "the looks of a button share the up picture's archive, palette and size"));
                    return false;
                }
                *parts[i] = ref.part;
            }
        }
    } else if (kind == "mover") {
        rec.bf = sizer ? 1 : 0;
    } else if (kind == "vscroll" || kind == "hscroll") {
        sugar({"first", "last", "middle"});
        bool vertical = kind == "vscroll";
        part_ref first, last, middle;
        // Each lookup runs only if the one before succeeded, so a non-null c proves that all three
        // pictures were found.
        const part_entry* a = f.image("first", first);
        const part_entry* b = a ? f.image("last", last) : nullptr;
        const part_entry* c = b ? f.image("middle", middle) : nullptr;
        if (line.field("first") && !c) {
            // When ok is already false an error has been recorded, so no second message is added.
            if (r.ok)
                r.fail(line.error("middle", "a scrollbar needs first, last and middle pictures"));
            return false;
        }
        if (c) {
            if (first.file != last.file || first.file != middle.file || a->palette != b->palette ||
                a->palette != c->palette) {
                r.fail(line.error("first", "the thumb pieces share one archive and one palette"));
                return false;
            }
            // The three thumb pieces go to bp, mp and pp, and the palette to lw and lh. mf and pf
            // take the caps' lengths along the direction of scrolling: height for a vertical bar,
            // width for a horizontal one.
            rec.bf = first.file;
            rec.bp = first.part;
            rec.mp = last.part;
            rec.pp = middle.part;
            rec.lw = a->palette.file;
            rec.lh = a->palette.part;
            rec.mf = vertical ? a->height : a->width;
            rec.pf = vertical ? b->height : b->width;
        }
    } else if (kind == "label") {
        sugar({"style"});
        if (!f.number("style", 0, 255, rec.bf))
            return false;
    } else if (kind == "list") {
        sugar({"header", "spacing", "separator"});
        // For a list, lh is the header height and lw the column spacing. They are read before the
        // separator because its picture must measure exactly that: spacing=2 and header=18 need a
        // 2 x 18 picture.
        if (!f.number("header", 0, 4000, rec.lh) || !f.number("spacing", 0, 4000, rec.lw))
            return false;
        part_ref ref;
        if (const part_entry* sep = f.image("separator", ref)) {
            rec.pf = ref.file;
            rec.pp = ref.part;
            rec.mf = sep->palette.file;
            rec.mp = sep->palette.part;
            if (sep->width != rec.lw || sep->height != rec.lh) {
                r.fail(line.error("separator", "picture '" + *line.field("separator") + "' must be spacing x header (" +
                                                   std::to_string(rec.lw) + " x " + std::to_string(rec.lh) + ")"));
                return false;
            }
        } else if (!r.ok) {
            return false;
        }
    } else if (kind == "gauge") {
        sugar({"bar", "cap"});
        part_ref bar_ref, cap_ref;
        const part_entry* bar = f.image("bar", bar_ref);
        const part_entry* cap = bar ? f.image("cap", cap_ref) : nullptr;
        if (line.field("bar") && !cap) {
            if (r.ok)
                r.fail(line.error("cap", "a gauge needs bar and cap pictures"));
            return false;
        }
        if (cap) {
            // The two pictures may sit in different archives, but the record has only one palette
            // reference, in mf and mp.
            if (bar->palette != cap->palette) {
                r.fail(line.error("cap", "bar and cap share one palette"));
                return false;
            }
            // The bar's reference goes to pf and pp, the cap's to lw and lh, and bp holds the
            // cap's width. Only the height is derived, from the bar; the width has to come from
            // the line.
            rec.pf = bar_ref.file;
            rec.pp = bar_ref.part;
            rec.lw = cap_ref.file;
            rec.lh = cap_ref.part;
            rec.mf = bar->palette.file;
            rec.mp = bar->palette.part;
            rec.bp = cap->width;
            rec.h = bar->height;
        }
    }
    // Known names are the raw record fields plus those of this kind, so a misspelt field is an
    // error instead of being ignored.
    for (const auto& [key, value] : line.fields)
        if (!known.count(key)) {
            r.fail(line.error(key, "unknown field of a " + kind));
            return false;
        }
    // Raw fields given in the line win over what the names above filled in.
    if (!f.number("tpe", 0, 65535, rec.tpe) || !f.anchor(rec.ali) || !f.number("opt", 0, 255, rec.opt))
        return false;
    // Both arrays must keep the same order and length, as they are walked by one index.
    const char* names[] = {"bf", "bp", "mf", "mp", "pf", "pp", "lw", "lh", "x", "y", "w", "h"};
    int* values[] = {&rec.bf, &rec.bp, &rec.mf, &rec.mp, &rec.pf, &rec.pp, &rec.lw, &rec.lh, &rec.x, &rec.y, &rec.w, &rec.h};
    for (std::size_t i = 0; i < 12; ++i)
        if (!f.number(names[i], 0, 65535, *values[i]))
            return false;
    if (kind == "raw" && !line.field("tpe")) {
        r.fail(line.error("tpe", "a raw element needs tpe"));
        return false;
    }

    // The toolkit's own checks: a record that fails them is skipped at run time, so the
    // compiler refuses it here.
    struct limit {
        const char* name;
        int value, max;
    };
    // Positions and sizes may pass the owner's edge by the slack. Every limit below is tested on
    // the final record, after derived and raw values have been merged.
    const int max_x = owner.width + skin_position_slack, max_y = owner.height + skin_position_slack;
    const limit limits[] = {{"tpe", rec.tpe, skin_field_limit}, {"bf", rec.bf, skin_field_limit},
                            {"bp", rec.bp, skin_field_limit},   {"mf", rec.mf, skin_field_limit},
                            {"mp", rec.mp, skin_field_limit},   {"pf", rec.pf, skin_field_limit},
                            {"pp", rec.pp, skin_field_limit},   {"lw", rec.lw, skin_size_limit},
                            {"lh", rec.lh, skin_size_limit},    {"x", rec.x, max_x},
                            {"y", rec.y, max_y},                {"w", rec.w, max_x},
                            {"h", rec.h, max_y}};
    for (const limit& l : limits)
        if (l.value > l.max) {
            r.fail(line.error(l.name, std::to_string(l.value) + " is above its limit " + std::to_string(l.max)));
            return false;
        }
    // Each value can be within its limit while the sum is not: in a container 100 wide, x=80 with
    // w=80 reaches 160 and is refused if the slack is below 60. Raw elements and containers are
    // excused from the sum, though not from the single limits.
    if (kind != "raw" && kind != "container" && (rec.x + rec.w > max_x || rec.y + rec.h > max_y)) {
        r.fail(line.error("x", "the element reaches past its container (" + std::to_string(owner.width) + " x " +
                                   std::to_string(owner.height) + ")"));
        return false;
    }
    if (kind != "raw" && (rec.w == 0 || rec.h == 0)) {
        r.fail(line.error("w", "the element has no size; give w and h"));
        return false;
    }

    // What the element's reader will fetch must be there, with the sizes it assumes.
    if (kind == "button" && !(rec.bp & BUTTON_STYLE_TEMPLATE_LOOKS) && line.field("up")) {
        // The looks were compared when they were looked up, but raw fields may since have changed
        // parts or size. Checking against the final w and h refuses, for example, w=40 on a button
        // whose pictures are 32 wide.
        for (int part : {rec.mf, rec.mp, rec.pf})
            if (!expect_part(r, line, "up", {rec.bf, part}, part_kind::image, rec.w, rec.h))
                return false;
        if (!expect_part(r, line, "pp", {rec.bf, rec.pp}, part_kind::mask, rec.w, rec.h))
            return false;
    }
    if ((kind == "vscroll" || kind == "hscroll") && line.field("first")) {
        bool vertical = kind == "vscroll";
        // The bar's thickness is w when vertical and h when horizontal, and the cap's length is
        // mf. A vertical bar with w=12 and mf=5 therefore needs caps of 12 x 5.
        int cap_w = vertical ? rec.w : rec.mf, cap_h = vertical ? rec.mf : rec.h;
        int last_w = vertical ? rec.w : rec.pf, last_h = vertical ? rec.pf : rec.h;
        // Both caps are tiled as cap_first long; a different last cap would be cut or repeated.
        if (rec.mf != rec.pf) {
            r.fail(line.error("last", "the first and last thumb caps must be equally long"));
            return false;
        }
        // The middle piece is one pixel long in the scrolling direction, so 12 x 1 for a vertical
        // bar of width 12.
        int mid_w = vertical ? rec.w : 1, mid_h = vertical ? 1 : rec.h;
        // A cap takes three consecutive parts: two images, then their mask. The middle piece takes
        // two images and has no mask. All are derived from one part number, so the neighbours must
        // exist with the right kind and size.
        if (!expect_part(r, line, "first", {rec.bf, rec.bp}, part_kind::image, cap_w, cap_h) ||
            !expect_part(r, line, "first", {rec.bf, rec.bp + 1}, part_kind::image, cap_w, cap_h) ||
            !expect_part(r, line, "first", {rec.bf, rec.bp + 2}, part_kind::mask, cap_w, cap_h) ||
            !expect_part(r, line, "last", {rec.bf, rec.mp}, part_kind::image, last_w, last_h) ||
            !expect_part(r, line, "last", {rec.bf, rec.mp + 1}, part_kind::image, last_w, last_h) ||
            !expect_part(r, line, "last", {rec.bf, rec.mp + 2}, part_kind::mask, last_w, last_h) ||
            !expect_part(r, line, "middle", {rec.bf, rec.pp}, part_kind::image, mid_w, mid_h) ||
            !expect_part(r, line, "middle", {rec.bf, rec.pp + 1}, part_kind::image, mid_w, mid_h))
            return false;
    }
    if (kind == "gauge" && line.field("bar")) {
        // The bar is a strip one pixel wide and as high as the gauge, while the cap has the width
        // in bp. Each has its mask in the part right after its image, so image part 20 needs a
        // mask in part 21.
        if (!expect_part(r, line, "bar", {rec.pf, rec.pp}, part_kind::image, 1, rec.h) ||
            !expect_part(r, line, "bar", {rec.pf, rec.pp + 1}, part_kind::mask, 1, rec.h) ||
            !expect_part(r, line, "cap", {rec.lw, rec.lh}, part_kind::image, rec.bp, rec.h) ||
            !expect_part(r, line, "cap", {rec.lw, rec.lh + 1}, part_kind::mask, rec.bp, rec.h))
            return false;
    }
    return true;
}

// Shapes use the same record layout with other meanings: bf is the combining operation, lw and lh
// are the corner radii rx and ry, and bit 0 of opt switches the shape off.
bool resolve_shape(const source_line& line, skin_record& rec, resolver& r) {
    auto type = shape_types.find(line.words[0]);
    if (type == shape_types.end()) {
        r.fail(line.error(line.words[0], "unknown shape; expected rect, ellipse or rrect"));
        return false;
    }
    rec.tpe = type->second;
    // The id is optional for a shape, and "off" in its place is taken as the flag. "rect off"
    // therefore has no id, whereas "rect top off" has both.
    if (line.words.size() >= 2 && line.words[1] != "off" && !parse_id(line, 1, rec.id4, r.model)) {
        r.ok = false;
        return false;
    }
    for (std::size_t i = 1; i < line.words.size(); ++i)
        if (line.words[i] == "off")
            rec.opt |= 1;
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
        rec.bf = found->second;
    }
    field_reader f{line, r};
    for (const auto& [key, value] : line.fields)
        if (key != "op" && key != "ali" && key != "x" && key != "y" && key != "w" && key != "h" && key != "rx" &&
            key != "ry") {
            r.fail(line.error(key, "unknown field of a region shape"));
            return false;
        }
    if (!f.anchor(rec.ali) || !f.number("x", 0, 65535, rec.x) || !f.number("y", 0, 65535, rec.y) ||
        !f.number("w", 0, 65535, rec.w) || !f.number("h", 0, 65535, rec.h) || !f.number("rx", 0, 65535, rec.lw) ||
        !f.number("ry", 0, 65535, rec.lh))
        return false;
    // A shape cannot take a size from a picture, so both values have to be on the line.
    if (rec.w == 0 || rec.h == 0) {
        r.fail(line.error("w", "a shape needs w and h"));
        return false;
    }
    return true;
}

}  // namespace

// Makes separate passes, because each needs the one before it finished for every source: names,
// then records, then nesting, then encoding. It returns nothing, so the model's error list is the
// only sign of failure. The tables keep pointers into the list of sources, which therefore must
// not grow or move during the run.
void compile_templates(std::vector<template_source>& sources, skin_model& model) {
    std::map<std::string, const template_source*> templates;
    // Collected before any line is resolved, so a container can name a template defined after its
    // own.
    for (const template_source& s : sources)
        if (!s.region)
            templates[s.name] = &s;
    resolver r{model, templates};

    for (template_source& s : sources) {
        // Emptied first, so compiling the same sources again does not double their records.
        s.records.clear();
        for (const source_line& line : s.lines) {
            skin_record rec;
            // A failed line adds no record, but the lines after it are still resolved and can
            // report their own errors.
            if (s.region ? resolve_shape(line, rec, r) : resolve_element(s, line, rec, r))
                s.records.push_back(rec);
        }
        if (!s.region && !s.preview_region.empty() && !model.regions.count(s.preview_region))
            r.fail(s.header.error("region", "no region '" + s.preview_region + "'"));
    }

    // Nesting: containers and template-look buttons build their templates one level deeper;
    // the toolkit stops at its deepest level, so a deeper or circular chain is refused.
    std::map<int, const template_source*> by_part;
    // Nesting follows part numbers rather than names, because records hold only those; this also
    // covers references written as raw fields.
    for (const template_source& s : sources)
        if (!s.region)
            by_part[s.part] = &s;
    // Counts levels from this template down to its deepest descendant. A template without nested
    // ones counts 1, and one that holds it counts 2. The chain lists the parts on the current path
    // only.
    std::function<int(const template_source*, std::vector<int>&)> depth = [&](const template_source* s,
                                                                               std::vector<int>& chain) -> int {
        // Meeting a part already on the path means a circle; returning at once ends a recursion
        // that would never stop. Callers add their levels to the 1000, so a template directly
        // inside itself yields 1001, hence the test for 1000 or more.
        for (int p : chain)
            if (p == s->part)
                return 1000;
        chain.push_back(s->part);
        int deepest = 0;
        for (const skin_record& rec : s->records) {
            std::vector<int> parts;
            if (rec.tpe == ELEMENT_TEMPLATE && rec.bf == 3)
                parts = {rec.bp};
            if (rec.tpe == ELEMENT_BUTTON && (rec.bp & BUTTON_STYLE_TEMPLATE_LOOKS) && rec.bf == 3)
                parts = {rec.mf, rec.mp, rec.pf};
            for (int p : parts)
                if (auto found = by_part.find(p); found != by_part.end())
                    deepest = std::max(deepest, depth(found->second, chain));
        }
        // Removing the part on the way back lets two siblings use the same template without being
        // taken for a circle.
        chain.pop_back();
        return 1 + deepest;
    };
    for (const template_source& s : sources) {
        if (s.region)
            continue;
        std::vector<int> chain;
        int d = depth(&s, chain);
        if (d > template_max_depth)
            r.fail(s.header.error("template", d >= 1000 ? "template '" + s.name + "' contains itself"
                                                        : "template '" + s.name + "' nests " + std::to_string(d) +
                                                              " levels; the toolkit builds at most " +
                                                              std::to_string(template_max_depth)));
    }

    for (const template_source& s : sources) {
        part_entry* entry = model.find({s.region ? 4 : 3, s.part});
        // When two sources claimed the same part, the entry belongs to the first, and the name
        // test keeps the other from overwriting its bytes. Encoding runs even after errors,
        // leaving out the records that failed.
        if (entry && entry->name == s.name)
            entry->bytes = encode_skin_template(s.width, s.height, s.title, s.records, "DUVI-SKIN");
    }
}
