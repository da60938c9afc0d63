// The where-to-find list and the "found in" entries over an encounter part from outside bytes
// (as a damaged Dex archive would give it): whatever the parser takes, the rows of a few
// Pokémon, their version columns over the games' tree, every cell, every sort both ways, the
// version filter, and a version's submenu and places. None may crash, hang or grow without
// bound. Texts come back empty, as they do without a language module.
#include "base/output_channel.h"
#include "base/quiet_output.h"
#include "dex/dex_encounter_parser.h"
#include "dex/dex_table.h"
#include "dex_list/found_in.h"
#include "dex_list/where_to_find.h"
#include "dex_window/version_table.h"
#include "dex_window/where_versions.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quiet_output channel;
    output = &channel;
    const std::string part(reinterpret_cast<const char*>(data), size);
    dex_encounters encounters;
    if (!parse_encounter_part(encounters, part))
        return 0;
    dex_table pokemon;
    const where_version_tree tree = game_version_tree();
    const std::vector<dex_obtain_ways> ways = all_obtain_ways(pokemon, encounters);
    volatile std::size_t sink = 0;
    const int first = encounters.rows().empty() ? 1 : encounters.rows().front().species;
    for (int species : {first, static_cast<int>(size % dex_encounter_species_end), 0, 400}) {
        const std::vector<where_row> rows = where_rows(encounters, species, obtain_ways_of(ways, species));
        const std::vector<int> groups = group_where_versions(rows, tree, version_root);
        const std::vector<int> columns = where_version_columns(groups, tree, static_cast<std::uint16_t>(size * 2654435761u));
        std::vector<int> all;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            all.push_back(i);
        for (int r = -1; r <= static_cast<int>(rows.size()); ++r)
            for (int c : {where_column_place, where_column_method, where_column_conditions, where_column_levels, 0, 1, 23, 99})
                sink = sink + where_cell_text(pokemon, encounters, rows, r, c, tree).size();
        for (int c : {where_column_place, where_column_method, where_column_conditions, where_column_levels, 3, 23, 99})
            for (bool descending : {false, true}) {
                std::vector<int> order = all;
                sort_where_rows(order, rows, pokemon, encounters, c, descending, tree);
                sink = sink + order.size();
            }
        for (int g : columns)
            sink = sink + filter_where_rows(all, rows, tree, g).size();
    }
    const encounter_query query(encounters);
    const int version = static_cast<int>(size % (dex_encounter_version_count + 1)) - 1;
    for (const found_in_entry& e : found_in_version_entries(query, version))
        if (e.kind == found_in_entry::letter)
            sink = sink + found_in_place_entries(query, version, e.value).size();
    return 0;
}
