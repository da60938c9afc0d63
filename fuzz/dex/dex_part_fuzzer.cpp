// libFuzzer target: any bytes as one Dex part, then every accessor over what it stored; an
// encounter part (kind 3) goes to its own parser and then through its queries.
#include "base/quiet_output.h"
#include "base/settings.h"
#include "dex/dex_encounter_parser.h"
#include "dex/dex_encounter_query.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_obtain.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The work one input may cause, so that the fuzzer spends its time on new inputs: a part may
// declare far more records than its bytes hold (an INT part of width 0 makes one record per
// declared count, 65,536 from 20 bytes), and every list value is read back below.
constexpr std::int64_t max_records_per_byte = 16;
constexpr std::int64_t max_record_floor = 4096;
constexpr std::int64_t max_values_read = 200000;

std::int64_t declared_records(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    return static_cast<std::int32_t>((std::uint32_t{data[8]} << 24) | (std::uint32_t{data[9]} << 16) |
                                     (std::uint32_t{data[10]} << 8) | std::uint32_t{data[11]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quiet_output channel;
    output = &channel;
    // Beyond the cap the input adds cost, not coverage: the parser's handling of a count
    // larger than the data is reached by smaller counts as well.
    if (declared_records(data, size) > max_record_floor + max_records_per_byte * static_cast<std::int64_t>(size))
        return -1;
    // Odd sizes also walk the trace lines.
    settings.verbose = (size & 1) != 0;
    std::string part(reinterpret_cast<const char*>(data), size);
    if (is_encounter_part(part)) {
        dex_encounters encounters;
        parse_encounter_part(encounters, part);
        const encounter_query query(encounters);
        volatile std::int64_t sink = 0;
        for (const auto& row : encounters.rows())
            sink = sink + static_cast<std::int64_t>(query.conditions(row).size() + query.place(row.place).area.size());
        const int version = static_cast<int>(size % dex_encounter_version_count);
        sink = sink + static_cast<std::int64_t>(query.species_found(version, static_cast<int>(size % 7), dex_any_method).count() +
                                                query.places_of(dex_any_version).size() + query.methods_of(version).size() +
                                                encounters.rows_of(static_cast<int>(size % dex_encounter_species_end)).size());
        dex_table pokemon;
        sink = sink + static_cast<int>(obtain_ways(pokemon, encounters, version)[25].kind);
        return 0;
    }
    dex_table table;
    parse_dex_part(table, &part);
    // A part that a load of some records leaves out unread must store nothing for them.
    const auto low = static_cast<std::int64_t>(size % 97);
    const dex_record_range range{low, low + 1 + static_cast<std::int64_t>(size % 5)};
    if (dex_part_outside(part, range)) {
        dex_table only;
        parse_dex_part(only, &part, range);
        if (record_count(only) != 0)
            __builtin_trap();
    }
    // One version cluster an input: every cluster runs the same code on its own version list,
    // and folding all of them into a part of real size costs tens of milliseconds.
    incorporate_tmhm(table, static_cast<int>((size / 2) % dex_cluster_count));
    volatile std::int64_t sink = 0;
    std::int64_t budget = max_values_read;
    for (int r = 0; r < record_count(table) && budget > 0; ++r) {
        const dex_record* record = table.record(r);
        if (!record)
            continue;
        sink = sink + completeness(table, r) + static_cast<std::int64_t>(get_string(table, r, 0x100).size());
        for (const auto& [field, list] : record->lists)
            for (int j = 0; j < list_size(table, r, field); ++j)
                for (int k = 0; k < entry_size(table, r, field, j) && budget-- > 0; ++k)
                    sink = sink + get_list_value(table, r, field, j, k);
    }
    return 0;
}
