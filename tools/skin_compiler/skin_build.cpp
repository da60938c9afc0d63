// Skin build orchestration.
#include "tools/skin_compiler/skin_build.h"

#include "tools/pck/pck_writer.h"
#include "tools/skin_compiler/icon_maker.h"
#include "tools/skin_compiler/palette_builder.h"
#include "tools/skin_compiler/picture_script.h"
#include "tools/skin_compiler/png_io.h"
#include "tools/skin_compiler/preview.h"
#include "tools/skin_compiler/sprite_icons.h"
#include "tools/skin_compiler/template_source.h"
#include "tools/skin_compiler/text_renderer.h"
#include "tools/tool_support/tool_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The text of a regular source file; false with the reason (a folder, a pipe, a file that
// cannot be read) otherwise.
bool slurp(const fs::path& path, std::string& text, std::string& reason) {
    // On failure `text` is not to be used. The caller puts `reason` into a source_error that
    // carries the file name in its own field.
    if (read_regular_file(path.string(), text, reason))
        return true;
    // The reason starts with the path; the error line names the file already.
    std::size_t colon = reason.rfind(": ");
    // "base/a.pic: is a folder" becomes "is a folder". The search runs from the end, so a path
    // that itself holds ": " is still cut off whole. A reason without the separator stays as it
    // is.
    reason = colon == std::string::npos ? reason : reason.substr(colon + 2);
    return false;
}

// Collects the regular files under `root`, at any depth, whose extension equals `extension`. A
// failed walk simply ends the list, because the error is dropped here. read_all therefore runs
// check_source_folder over the same tree first.
std::vector<fs::path> sources_with(const fs::path& root, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind_error;
        // A separate error code keeps one entry whose type cannot be read from ending the whole
        // walk, which the loop condition would do if `error` were set.
        if (it->is_regular_file(kind_error) && it->path().extension() == extension)
            out.push_back(it->path());
    }
    // Shared colours first, then in path order, so that a script may use what an earlier one drew.
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        // When exactly one of the two is a colours.pic it goes first, so z/colours.pic comes
        // before a/base.pic. Two of them, or none, fall back to path order, which keeps the
        // comparison a strict ordering as std::sort requires.
        bool ca = a.filename() == "colours.pic", cb = b.filename() == "colours.pic";
        return ca != cb ? ca : a < b;
    });
    // The sort also makes builds repeatable, since directory iteration has no specified order.
    return out;
}

// Names a source relative to the parent of the skin folder, so that messages start with the
// folder's own name: for root skins/base, the file skins/base/win/a.tpl becomes "base/win/a.tpl".
// When no relative path can be formed, the path is used as given. Forward slashes are used on
// every platform.
std::string relative_name(const fs::path& path, const fs::path& root) {
    std::error_code error;
    fs::path name = fs::relative(path, root.parent_path(), error);
    return (error || name.empty() ? path : name).generic_string();
}

// False with an error when the source folder cannot be listed: an unreadable folder would
// otherwise look like a skin without sources.
bool check_source_folder(const skin_build_options& options, skin_model& model) {
    std::error_code error;
    if (!fs::is_directory(options.source_dir, error)) {
        // A path that exists but is an ordinary file gives no system error, hence the fallback
        // text.
        model.errors.push_back({options.source_dir, 0, "", error ? error.message() : "is not a folder"});
        return false;
    }
    // The loop body is empty on purpose: walking the whole tree brings out an error in any
    // subfolder, which sources_with would swallow later.
    fs::recursive_directory_iterator it(options.source_dir, error);
    for (fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    }
    if (error) {
        model.errors.push_back({options.source_dir, 0, "", "cannot be read: " + error.message()});
        return false;
    }
    return true;
}

// What a build needs besides the model. read_all fills it, write_previews draws with the same
// fonts and goes through the same templates, and run_skin_build reports the sprite count.
struct build_state {
    text_renderer fonts;
    std::vector<template_source> templates;
    int sprites_used = 0;
};

