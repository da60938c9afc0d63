// Icon parts and the frame table from the animated sprites.
#include "tools/skin_compiler/sprite_icons.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "ovui/icon_part.h"
#include "ovui/sprite_table.h"
#include "tools/tool_support/tool_support.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace fs = std::filesystem;

// Built on the first call and kept for the whole run, so callers may hold on to the reference.
const std::vector<sprite_form>& sprite_forms() {
    // Form numbers are the table's: the plain sprite N.gif is form 0. Unown's letters come in
    // the alphabet's order, then "!" and "?"; Castform's weathers and Deoxys's formes in the
    // order the games list them.
    static const std::vector<sprite_form> forms = [] {
        std::vector<sprite_form> f;
        // 'a' becomes form 1 and 'z' form 26, which is why the two signs go on with 27 and 28. The
        // name is also part of the file name: form 1 of 201 is read from 201-a.gif.
        for (char c = 'a'; c <= 'z'; ++c)
            f.push_back({201, c - 'a' + 1, std::string(1, c)});
        f.push_back({201, 27, "exclamation"});
        f.push_back({201, 28, "question"});
        f.push_back({351, 1, "sunny"});
        f.push_back({351, 2, "rainy"});
        f.push_back({351, 3, "snowy"});
        f.push_back({386, 1, "attack"});
        f.push_back({386, 2, "defense"});
        f.push_back({386, 3, "speed"});
        return f;
    }();
    return forms;
}

// Writes the magic, width and height in big-endian order, one byte for the number of colours,
// three bytes per colour (red, green, blue) and then the pixels. `colours` may hold at most 255
// entries to fit the count byte, and `indexes` needs width * height values.
std::string encode_indexed_icon(int width, int height, const std::vector<std::uint32_t>& colours,
                                const std::vector<std::uint8_t>& indexes) {
    std::string out(reinterpret_cast<const char*>(icon_magic), sizeof icon_magic);
    put_be32(out, static_cast<std::uint32_t>(width));
    put_be32(out, static_cast<std::uint32_t>(height));
    out += static_cast<char>(colours.size());
    for (std::uint32_t c : colours) {
        out += static_cast<char>(c >> 16 & 255);
        out += static_cast<char>(c >> 8 & 255);
        out += static_cast<char>(c & 255);
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // The toolkit takes 4 bits per pixel from a part shorter than one byte a pixel, so a
    // one-pixel icon stays at 8.
    if (colours.size() <= 16 && count >= 2) {
        // Two pixels share a byte, the first in the high half: indexes 3 and 10 give 0x3A. The
        // pairs run on across row ends, so a 3x3 icon takes five bytes, the last one padded with
        // 0.
        for (std::size_t i = 0; i < count; i += 2) {
            int high = indexes[i], low = i + 1 < count ? indexes[i + 1] : 0;
            out += static_cast<char>(high << 4 | low);
        }
    } else {
        out.append(reinterpret_cast<const char*>(indexes.data()), count);
    }
    return out;
}

// Makes one part per frame, in frame order, all with the same size and palette. The parts are
// added only at the very end, so a failure leaves `parts` empty.
bool encode_sprite_icons(const gif_sprite& sprite, std::vector<std::string>& parts, std::string& error) {
    parts.clear();
    const int w = sprite.width, h = sprite.height;
    // The drawn pixels of all frames: a screen side over the icon's limit is cut to them, the
    // same for every frame, so that the animation keeps its place.
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (w > icon_max_side || h > icon_max_side) {
        // The box starts inside out, so the first drawn pixel sets all four sides. The right and
        // bottom sides are exclusive, hence the + 1.
        int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
        for (const sprite_frame& f : sprite.frames)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (f.pixels[static_cast<std::size_t>(y) * w + x]) {
                        bx0 = std::min(bx0, x);
                        bx1 = std::max(bx1, x + 1);
                        by0 = std::min(by0, y);
                        by1 = std::max(by1, y + 1);
                    }
        // No frame draws anything: a single pixel at the corner stands in, so that the icon never
        // has a side of 0.
        if (bx1 <= bx0) {
            bx0 = by0 = 0;
            bx1 = by1 = 1;
        }
        // Each side is cut only if it is itself over the limit; a wide but low screen keeps its
        // full height.
        if (w > icon_max_side) {
            x0 = bx0;
            x1 = bx1;
        }
        if (h > icon_max_side) {
            y0 = by0;
            y1 = by1;
        }
        if (x1 - x0 > icon_max_side || y1 - y0 > icon_max_side) {
            error = "the frames draw " + std::to_string(bx1 - bx0) + "x" + std::to_string(by1 - by0) +
                    " pixels on a " + std::to_string(w) + "x" + std::to_string(h) + " screen, more than an icon's " +
                    std::to_string(icon_max_side) + "x" + std::to_string(icon_max_side);
            return false;
        }
    }
    // The palette: the colour map as it is, its transparent entry swapped with entry 0 (which
    // the toolkit never draws); without a transparent entry the map follows a free entry 0.
    std::vector<std::uint32_t> colours = sprite.colours;
    // The frames hold colours rather than indexes, so moving palette entries here needs no change
    // to their pixels.
    if (sprite.transparent >= 0 && sprite.transparent < static_cast<int>(colours.size()))
        std::swap(colours[0], colours[static_cast<std::size_t>(sprite.transparent)]);
    else
        colours.insert(colours.begin(), 0);
    std::unordered_map<std::uint32_t, int> index_of;
    // Going down from the last entry lets the lowest index win when a colour appears twice: white
    // at 2 and 7 is stored as 2. Entry 0 is left out, since a drawn pixel mapped to it would
    // vanish.
    for (std::size_t k = colours.size(); k-- > 1;)
        index_of[colours[k]] = static_cast<int>(k);
    const int cw = x1 - x0, ch = y1 - y0;
    std::vector<std::vector<std::uint8_t>> indexed;
    for (const sprite_frame& f : sprite.frames) {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(cw) * ch, 0);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                // The pixel is read at its place on the full screen, shifted by the cut and
                // stepped by the full width w, but stored by the cut width cw.
                const std::uint32_t p = f.pixels[static_cast<std::size_t>(y + y0) * w + x + x0];
                if (!p)
                    continue;
                const std::uint32_t c = p & 0xFFFFFF;
                auto found = index_of.find(c);
                if (found == index_of.end()) {
                    // A frame with its own colour map: its colours follow the first frame's.
                    if (colours.size() >= 255) {
                        error = "the frames need more than 255 palette entries";
                        return false;
                    }
                    // The new colour's index is the size before it is appended, so with 10 entries
                    // it becomes 10. Appending keeps the indexes of earlier frames valid.
                    found = index_of.emplace(c, static_cast<int>(colours.size())).first;
                    colours.push_back(c);
                }
                out[static_cast<std::size_t>(y) * cw + x] = static_cast<std::uint8_t>(found->second);
            }
        indexed.push_back(std::move(out));
    }
    // Catches a colour map that was too large from the start. The test inside the loop is reached
    // only when a frame brings a new colour.
    if (colours.size() > 255) {
        error = "a palette of " + std::to_string(colours.size()) + " entries, more than an icon's 255";
        return false;
    }
    // Encoded only now because the last frame may still have added to the palette that all of them
    // carry.
    for (const std::vector<std::uint8_t>& frame : indexed)
        parts.push_back(encode_indexed_icon(cw, ch, colours, frame));
    return true;
}

