// The encounter part parser: every read is checked against the part's length first, and no
// count from the part allocates more than the bytes that hold its elements.
#include "dex/dex_encounter_parser.h"

#include "base/byte_reader.h"
#include "base/output_channel.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A cursor over the part: every number through the program's bounds-checked byte reader,
// after a `need` that names the fault when the bytes run out.
struct reader {
    std::string_view part;
    // Initialised from part, so part must stay declared before it: members are built in
    // declaration order, and `reader in{contents}` supplies the first one alone.
    byte_reader bytes{part};
    std::size_t at = 0;
    // Null until a check fails; the first failure then stays, and later calls of need leave its
    // text in place.
    const char* fault = nullptr;

    // Checks that count bytes remain from at without moving the cursor. The u8 and u16 readers
    // below advance without reporting a fault, so a need covering their bytes has to come first.
    bool need(std::size_t count, const char* what) {
        if (fault)
            return false;
        if (!bytes.has(at, count)) {
            fault = what;
            return false;
        }
        return true;
    }
    std::uint32_t u8() { return bytes.u8_or(at++); }
    std::uint32_t u16() {
        const std::uint32_t v = bytes.u16_or(at);
        at += 2;
        return v;
    }
    // Reads a length byte, then that many bytes, each behind its own check. The text is copied
    // into out, so the name does not depend on the part's memory afterwards.
    bool name(std::string& out, const char* what) {
        if (!need(1, what))
            return false;
        const std::size_t size = u8();
        if (!need(size, what))
            return false;
        out = std::string(part.substr(at, size));
        at += size;
        return true;
    }
};

// The shared exit for each fault: it empties the table, prints the reason and returns false, so
// the parser can leave with a single return statement.
bool damaged(dex_encounters& table, const char* fault) {
    table.clear();
    output->print("--DEX: Invalid part (encounters: %s)!\n", fault);
    return false;
}

// Starter and trade conditions take a Pokémon number from 1 to 386, coins take any 16-bit amount,
// and the remaining codes must carry 0.
bool parameter_fits(int code, std::uint32_t parameter) {
    if (code == dex_condition_starter || code == dex_condition_trade)
        return parameter >= 1 && parameter < dex_encounter_species_end;
    if (code == dex_condition_coins)
        return true;
    return parameter == 0;
}

}  // namespace

// The empty test comes first because contents[0] may not be read from an empty view.
bool is_encounter_part(std::string_view contents) {
    return !contents.empty() && static_cast<unsigned char>(contents[0]) == dex_encounter_kind;
}

