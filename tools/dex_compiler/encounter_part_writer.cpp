// The encounter part writer.
#include "tools/dex_compiler/encounter_part_writer.h"

#include "base/byte_writer.h"
#include "dex/dex_encounter_parser.h"

#include <algorithm>
#include <tuple>

namespace {

// Serializes an encounter table into one byte string: header, place names, condition sets, then
// the rows sorted by species and version. Rows name their place and condition set by number, so
// both lists are written in the order given, while the rows may be reordered freely. Any failure
// returns an empty string and drops the bytes built so far.
void put_u8(std::string& out, std::uint32_t value) { out += static_cast<char>(value & 0xFF); }

bool put_name(std::string& out, const std::string& name, std::string& error) {
    // The length goes into a single byte; 256 would be stored as 0 and the name's bytes read as
    // whatever follows.
    if (name.size() > 255) {
        error = "a place name longer than 255 bytes: " + name;
        return false;
    }
    put_u8(out, static_cast<std::uint32_t>(name.size()));
    out += name;
    return true;
}

}  // namespace

std::string dex_encounter_part(const encounter_source& table, std::string& error) {
    if (table.places.size() > 0xFFFF || table.condition_sets.size() > 0xFFFF) {
        error = "more than 65535 places or condition sets";
        return {};
    }
    std::string out;
    // The header of every Dex part: kind, field 0 (three bytes), first record 0, the count.
    put_u8(out, dex_encounter_kind);
    put_u8(out, 0);
    put_be16(out, 0);
    put_be32(out, 0);
    put_be32(out, static_cast<std::uint32_t>(table.rows.size()));
    out += "ENC";
    put_u8(out, dex_encounter_format);
    put_be16(out, static_cast<std::uint32_t>(table.places.size()));
    for (const auto& place : table.places)
        if (!put_name(out, place.location, error) || !put_name(out, place.area, error))
            return {};
    put_be16(out, static_cast<std::uint32_t>(table.condition_sets.size()));
    for (const auto& set : table.condition_sets) {
        // A row without conditions carries number 0 instead of pointing to an empty set; the table
        // reader numbers real sets from 1.
        if (set.empty() || set.size() > dex_encounter_max_conditions) {
            error = "a condition set of no or more than 8 conditions";
            return {};
        }
        put_u8(out, static_cast<std::uint32_t>(set.size()));
        for (const auto& condition : set) {
            put_u8(out, condition.code);
            put_be16(out, condition.parameter);
        }
    }
    // The table is const, so a copy is sorted. The stable sort keeps rows of equal species and
    // version in table order.
    std::vector<dex_encounter_row> rows = table.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::tie(a.species, a.version) < std::tie(b.species, b.version);
    });
    for (const auto& row : rows) {
        put_be16(out, row.species);
        put_u8(out, row.version);
        put_be16(out, row.place);
        put_u8(out, row.method);
        put_u8(out, row.min_level);
        put_u8(out, row.max_level);
        put_u8(out, row.chance);
        put_be16(out, row.conditions);
        // This closing zero brings each row to 12 bytes.
        put_u8(out, 0);
    }
    return out;
}