// Fills the model in a fixed order: fonts, picture scripts, templates and regions, icons, then
// encoding, and the manifest check last. Only a source folder that cannot be listed ends it early.
// Later failures are added to model.errors and reading goes on, so that one run can report many
// mistakes.
bool read_all(const skin_build_options& options, skin_model& model, build_state& state) {
    fs::path root = options.source_dir;
    if (!check_source_folder(options, model))
        return false;
    // The fonts come before the picture scripts, which are handed the renderer to draw their text.
    for (const auto& [style, path] : options.fonts)
        if (!state.fonts.load(style, path))
            model.errors.push_back({path, 0, "", "cannot load the " + style + " font"});
    // Hands the text of a source to `read`, or notes that the source cannot be read.
    auto with_text = [&model](const fs::path& path, const std::string& name, auto read) {
        std::string text, reason;
        if (!slurp(path, text, reason))
            model.errors.push_back({name, 0, "", "cannot read the file: " + reason});
        else
            read(name, text);
    };
    for (const fs::path& path : sources_with(root, ".pic"))
        with_text(path, relative_name(path, root), [&](const std::string& name, const std::string& text) {
            read_picture_script(name, text, model, state.fonts, root.string());
        });
    // Window templates and region templates go through the same reader into one list, windows
    // first. They are told apart later by their `region` flag, and compiled only after the whole
    // list has been read.
    std::vector<fs::path> layouts = sources_with(root, ".tpl");
    std::vector<fs::path> regions = sources_with(root, ".rgn");
    layouts.insert(layouts.end(), regions.begin(), regions.end());
    for (const fs::path& path : layouts)
        with_text(path, relative_name(path, root), [&](const std::string& name, const std::string& text) {
            read_template_source(name, text, model, state.templates);
        });
    // Both fact files are optional and feed the same list, the species file before the Dex file.
    std::vector<species_facts> species;
    if (!options.species_file.empty())
        with_text(options.species_file, fs::path(options.species_file).filename().string(),
                  [&](const std::string& name, const std::string& text) { read_species(name, text, species, model); });
    if (!options.dex_file.empty())
        with_text(options.dex_file, fs::path(options.dex_file).filename().string(),
                  [&](const std::string& name, const std::string& text) { read_dex_species(name, text, species, model); });
    // Icons are wanted up to icon_count or the highest number among the facts, whichever is
    // larger: with icon_count 386 and a fact numbered 400, `highest` is 400.
    int highest = options.icon_count;
    for (const species_facts& f : species)
        highest = std::max(highest, f.number);
    add_icons(species, highest, model, state.fonts, "icons");
    // Must follow add_icons: add_sprite_icons overwrites the entries under the numbers it uses,
    // and a Pokémon without a usable sprite keeps what add_icons gave it. A missing sprite folder
    // is an error, while a single unusable sprite is only a note.
    if (!options.sprite_dir.empty()) {
        std::error_code error;
        if (!fs::is_directory(options.sprite_dir, error))
            model.errors.push_back({options.sprite_dir, 0, "", "is not a folder of sprites"});
        else
            add_sprite_icons(options.sprite_dir, highest, model, state.sprites_used);
    }

    // Encoding waits until every source has been read, because what it works on is spread over
    // several files.
    encode_pictures(model);
    compile_templates(state.templates, model);

    // Checked last, since it compares the kinds and sizes of parts that all the steps above may
    // have added. A manifest that cannot be read is an error as well, so a skin folder has to have
    // one.
    fs::path manifest = root / "manifest.txt";
    std::string text, reason;
    if (!slurp(manifest, text, reason))
        model.errors.push_back({relative_name(manifest, root), 0, "", "cannot read the manifest: " + reason});
    else
        check_manifest(relative_name(manifest, root), text, model);
    // Counts every error gathered on the way, not just those of the manifest.
    return model.errors.empty();
}