// Everything is gathered in local vectors and handed to the table in the last step, so a fault
// found halfway leaves no partial data behind.
bool parse_encounter_part(dex_encounters& table, std::string_view contents) {
    table.clear();
    reader in{contents};
    // This also protects the substr below, which throws when its start lies beyond the end of the
    // view.
    if (!in.need(16, "shorter than its header"))
        return damaged(table, in.fault);
    if (contents.substr(12, 3) != "ENC")
        return damaged(table, "not tagged ENC");
    if (in.bytes.u8_or(15) != dex_encounter_format)
        return damaged(table, "an unknown format");
    // Not trusted yet: it is used for an allocation only after it has been matched against the
    // bytes left behind the condition sets.
    const std::uint32_t row_count = in.bytes.u32_or(8);
    in.at = 16;

    if (!in.need(2, "no place count"))
        return damaged(table, in.fault);
    const std::uint32_t place_count = in.u16();
    // Each place takes at least two bytes, so the count is checked before anything is made.
    if (!in.need(2 * std::size_t{place_count}, "fewer places than its count"))
        return damaged(table, in.fault);
    std::vector<dex_encounter_place> places(place_count);
    for (auto& place : places)
        if (!in.name(place.location, "a place name cut short") || !in.name(place.area, "a place name cut short"))
            return damaged(table, in.fault);

    if (!in.need(2, "no condition set count"))
        return damaged(table, in.fault);
    const std::uint32_t set_count = in.u16();
    // Four bytes is the smallest set: one count byte and one condition of three bytes. The check
    // also bounds the reserve below.
    if (!in.need(4 * std::size_t{set_count}, "fewer condition sets than its count"))
        return damaged(table, in.fault);
    std::vector<dex_encounter_condition> conditions;
    // Holds one more entry than there are sets: the set read in pass s covers conditions from
    // starts[s] up to, but not including, starts[s + 1]. Sets of 2 and 1 conditions give 0, 2, 3.
    std::vector<std::uint32_t> starts{0};
    starts.reserve(std::size_t{set_count} + 1);
    for (std::uint32_t s = 0; s < set_count; ++s) {
        if (!in.need(1, "a condition set cut short"))
            return damaged(table, in.fault);
        const std::uint32_t count = in.u8();
        if (count < 1 || count > dex_encounter_max_conditions)
            return damaged(table, "a condition set of no or too many conditions");
        if (!in.need(3 * std::size_t{count}, "a condition set cut short"))
            return damaged(table, in.fault);
        for (std::uint32_t c = 0; c < count; ++c) {
            // Code and parameter are read in separate statements because each read moves the
            // cursor and the code comes first in the part.
            const int code = static_cast<int>(in.u8());
            const std::uint32_t parameter = in.u16();
            if (code < 1 || code >= dex_encounter_condition_count)
                return damaged(table, "a condition outside the table");
            if (!parameter_fits(code, parameter))
                return damaged(table, "a condition's parameter outside its range");
            conditions.push_back({static_cast<std::uint8_t>(code), static_cast<std::uint16_t>(parameter)});
        }
        starts.push_back(static_cast<std::uint32_t>(conditions.size()));
    }

    // The row count is widened before multiplying, so the product is not cut to 32 bits. The match
    // must be exact: 3 rows need 36 bytes, so 35 left is too few and 37 is too many.
    if (contents.size() - in.at != std::size_t{row_count} * dex_encounter_row_size)
        return damaged(table, contents.size() - in.at < std::size_t{row_count} * dex_encounter_row_size
                                  ? "fewer rows than its count"
                                  : "bytes after its last row");
    std::vector<dex_encounter_row> rows(row_count);
    std::uint32_t previous = 0;
    // The rows fill the rest of the part exactly (checked above), so each is read straight
    // from its bytes: species 2, version 1, place 2, method, levels, chance 1 each, set 2, 0.
    static_assert(dex_encounter_row_size == 12);
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data()) + in.at;
    // Works on unsigned bytes, so a high byte value is not sign-extended: 0x01 0x82 gives 256 +
    // 130 = 386.
    auto u16_at = [](const unsigned char* at) { return (std::uint32_t{at[0]} << 8) | at[1]; };
    for (auto& row : rows) {
        const std::uint32_t species = u16_at(bytes);
        const std::uint32_t version = bytes[2];
        const std::uint32_t place = u16_at(bytes + 3);
        const std::uint32_t method = bytes[5];
        const std::uint32_t min_level = bytes[6];
        const std::uint32_t max_level = bytes[7];
        const std::uint32_t chance = bytes[8];
        const std::uint32_t set = u16_at(bytes + 9);
        const std::uint32_t spare = bytes[11];
        bytes += dex_encounter_row_size;
        if (species < 1 || species >= dex_encounter_species_end)
            return damaged(table, "a species outside the table");
        if (version >= dex_encounter_version_count)
            return damaged(table, "a version outside the table");
        if (place >= place_count)
            return damaged(table, "a place outside the table");
        if (method < 1 || method >= static_cast<std::uint32_t>(dex_encounter_method_count))
            return damaged(table, "a method outside the table");
        // The upper limit is tested on the highest level alone, since the lowest may not exceed
        // it.
        if (min_level < 1 || min_level > max_level || max_level > 100)
            return damaged(table, "a level range outside 1 to 100");
        if (chance > 100)
            return damaged(table, "a chance above 100 %");
        // Set numbers start at 1 because 0 means no conditions, so set_count itself is valid here,
        // while a place index equal to place_count is not.
        if (set > set_count)
            return damaged(table, "a condition set outside the table");
        if (spare != 0)
            return damaged(table, "a row's last byte is not 0");
        // Version is below 11, so the key sorts by species first: species 25 gives 275 to 285, and
        // species 26 starts at 286. Equal keys pass, as a Pokémon may have several rows in one
        // version.
        const std::uint32_t order = species * dex_encounter_version_count + version;
        if (order < previous)
            return damaged(table, "rows out of order");
        previous = order;
        // The casts lose nothing, as each value came from a field of that width. The member order
        // differs from the byte order in the part.
        row = {static_cast<std::uint16_t>(species), static_cast<std::uint16_t>(place), static_cast<std::uint16_t>(set),
               static_cast<std::uint8_t>(version), static_cast<std::uint8_t>(method),
               static_cast<std::uint8_t>(min_level), static_cast<std::uint8_t>(max_level),
               static_cast<std::uint8_t>(chance)};
    }
    table.assign(std::move(places), std::move(conditions), std::move(starts), std::move(rows));
    return true;
}
