// Palette computation and picture encoding.
#include "tools/skin_compiler/palette_builder.h"

#include "duvi/palette.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace {

// Reduces pictures to one byte per pixel and computes the palettes they need. Colours are counted
// as packed 0xRRGGBB values, and a palette keeps them exactly up to 256 or has median cut merge
// them beyond that. encode_pictures drives the work over the model's archives: it first builds the
// palette parts from their member pictures, then encodes masks and images, since an image can
// refer to a palette that comes after it. Problems with an image are added to the model's errors
// and the remaining parts are still processed.
std::uint32_t pack(rgba c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

// A squared distance that weights green most and blue least. Its maximum, 9 * 255 * 255 = 585225,
// fits easily into an int.
int distance(std::uint32_t a, std::uint32_t b) {
    int dr = static_cast<int>(a >> 16 & 255) - static_cast<int>(b >> 16 & 255);
    int dg = static_cast<int>(a >> 8 & 255) - static_cast<int>(b >> 8 & 255);
    int db = static_cast<int>(a & 255) - static_cast<int>(b & 255);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

struct colour_count {
    std::uint32_t colour;
    std::uint64_t count;
};

// Median cut: split the box with the widest channel range at its weighted median.
palette_table median_cut(std::vector<colour_count> colours) {
    struct box {
        std::size_t begin, end;
    };
    // Each box is a range of positions in colours. Splitting sorts within one range, so the other
    // boxes stay valid.
    std::vector<box> boxes = {{0, colours.size()}};
    auto channel = [](std::uint32_t c, int k) { return static_cast<int>(c >> (16 - 8 * k) & 255); };
    // Returns the widest spread among the three channels of a box and stores that channel in
    // widest; on a tie the earlier channel wins, in the order red, green, blue.
    auto range = [&](const box& b, int& widest) {
        int best = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(colours[i].colour, k));
                hi = std::max(hi, channel(colours[i].colour, k));
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = k;
            }
        }
        return best;
    };
    while (boxes.size() < 256) {
        std::size_t pick = boxes.size();
        int pick_range = 0, pick_channel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A box with a single colour cannot be split further.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int k = 0, r = range(boxes[i], k);
            if (r > pick_range) {
                pick_range = r;
                pick = i;
                pick_channel = k;
            }
        }
        // No box was chosen, so nothing is left to divide and the palette stays below 256 boxes.
        if (pick == boxes.size())
            break;
        box b = boxes[pick];
        std::sort(colours.begin() + static_cast<long>(b.begin), colours.begin() + static_cast<long>(b.end),
                  [&](const colour_count& x, const colour_count& y) {
                      return channel(x.colour, pick_channel) < channel(y.colour, pick_channel);
                  });
        std::uint64_t total = 0, half = 0;
        for (std::size_t i = b.begin; i < b.end; ++i)
            total += colours[i].count;
        // The split stays between begin + 1 and end - 1, so neither half is empty and the averages
        // below do not divide by zero. Counts of 5, 1 and 1 split after the first colour, because
        // 5 * 2 already reaches the total of 7; counts of 1, 1 and 6 split before the last.
        std::size_t split = b.begin + 1;
        for (std::size_t i = b.begin; i < b.end - 1; ++i) {
            half += colours[i].count;
            split = i + 1;
            if (half * 2 >= total)
                break;
        }
        boxes[pick] = {b.begin, split};
        boxes.push_back({split, b.end});
    }
    palette_table out{};
    // Each box becomes the average of its colours weighted by pixel count, so a frequent colour
    // pulls the entry towards itself.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        double sum[3] = {0, 0, 0};
        double weight = 0;
        for (std::size_t j = boxes[i].begin; j < boxes[i].end; ++j) {
            for (int k = 0; k < 3; ++k)
                sum[k] += channel(colours[j].colour, k) * static_cast<double>(colours[j].count);
            weight += static_cast<double>(colours[j].count);
        }
        std::uint32_t c = 0;
        for (int k = 0; k < 3; ++k)
            c = c << 8 | static_cast<std::uint32_t>(std::lround(sum[k] / weight));
        out[i] = c;
    }
    return out;
}

}  // namespace

palette_table builtin_ramp(int n) { return make_builtin_ramp(n).entries; }

palette_table build_palette(const std::vector<const canvas*>& pictures) {
    std::unordered_map<std::uint32_t, std::uint64_t> counts;
    for (const canvas* c : pictures)
        for (int y = 0; y < c->height(); ++y)
            for (int x = 0; x < c->width(); ++x) {
                rgba p = c->pixel(x, y);
                // Fully transparent pixels take no palette entry, as encode_image gives them index
                // 0 without a search. Partly transparent ones count by their colour alone.
                if (p.a > 0)
                    ++counts[pack(p)];
            }
    std::vector<colour_count> colours;
    for (auto [colour, count] : counts)
        colours.push_back({colour, count});
    // The hash map has no defined order; sorting makes equal pictures give the same palette.
    std::sort(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.colour < b.colour; });
    palette_table out{};
    // Up to 256 colours are stored without loss, and the unused entries stay zero.
    if (colours.size() <= 256) {
        for (std::size_t i = 0; i < colours.size(); ++i)
            out[i] = colours[i].colour;
        return out;
    }
    return median_cut(std::move(colours));
}