// Draws from the finished model, so it needs a read_all that succeeded. The first picture that
// cannot be written ends it with false and a message in `log`.
bool write_previews(const skin_build_options& options, const skin_model& model, build_state& state,
                    std::string& log) {
    std::error_code ignored;
    // The result is ignored because a folder that could not be made shows up as a failed write_png
    // just below.
    fs::create_directories(options.png_dir, ignored);
    std::string error;
    auto save = [&](const std::string& name, const canvas& c) {
        // An empty canvas means there is nothing to show; it is skipped and counts as success.
        if (c.width() == 0)
            return true;
        if (!write_png((fs::path(options.png_dir) / name).string(), c, error)) {
            log += "skin_compiler: " + error + "\n";
            return false;
        }
        return true;
    };
    for (int file = 1; file < static_cast<int>(model.archives.size()); ++file)
        for (const auto& [part, entry] : model.archives[file]) {
            // The first eight characters drop the extension of the archive's name, so part 3 of
            // ovuiwpal.pck with the name "frame" gets the stem "ovuiwpal-3-frame".
            std::string stem = std::string(ui_file_name(file)).substr(0, 8) + "-" + std::to_string(part) + "-" + entry.name;
            // A slash in a part name would otherwise be taken as a subfolder of png_dir.
            std::replace(stem.begin(), stem.end(), '/', '_');
            if (entry.kind == part_kind::image && !save(stem + ".png", render_image(model, {file, part})))
                return false;
        }
    // The evolution view shows its one picture through one of eight masks.
    for (const auto& [part, entry] : model.archives[8])
        if (entry.kind == part_kind::mask &&
            !save("ovuievbg-0-scheme" + std::to_string(part) + ".png", render_image_with_mask(model, {8, 0}, {8, part})))
            return false;
    for (const template_source& t : state.templates) {
        // A region template is no picture of its own; it serves as the outline of a window
        // template that names it in preview_region.
        if (t.region)
            continue;
        // -1 asks for the window without an outline. at() throws on a name that model.regions
        // lacks, so the name has to be registered by the time previews are drawn.
        int region = t.preview_region.empty() ? -1 : model.regions.at(t.preview_region);
        if (!save("template-" + std::to_string(t.part) + "-" + t.name + ".png", render_template(model, t.part, region, &state.fonts)))
            return false;
    }
    // The icons of parts 0 to 399 (each Pokémon's first picture) on one sheet, 20 to a row.
    std::vector<const part_entry*> icons;
    // The cells share one size: icon_size, or the longest side of the icons on the sheet if that
    // is larger.
    int cell = icon_size;
    for (const auto& [part, entry] : model.archives[7])
        if (part < sprite_first_extra_part - 1 && entry.kind == part_kind::icon) {
            // Pointers are enough, as the model is const here and the map's entries do not move.
            icons.push_back(&entry);
            cell = std::max({cell, entry.width, entry.height});
        }
    if (!icons.empty()) {
        int count = static_cast<int>(icons.size()), columns = 20;
        // Each cell has one pixel of margin on every side, hence cell + 2. The row count is
        // rounded up: 387 icons give (387 + 19) / 20 = 20 rows.
        canvas sheet(columns * (cell + 2), ((count + columns - 1) / columns) * (cell + 2));
        sheet.clear({246, 244, 226, 255});
        int i = 0;
        for (const part_entry* entry : icons) {
            canvas icon = render_icon(entry->bytes);
            // The icon is centred in its cell. With a cell of 64, the icon at i = 21 lies in
            // column 1, row 1; if it is 40 wide its left edge is 1 * 66 + 1 + 12 = 79. The
            // position counts the icons found, not their part numbers, so a gap in the numbers
            // leaves no hole.
            sheet.draw(icon, (i % columns) * (cell + 2) + 1 + (cell - icon.width()) / 2,
                       (i / columns) * (cell + 2) + 1 + (cell - icon.height()) / 2);
            ++i;
        }
        if (!save("icons.png", sheet))
            return false;
    }
    return true;
}

}  // namespace

