// Built-in ramps, palette parts and the palette cache.
#include "duvi/palette.h"

#include "base/byte_reader.h"
#include "duvi/ui_data.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Palettes come either from a hue, saturation and gamma computation or from raw RGB bytes, and
// both ways fill 256 pixels and set `loaded`. palette_get is the cached way in: it checks the
// numbers, looks in the slot for (file, part), and on a miss runs load_palette and stores the
// result. A request that yields nothing gets the shared fallback, which goes through the same byte
// reader as real parts.
struct ramp_values {
    int hue, saturation, gamma;
};
constexpr ramp_values ramps[builtin_ramp_count] = {
    {0, 0, 128},    {220, 255, 128}, {60, 155, 128}, {0, 255, 128},   {240, 255, 128}, {120, 255, 128},
    {30, 255, 128}, {180, 255, 128}, {0, 0, 128},    {180, 100, 128}, {0, 255, 128},   {240, 255, 128},
    {55, 150, 128}, {200, 255, 150}, {0, 255, 128},  {0, 0, 225},
};

// The caller passes the hue shifted by a third either way, so for hues of 0 to 360 degrees one
// wrap brings `c` back into 0 to 1.
double hue_channel(double p, double q, double c) {
    if (c < 0)
        c += 1;
    if (c > 1)
        c -= 1;
    if (c < 1.0 / 6)
        return p + (q - p) * 6 * c;
    if (c < 1.0 / 2)
        return q;
    if (c < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - c) * 6;
    return p;
}

// One cached palette per (file, part), file 0 (the built-in ramps) to the last UI file; held
// by pointer so that entries never move.
using palette_slots = std::vector<std::unique_ptr<palette>>;
using palette_cache = std::array<palette_slots, ui_file_last + 1>;
palette_cache& cache() {
    static palette_cache slots;
    return slots;
}

// The fallback text: ten blocks of the plain sentence, the damaged one and the plain one,
// then the plain sentence three times (769 bytes).
std::string bad_palette_text() {
    const std::string plain = "This is a bad palette. ";
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and "ad" would become part of it.
    const std::string damaged = std::string("This i") + "\xFF\xFF" + " a " + "\xFF" + "ad palette. ";
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += plain + damaged + plain;
    text += plain + plain + plain;
    return text;
}

}  // namespace

palette make_ramp(int hue, int saturation, int gamma) {
    palette p;
    // Gamma 128 gives tan(pi/4), about 1, a straight ramp; 225 gives about 0.19, which lifts entry
    // 1 to a lightness of about 88.
    double t = std::tan((256.0 - gamma) / 256.0 * 1.57079632675);
    double h = hue / 360.0, s = saturation / 255.0;
    for (int i = 0; i < 256; ++i) {
        int lightness = static_cast<int>(std::pow(i / 256.0, t) * 256.0);
        double l = lightness / 255.0;
        double r = l, g = l, b = l;
        if (s != 0) {
            // With hue 120, saturation 255 and i = 128, l is 128/255, q is 1 and pp about 0.004:
            // green gets q, red and blue get pp.
            double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
            double pp = 2 * l - q;
            r = hue_channel(pp, q, h + 1.0 / 3);
            g = hue_channel(pp, q, h);
            b = hue_channel(pp, q, h - 1.0 / 3);
        }
        auto channel = [](double v) { return static_cast<std::uint32_t>(static_cast<int>(v * 255) & 0xFF); };
        p.entries[static_cast<std::size_t>(i)] = channel(r) << 16 | channel(g) << 8 | channel(b);
    }
    p.loaded = true;
    return p;
}

// A part of any length counts as loaded. With four bytes, entry 1 takes its red from byte 3 and
// its green and blue from the defaults.
palette read_palette_part(const std::string& bytes) {
    palette p;
    // A short part leaves the missing channels at their defaults, red 255, green 122, blue 9.
    const byte_reader r(bytes);
    for (std::size_t i = 0; i < 256; ++i)
        p.entries[i] = std::uint32_t{r.u8_or(3 * i, 255)} << 16 | std::uint32_t{r.u8_or(3 * i + 1, 122)} << 8 |
                       r.u8_or(3 * i + 2, 9);
    p.loaded = true;
    return p;
}

palette make_builtin_ramp(int part) {
    if (part < 0 || part >= builtin_ramp_count)
        return {};
    const ramp_values& r = ramps[part];
    return make_ramp(r.hue, r.saturation, r.gamma);
}

palette load_palette(int file, int part) {
    if (file == 0)
        return make_builtin_ramp(part);
    const std::string* bytes = ui_data_part(file, part);
    if (!bytes)
        return {};
    return read_palette_part(*bytes);
}

const std::uint32_t* bad_palette() {
    static const palette bad = read_palette_part(bad_palette_text());
    return bad.entries.data();
}

const std::uint32_t* palette_get(int file, int part) {
    // Both numbers must be checked before the casts below, which would turn a negative one into a
    // huge index.
    if (file < 0 || file > ui_file_last || part < 0)
        return bad_palette();
    palette_slots& slots = cache()[static_cast<std::size_t>(file)];
    if (static_cast<std::size_t>(part) < slots.size() && slots[static_cast<std::size_t>(part)])
        return slots[static_cast<std::size_t>(part)]->entries.data();
    palette p = load_palette(file, part);
    if (!p.loaded)
        return bad_palette();
    // Parts may arrive in any order: asking for part 5 first makes six slots, with 0 to 4 null
    // until they are wanted.
    if (slots.size() <= static_cast<std::size_t>(part))
        slots.resize(static_cast<std::size_t>(part) + 1);
    slots[static_cast<std::size_t>(part)] = std::make_unique<palette>(p);
    return slots[static_cast<std::size_t>(part)]->entries.data();
}

// This frees the cached palettes of the archive files, so pointers to them must be fetched again
// through palette_get.
void palette_forget_all() {
    // Built-in ramps do not depend on the archives and stay.
    for (std::size_t file = ui_file_first; file < cache().size(); ++file)
        cache()[file].clear();
}