// Shrinks an icon by a whole factor until its longer side fits sprite_card_side. The result is
// empty when the part does not decode or already fits, and the caller then adds no card.
std::string card_icon(const std::string& part) {
    icon_view icon;
    if (decode_icon(reinterpret_cast<const std::uint8_t*>(part.data()), part.size(), icon) != icon_problem::none)
        return {};
    const int side = std::max(icon.width, icon.height);
    if (side <= sprite_card_side)
        return {};
    // The factor is rounded up: for a limit of 40, a side of 90 gives (90 + 39) / 40 = 3 and a
    // card side of 30. The card's sides are rounded up as well, so that a last, incomplete block
    // still gets its pixel.
    const int k = (side + sprite_card_side - 1) / sprite_card_side;
    const int cw = (icon.width + k - 1) / k, ch = (icon.height + k - 1) / k;
    std::vector<std::uint32_t> colours;
    for (int c = 0; c < icon.colors; ++c)
        colours.push_back(icon.color(c));
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(cw) * ch, 0);
    std::vector<int> votes(256);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            // Each card pixel takes the index found most often in its k by k block. Voting instead
            // of averaging means the palette can be kept unchanged.
            std::fill(votes.begin(), votes.end(), 0);
            int count = 0;
            // Blocks at the right and bottom edges may be cut short, so `count` holds the pixels
            // really seen rather than k * k.
            for (int dy = 0; dy < k && y * k + dy < icon.height; ++dy)
                for (int dx = 0; dx < k && x * k + dx < icon.width; ++dx) {
                    ++votes[static_cast<std::size_t>(icon.index((y * k + dy) * icon.width + x * k + dx))];
                    ++count;
                }
            // The search leaves out index 0, and a tie goes to the lowest index because only a
            // larger count replaces the best.
            int best = 0, best_votes = 0;
            for (int c = 1; c < 256; ++c)
                if (votes[static_cast<std::size_t>(c)] > best_votes) {
                    best = c;
                    best_votes = votes[static_cast<std::size_t>(c)];
                }
            // Transparent wins only with more than half of the block: in a block of four, two
            // empty pixels still give a colour, three do not. This keeps thin outlines from
            // breaking up.
            if (votes[0] * 2 > count)
                best = 0;
            indexes[static_cast<std::size_t>(y) * cw + x] = static_cast<std::uint8_t>(best);
        }
    return encode_indexed_icon(cw, ch, colours, indexes);
}