// Reads and checks without writing anything. The fonts and parsed templates are dropped on return;
// only the model stays with the caller.
bool read_skin(const skin_build_options& options, skin_model& model) {
    build_state state;
    return read_all(options, model, state);
}

void check_manifest(const std::string& name, const std::string& text, skin_model& model) {
    std::vector<source_line> lines;
    // A source that cannot be split is not checked at all. After that, each bad line adds its
    // error and the loop moves on to the next.
    if (auto error = split_source(name, text, lines)) {
        model.errors.push_back(*error);
        return;
    }
    // These are the words a manifest uses, which differ in part from part_kind_name ("template"
    // against "window template"). A frame table has no word here, so a manifest cannot ask for
    // one.
    static const std::map<std::string, part_kind> kinds = {
        {"picture", part_kind::image},           {"mask", part_kind::mask},
        {"palette", part_kind::palette},         {"template", part_kind::window_template},
        {"region", part_kind::region_template},  {"icon", part_kind::icon}};
    for (const source_line& line : lines) {
        if (line.words.size() < 3) {
            model.errors.push_back(line.error("", "needs an archive, a part (or first-last) and a kind"));
            continue;
        }
        int file = ui_archive_number(line.words[0]);
        if (file == 0) {
            model.errors.push_back(line.error("archive", "'" + line.words[0] + "' is not a skin archive"));
            continue;
        }
        long long first = 0, last = 0;
        std::string range = line.words[1];
        std::size_t dash = range.find('-');
        // Without a dash, substr(0, npos) is the whole word, so "12" is parsed twice and gives 12
        // to 12. "3-7" gives 3 and 7. The second call uses `first` as its lower limit, which
        // refuses "7-3", and so it has to run after the first. The upper limit is the one add_part
        // keeps.
        if (!parse_int(range.substr(0, dash), 0, 65534, first) ||
            !parse_int(dash == std::string::npos ? range : range.substr(dash + 1), first, 65534, last)) {
            model.errors.push_back(line.error("part", "'" + range + "' is not a part or a range first-last"));
            continue;
        }
        auto kind = kinds.find(line.words[2]);
        if (kind == kinds.end()) {
            model.errors.push_back(line.error("kind", "'" + line.words[2] + "' is none of picture, mask, palette, template, region, icon"));
            continue;
        }
        // -1 stands for no size to compare. Both numbers have to parse before either is kept, so
        // "64x48" sets 64 and 48 together.
        int w = -1, h = -1;
        if (line.words.size() > 3 && line.words[3].find('x') != std::string::npos) {
            std::string size = line.words[3];
            std::size_t x = size.find('x');
            long long lw = 0, lh = 0;
            if (parse_int(size.substr(0, x), 0, 4000, lw) && parse_int(size.substr(x + 1), 0, 4000, lh)) {
                w = static_cast<int>(lw);
                h = static_cast<int>(lh);
            }
        }
        // Skipped only here, so that a line about the font archive still has its part range and
        // kind checked.
        if (file == ui_font_file)
            continue;  // the font archive is built by the font compiler
        // Every part of the range is looked up by itself and yields at most one error: missing,
        // else the wrong kind, else the wrong size. The size comes last because it means little
        // for a part of another kind.
        for (long long part = first; part <= last; ++part) {
            const part_entry* entry = model.find({file, static_cast<int>(part)});
            std::string what = line.words[0] + " part " + std::to_string(part);
            if (!entry)
                model.errors.push_back(line.error("part", what + " is read by the program but no source defines it"));
            else if (entry->kind != kind->second)
                model.errors.push_back(line.error("kind", what + " is a " + part_kind_name(entry->kind) + " (" +
                                                              entry->where() + "), not a " + line.words[2]));
            else if (w >= 0 && (entry->width != w || entry->height != h))
                model.errors.push_back(line.error("size", what + " is " + std::to_string(entry->width) + "x" +
                                                              std::to_string(entry->height) + " (" + entry->where() +
                                                              "), not " + line.words[3]));
        }
    }
}

