// The data files the window needs, checked at start rather than when a window first reads
// them: a part read only by the Pokédex window, or never read at all in a short run, would
// otherwise leave a missing file unreported and the run would end as a success.
#include "app/required_data.h"

#include "archive/bad_file_registry.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"
#include "duvi/ui_data.h"

namespace {

// The UI archives whose first part the start's windows do not read: the Pokémon icons and
// the evolution view's backgrounds (164 KB inflated). The check inflates it and drops it
// again, so that it is not held from the start on for a view that may never be shown.
constexpr int files_read_later[] = {7, 8};

bool read_later(int file) {
    for (int later : files_read_later)
        if (later == file)
            return true;
    return false;
}

}  // namespace

void check_required_data() {
    for (int file = ui_file_first; file <= ui_file_last; ++file) {
        ui_data_part(file, 0);
        if (read_later(file))
            ui_data_forget_part(file, 0);
    }
    // The Dex archives are found by pattern, so no archive at all is no report at all; and
    // an archive whose table has no usable record would otherwise show an empty window.
    for (const auto& row : dex_tables()) {
        if (row.need != dex_table_need::required || dex_table_has_records(row))
            continue;
        report_bad_file(row.archive, -1, 3, record_count(*row.table) == 0 ? BAD_FILE_NOT_FOUND : BAD_FILE_CORRUPT_DATA);
    }
}
