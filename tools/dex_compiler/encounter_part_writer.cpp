// The encounter part writer.
#include "tools/dex_compiler/encounter_part_writer.h"

#include "dex/dex_encounter_parser.h"

#include <algorithm>
#include <tuple>

namespace {

void put_be(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool put_name(std::string& out, const std::string& name, std::string& error) {
    if (name.size() > 255) {
        error = "a place name longer than 255 bytes: " + name;
        return false;
    }
    put_be(out, static_cast<std::uint32_t>(name.size()), 1);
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
    put_be(out, dex_encounter_kind, 1);
    put_be(out, 0, 3);
    put_be(out, 0, 4);
    put_be(out, static_cast<std::uint32_t>(table.rows.size()), 4);
    out += "ENC";
    put_be(out, dex_encounter_format, 1);
    put_be(out, static_cast<std::uint32_t>(table.places.size()), 2);
    for (const auto& place : table.places)
        if (!put_name(out, place.location, error) || !put_name(out, place.area, error))
            return {};
    put_be(out, static_cast<std::uint32_t>(table.condition_sets.size()), 2);
    for (const auto& set : table.condition_sets) {
        if (set.empty() || set.size() > dex_encounter_max_conditions) {
            error = "a condition set of no or more than 8 conditions";
            return {};
        }
        put_be(out, static_cast<std::uint32_t>(set.size()), 1);
        for (const auto& condition : set) {
            put_be(out, condition.code, 1);
            put_be(out, condition.parameter, 2);
        }
    }
    std::vector<dex_encounter_row> rows = table.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::tie(a.species, a.version) < std::tie(b.species, b.version);
    });
    for (const auto& row : rows) {
        put_be(out, row.species, 2);
        put_be(out, row.version, 1);
        put_be(out, row.place, 2);
        put_be(out, row.method, 1);
        put_be(out, row.min_level, 1);
        put_be(out, row.max_level, 1);
        put_be(out, row.chance, 1);
        put_be(out, row.conditions, 2);
        put_be(out, 0, 1);
    }
    return out;
}