// Reads everything, then builds the archives in memory, then writes them, followed by the optional
// part list and the previews. Returns 0, or 1 at the first stage that fails.
int run_skin_build(const skin_build_options& options, std::string& log) {
    skin_model model;
    build_state state;
    const bool read = read_all(options, model, state);
    // Notes are logged whether or not the read succeeded, as they may explain what the errors
    // below are about.
    for (const std::string& note : model.notes)
        log += "skin_compiler: " + note + "\n";
    // The second figure is the size of archive 7 as a whole, so it covers extra frames, cards and
    // the frame table too.
    if (!options.sprite_dir.empty() && model.errors.empty())
        log += "skin_compiler: icons: " + std::to_string(state.sprites_used) + " Pokémon from the sprites, " +
               std::to_string(model.archives[7].size()) + " icon archive parts\n";
    if (!read) {
        for (const source_error& e : model.errors)
            log += e.text() + "\n";
        log += "skin_compiler: " + std::to_string(model.errors.size()) + " error(s); no archive was written\n";
        return 1;
    }
    // Archives are built completely, each once, before the first is written, and each is
    // written through a temporary file, so a refused source never leaves a half-written skin.
    std::vector<std::pair<std::string, std::string>> archives;
    for (int file = 1; file < static_cast<int>(model.archives.size()); ++file) {
        const auto& parts = model.archives[file];
        if (file == ui_font_file || parts.empty())
            continue;
        // The archive is built from a list in which the position is the part number. Parts 0 and 3
        // alone give four entries, with 1 and 2 as empty strings. The map is ordered, so its last
        // key is the highest number; the test for an empty archive above is what makes rbegin()
        // valid.
        std::vector<std::string> contents(static_cast<std::size_t>(parts.rbegin()->first) + 1);
        for (const auto& [part, entry] : parts)
            contents[static_cast<std::size_t>(part)] = entry.bytes;
        std::string archive, error;
        // Leaves before anything is written, as the write loop only starts once every archive has
        // been built.
        if (!pck_build_archive(contents, archive, error)) {
            log += "skin_compiler: " + std::string(ui_file_name(file)) + ": " + error + "\n";
            return 1;
        }
        archives.emplace_back((fs::path(options.out_dir) / ui_file_name(file)).string(), std::move(archive));
    }
    std::error_code ignored;
    fs::create_directories(options.out_dir, ignored);
    for (const auto& [path, archive] : archives) {
        std::string error;
        if (!pck_write_file(path, archive, error)) {
            log += "skin_compiler: " + error + "\n";
            return 1;
        }
    }
    // One line per part: archive, number, kind, size, byte count, name and source. The kind may be
    // two words here, as in "region template", so the list is not in the form check_manifest
    // reads.
    if (!options.manifest_out.empty()) {
        std::ostringstream out;
        out << "# Every part of the skin archives and the source it comes from.\n";
        for (int file = 1; file < static_cast<int>(model.archives.size()); ++file)
            for (const auto& [part, entry] : model.archives[file])
                out << ui_file_name(file) << ' ' << part << ' ' << part_kind_name(entry.kind) << ' ' << entry.width
                    << 'x' << entry.height << ' ' << entry.bytes.size() << ' ' << entry.name << ' ' << entry.where() << '\n';
        // A bare file name has an empty parent path, for which there is no folder to make; the
        // error is ignored so that this case goes through.
        fs::create_directories(fs::path(options.manifest_out).parent_path(), ignored);
        std::string error;
        if (!pck_write_file(options.manifest_out, out.str(), error)) {
            log += "skin_compiler: " + error + "\n";
            return 1;
        }
    }
    // The archives are already in place at this point. A preview that fails still turns the status
    // into 1.
    if (!options.png_dir.empty() && !write_previews(options, model, state, log))
        return 1;
    return 0;
}