std::string encode_palette(const palette_table& palette) {
    std::string out;
    for (std::uint32_t c : palette) {
        out += static_cast<char>(c >> 16 & 255);
        out += static_cast<char>(c >> 8 & 255);
        out += static_cast<char>(c & 255);
    }
    return out;
}

std::string encode_image(const picture& pic, const palette_table* palette) {
    const canvas& c = pic.pixels;
    std::string out(static_cast<std::size_t>(c.width()) * c.height(), '\0');
    // Remembers the result for each colour, so the search through 256 entries runs once per
    // distinct colour instead of once per pixel.
    std::unordered_map<std::uint32_t, unsigned char> nearest;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            rgba p = c.pixel(x, y);
            unsigned char index = 0;
            if (pic.ramp) {
                // A ramp picture needs no palette search: its index is the pixel's brightness. The
                // weights add up to 1, which keeps it within 0..255; (200, 100, 50) gives 124.
                index = static_cast<unsigned char>(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
            } else if (palette && p.a > 0) {
                std::uint32_t key = pack(p);
                auto found = nearest.find(key);
                if (found == nearest.end()) {
                    int best = 0, best_distance = 1 << 30;
                    for (int i = 0; i < 256; ++i) {
                        int d = distance(key, (*palette)[static_cast<std::size_t>(i)]);
                        // The strict comparison keeps the lowest index among equally near entries,
                        // so a colour stored exactly maps to its first occurrence.
                        if (d < best_distance) {
                            best_distance = d;
                            best = i;
                        }
                    }
                    found = nearest.emplace(key, static_cast<unsigned char>(best)).first;
                }
                index = found->second;
            }
            out[static_cast<std::size_t>(y) * c.width() + x] = static_cast<char>(index);
        }
    return out;
}

// Stores the alpha channel as one byte per pixel, row by row, the same layout as encode_image, so
// mask and picture bytes line up.
std::string encode_mask(const canvas& pixels) {
    std::string out(static_cast<std::size_t>(pixels.width()) * pixels.height(), '\0');
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            out[static_cast<std::size_t>(y) * pixels.width() + x] = static_cast<char>(pixels.pixel(x, y).a);
    return out;
}

void encode_pictures(skin_model& model) {
    std::map<part_ref, palette_table> palettes;
    // Archives are counted from 1 because a file number of 0 in a reference means that there is
    // none.
    for (int file = 1; file < static_cast<int>(model.archives.size()); ++file)
        for (auto& [part, entry] : model.archives[file]) {
            if (entry.kind != part_kind::palette)
                continue;
            std::vector<const canvas*> members;
            for (const std::string& name : entry.members)
                members.push_back(&model.pictures.at(name).pixels);
            palette_table table = build_palette(members);
            // The table is kept under its archive and part number, which is how images look it up
            // in the second pass.
            palettes[{file, part}] = table;
            entry.bytes = encode_palette(table);
        }
    for (int file = 1; file < static_cast<int>(model.archives.size()); ++file)
        for (auto& numbered : model.archives[file]) {
            part_entry& entry = numbered.second;
            if (entry.kind == part_kind::mask) {
                entry.bytes = encode_mask(model.pictures.at(entry.name).pixels);
                continue;
            }
            if (entry.kind != part_kind::image)
                continue;
            const picture& pic = model.pictures.at(entry.name);
            auto fail = [&](const std::string& message) {
                // The error carries the entry's own file and line, so it points to where the image
                // was declared. Each caller then skips the image, leaving its bytes unset.
                model.errors.push_back({entry.file, entry.line, "image", message});
            };
            const palette_table* palette = nullptr;
            if (entry.palette.file != 0) {
                auto found = palettes.find(entry.palette);
                if (found == palettes.end()) {
                    fail("palette " + std::to_string(entry.palette.file) + ":" + std::to_string(entry.palette.part) +
                         " is not a palette part");
                    continue;
                }
                palette = &found->second;
            }
            if (entry.mask.file != 0) {
                // Only the mask's kind and size are needed here, so it does not matter whether its
                // bytes have been encoded yet.
                const part_entry* mask = model.find(entry.mask);
                if (!mask || mask->kind != part_kind::mask) {
                    fail("mask " + std::to_string(entry.mask.file) + ":" + std::to_string(entry.mask.part) +
                         " is not a mask part");
                    continue;
                }
                // The mask has one byte for each pixel of the picture, so the two sizes must agree
                // exactly.
                if (mask->width != entry.width || mask->height != entry.height) {
                    fail("mask '" + mask->name + "' is not the size of picture '" + entry.name + "'");
                    continue;
                }
            } else {
                // Without a mask every pixel is drawn: a transparent pixel would show as a
                // stray colour, so it is refused here rather than seen on screen.
                bool transparent = false;
                for (int y = 0; y < pic.pixels.height() && !transparent; ++y)
                    for (int x = 0; x < pic.pixels.width(); ++x)
                        if (pic.pixels.pixel(x, y).a < 255) {
                            transparent = true;
                            break;
                        }
                if (transparent) {
                    fail("picture '" + entry.name + "' has transparent pixels but no mask");
                    continue;
                }
            }
            entry.bytes = encode_image(pic, palette);
        }
}
