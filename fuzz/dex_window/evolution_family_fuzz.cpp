// The evolution family over "evolves from" links from outside bytes: any record numbers,
// loops, long chains and numbers outside the table. The walks must end, every record may join
// the family once only, and the grid must place any shape without overflow.
//
// Input: groups of 6 bytes: a record number (16 bits, big-endian) and the record it evolves
// from (signed 32 bits, big-endian). The first group's record is the Pokémon shown.
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/evolution_family.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace {

std::int32_t read32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
                                     std::uint32_t{p[3]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dex_table table;
    int shown = 0;
    for (std::size_t at = 0; at + 6 <= size; at += 6) {
        const int record = data[at] << 8 | data[at + 1];
        if (at == 0)
            shown = record;
        set_int(table, record, dex_pokemon_evolves_from_field, read32(data + at + 2));
    }
    const int base = evolution_base(table, shown);
    evolution_stages stages = collect_evolution_family(table, base);
    std::unordered_set<int> seen;
    std::size_t members = 0;
    for (std::size_t s = 0; s < stages.size(); ++s)
        for (const evolution_member& m : stages[s]) {
            if (!seen.insert(m.record).second)
                std::abort();
            if (s > 0 && (m.parent < 0 || static_cast<std::size_t>(m.parent) >= stages[s - 1].size()))
                std::abort();
            ++members;
        }
    if (members == 0 || stages[0].size() != 1 || stages[0][0].record != base)
        std::abort();
    if (const int scheme = evolution_scheme(stages))
        place_in_scheme(stages, scheme);
    else
        place_on_grid(stages, 430, 381);
    return 0;
}
