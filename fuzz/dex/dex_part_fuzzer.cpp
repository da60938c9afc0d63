// libFuzzer target: any bytes as one Dex part, then every accessor over what it stored.
#include "base/quiet_output.h"
#include "base/settings.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quiet_output channel;
    output = &channel;
    // Odd sizes also walk the trace lines.
    settings.verbose = (size & 1) != 0;
    std::string part(reinterpret_cast<const char*>(data), size);
    dex_table table;
    parse_dex_part(table, &part);
    for (int cluster = 0; cluster < dex_cluster_count; ++cluster)
        incorporate_tmhm(table, cluster);
    volatile std::int64_t sink = 0;
    for (int r = 0; r < record_count(table); ++r) {
        const dex_record* record = table.record(r);
        if (!record)
            continue;
        sink = sink + completeness(table, r) + static_cast<std::int64_t>(get_string(table, r, 0x100).size());
        for (const auto& [field, list] : record->lists)
            for (int j = 0; j < list_size(table, r, field); ++j)
                for (int k = 0; k < entry_size(table, r, field, j); ++k)
                    sink = sink + get_list_value(table, r, field, j, k);
    }
    return 0;
}