namespace {

// The icon parts and delays of one sprite file; false with a note naming the file.
bool read_sprite(const fs::path& path, std::vector<std::string>& parts, std::vector<int>& delays,
                 skin_model& model) {
    std::string bytes, reason, error;
    gif_sprite sprite;
    // Failures go to model.notes, not model.errors, so a bad or absent sprite does not stop the
    // build.
    if (!read_regular_file(path.string(), bytes, reason, 16u << 20)) {
        model.notes.push_back(reason);
        return false;
    }
    if (!decode_gif_sprite(bytes, sprite, error) || !encode_sprite_icons(sprite, parts, error)) {
        model.notes.push_back(path.string() + ": " + error);
        return false;
    }
    // `delays` runs parallel to `parts`, one entry per frame, and the caller reads both with the
    // same index.
    delays.clear();
    for (const sprite_frame& f : sprite.frames)
        delays.push_back(f.delay);
    return true;
}

}  // namespace

// The first frame of N.gif takes part N, and everything else (further frames, cards, forms) is
// numbered upwards from sprite_first_extra_part in the order it is met. The table ties these
// numbers together and is stored last. `used` counts plain sprites only.
void add_sprite_icons(const std::string& folder, int highest, skin_model& model, int& used) {
    used = 0;
    const fs::path root(folder);
    std::vector<sprite_animation> table;
    int next = sprite_first_extra_part;
    source_line line{root.generic_string(), 0, {}, {}};
    auto add = [&](int part, const std::string& name, const std::string& bytes) {
        part_entry entry;
        entry.kind = part_kind::icon;
        entry.file = root.generic_string();
        entry.name = name;
        // The size is read back from the header that encode_indexed_icon wrote: width at byte 4
        // and height at byte 8, after the magic.
        const byte_reader header(bytes);
        entry.width = header.s32_or(4);
        entry.height = header.s32_or(8);
        entry.bytes = bytes;
        // Assigned directly because add_part would refuse a number that already holds a drawn
        // badge, which the sprite is meant to replace.
        model.archives[7][part] = std::move(entry);
    };
    // Frames past what the archive can number are left out with a note, rather than failing.
    auto room_for = [&](std::size_t frames, const std::string& name) {
        // Asked before the first frame is added, so a sprite gets in whole or not at all. With
        // `next` at 65530, four more parts fit and five do not.
        if (next + static_cast<long long>(frames) <= 65534)
            return true;
        model.notes.push_back(name + ": no part numbers left for its frames");
        return false;
    };
    const std::vector<sprite_form>& forms = sprite_forms();
    for (int n = 1; n <= highest; ++n) {
        std::vector<std::string> parts;
        std::vector<int> delays;
        const std::string plain = std::to_string(n) + ".gif";
        if (read_sprite(root / plain, parts, delays, model) && room_for(parts.size() - 1, plain)) {
            sprite_animation entry{n, 0, "", {}};
            for (std::size_t f = 0; f < parts.size(); ++f) {
                // Three frames of 25.gif become part 25 and the next two free numbers. That is why
                // only parts.size() - 1 numbers were asked for above.
                const int part = f == 0 ? n : next++;
                add(part, plain + " frame " + std::to_string(f + 1), parts[f]);
                entry.frames.push_back({part, delays[f]});
            }
            table.push_back(std::move(entry));
            ++used;
            // The evolution view's place is smaller than most sprites: a card still for those.
            const std::string card = card_icon(parts[0]);
            if (!card.empty() && room_for(1, plain)) {
                add(next, plain + " card", card);
                // add() used the same `next`, so it may move on only here. A still picture has a
                // single frame, with delay 0.
                table.push_back({n, sprite_card_form, "card", {{next++, 0}}});
            }
        }
        // The forms are tried even when the plain sprite was refused. They have no part number of
        // their own, so all their frames need free ones.
        for (const sprite_form& form : forms) {
            if (form.species != n)
                continue;
            const std::string file = std::to_string(n) + "-" + form.name + ".gif";
            if (!read_sprite(root / file, parts, delays, model) || !room_for(parts.size(), file))
                continue;
            sprite_animation entry{n, form.form, form.name, {}};
            for (std::size_t f = 0; f < parts.size(); ++f) {
                add(next, file + " frame " + std::to_string(f + 1), parts[f]);
                // Again `next` moves on only after both the part and its table entry have used it.
                entry.frames.push_back({next++, delays[f]});
            }
            table.push_back(std::move(entry));
        }
    }
    // Without one usable sprite, archive 7 stays as it was and gets no frame table.
    if (table.empty())
        return;
    part_entry entry;
    entry.kind = part_kind::frame_table;
    entry.file = root.generic_string();
    entry.name = "frame table";
    entry.bytes = encode_sprite_table(table);
    // Stored under a fixed number, once every frame has its final part number.
    model.archives[7][sprite_table_part] = std::move(entry);
}
