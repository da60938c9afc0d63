// The data files the window needs, checked at start rather than when a window first reads
// them: a part read only by the Pokédex window, or never read at all in a short run, would
// otherwise leave a missing file unreported and the run would end as a success.
#include "app/required_data.h"

#include "archive/bad_file_registry.h"
#include "dex/dex_table.h"
#include "duvi/ui_data.h"

void check_required_data() {
    for (int file = ui_file_first; file <= ui_file_last; ++file)
        ui_data_part(file, 0);
    // The Dex archives are found by pattern, so no archive at all is no report at all.
    if (record_count(pokemon_table) == 0)
        report_bad_file(required_pokemon_archive, -1, 3, BAD_FILE_NOT_FOUND);
    if (record_count(move_table) == 0)
        report_bad_file(required_move_archive, -1, 3, BAD_FILE_NOT_FOUND);
}
