// Reading and writing the icon archive's frame table.
#include "ovui/sprite_table.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/output_channel.h"
#include "duvi/ui_data.h"

#include <cstring>

// Converts the icon frame table between packed bytes and a vector of animations, and picks the
// picture part for a species. After the magic and a count, each entry holds species, form, name
// length, name, frame count and four bytes per frame. Decoding takes the whole input or nothing:
// the output is cleared first and filled only after the last check. The archive's own table is
// decoded on demand and kept for later calls.
bool decode_sprite_table(const std::uint8_t* data, std::size_t length, std::vector<sprite_animation>& out) {
    out.clear();
    if (!data || length < 8 || std::memcmp(data, sprite_table_magic, 4) != 0)
        return false;
    const byte_reader in(data, length);
    const std::uint32_t count = in.u32_or(4);
    if (count > static_cast<std::uint32_t>(sprite_table_max_entries))
        return false;
    std::size_t at = 8;
    std::vector<sprite_animation> entries;
    for (std::uint32_t e = 0; e < count; ++e) {
        sprite_animation entry;
        std::uint16_t species = 0, frames = 0;
        std::uint8_t form = 0, name_length = 0;
        if (!in.u16(at, species) || !in.u8(at + 2, form) || !in.u8(at + 3, name_length))
            return false;
        if (species < 1 || species > 4095 || name_length > sprite_table_max_name || !in.has(at + 4, name_length))
            return false;
        entry.species = species;
        entry.form = form;
        entry.name.assign(reinterpret_cast<const char*>(data) + at + 4, name_length);
        at += 4 + name_length;
        // Covers the four bytes of every frame before the resize, so the u16_or reads below find
        // their data. An entry with a two-letter name and three frames takes 4 + 2 + 2 + 12 = 20
        // bytes.
        if (!in.u16(at, frames) || frames < 1 || frames > sprite_table_max_frames || !in.has(at + 2, 4u * frames))
            return false;
        at += 2;
        entry.frames.resize(frames);
        for (sprite_frame_ref& f : entry.frames) {
            f.part = in.u16_or(at);
            f.delay = in.u16_or(at + 2);
            at += 4;
        }
        entries.push_back(std::move(entry));
    }
    // Bytes left over after the last entry count as damage too.
    if (at != length)
        return false;
    out = std::move(entries);
    return true;
}

// Checks nothing itself: species, name lengths and frame counts must lie within the decoder's
// limits for the result to be read back.
std::string encode_sprite_table(const std::vector<sprite_animation>& entries) {
    std::string out(reinterpret_cast<const char*>(sprite_table_magic), sizeof sprite_table_magic);
    put_be32(out, static_cast<std::uint32_t>(entries.size()));
    for (const sprite_animation& e : entries) {
        put_be16(out, static_cast<std::uint32_t>(e.species));
        out += static_cast<char>(e.form);
        out += static_cast<char>(e.name.size());
        out += e.name;
        put_be16(out, static_cast<std::uint32_t>(e.frames.size()));
        for (const sprite_frame_ref& f : e.frames) {
            put_be16(out, static_cast<std::uint32_t>(f.part));
            put_be16(out, static_cast<std::uint32_t>(f.delay));
        }
    }
    return out;
}

const std::vector<sprite_animation>& icon_frame_table() {
    static std::vector<sprite_animation> table;
    static const std::string* read_from = nullptr;
    static std::size_t read_size = 0;
    constexpr int icon_file = 7;
    // A build without sprites has no table; asking for the part would report it missing.
    const std::string* bytes =
        ui_data_part_count(icon_file) > sprite_table_part ? ui_data_part(icon_file, sprite_table_part) : nullptr;
    if (!bytes || bytes == bad_part_data()) {
        table.clear();
        // Forces a fresh decode if the part turns up again, even at the same address and size.
        read_from = nullptr;
        return table;
    }
    // The archive reader keeps a part's contents until its archive is closed: the same
    // contents need no second decoding.
    if (bytes == read_from && bytes->size() == read_size)
        return table;
    // Noted before decoding, so that damaged contents are reported once; the failed decode leaves
    // the table empty for later calls.
    read_from = bytes;
    read_size = bytes->size();
    if (!bytes->empty() &&
        !decode_sprite_table(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), table))
        output->print_info("--OVUI: The frame table of pkdxicos.pck is damaged; the pictures stay still\n");
    return table;
}

// The first matching entry with frames wins; without one the species number itself is the part, so
// species 25 gives part 25.
int sprite_card_part(const std::vector<sprite_animation>& table, int species) {
    for (const sprite_animation& e : table)
        if (e.species == species && e.form == sprite_card_form && !e.frames.empty())
            return e.frames[0].part;
    return species;
}
