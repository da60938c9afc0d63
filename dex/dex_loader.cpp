// The Dex loader: finds the Dex archives and dispatches their parts to the tables by kind.
#include "dex/dex_loader.h"

#include "base/output_channel.h"
#include "archive/pck_finder.h"
#include "archive/pck_reader.h"
#include "dex/dex_encounter_parser.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_part_parser.h"
#include "dex/dex_table.h"
#include "dex/dex_tables.h"

namespace {

// Archives are opened in the default (deflated) mode; every problem counts with severity 3.
constexpr int dex_open_mode = PCK_MODE_DEFLATED;
constexpr int dex_severity = 3;

dex_table* table_of_kind(unsigned char kind) {
    const dex_table_row* row = dex_table_of_kind(kind);
    return row ? row->table : nullptr;
}

void load_matches(const char* pattern, const dex_record_range& only) {
    pck_finder finder;
    finder.search(pattern);
    while (finder.next())
        load_dex_file(finder.current_name(), only);
}

// Set by a start that left the TM/HM fold for finish_dex.
bool fold_pending = false;

void load_archives(const dex_record_range& only) {
    output->print("--DEX: Starting Dex\n");
    load_matches("dx*.pck", only);
    load_matches("dex/*.pck", only);
}

void fold_tmhm() {
    fold_pending = false;
    for (int cluster = 0; cluster < dex_cluster_count; ++cluster)
        incorporate_tmhm(cluster);
    // The folding grew the learnsets one by one, each moving to the end of its store with
    // room to spare, which leaves more than half of the entry array behind them unused.
    for (const auto& row : dex_tables())
        row.table->list_store().compact();
}

}  // namespace

void load_dex_file(const std::string& name) { load_dex_file(name, {}); }

void load_dex_file(const std::string& name, const dex_record_range& only) {
    output->print("--DEX: Loading file %s\n", name.c_str());
    int handle = pck_open(name, dex_open_mode, dex_severity);
    output->print("--DEX: Opened file %s as %d\n", name.c_str(), handle);
    // A failed open was reported under the file's name; asking the failed handle for its
    // parts, or closing it, would add reports naming the handle ("#FFFFFFFF") instead.
    int count = handle < 0 ? 0 : pck_part_count(handle, dex_severity);
    output->print("--DEX: There are %d parts in the file.\n", count);
    const bool every_record = only.first <= 0 && only.end >= dex_max_records;
    for (int part = 0; part < count; ++part) {
        // A load of some records fills their fields only: the encounters, a table of their
        // own (and the largest part), are not inflated for it, and neither is a part of a
        // table whose header names only other records. A head that cannot be read leaves
        // the part to the load, which reports its damage.
        if (!every_record) {
            const std::string head = pck_archives().part_head(handle, part, dex_part_header_size);
            if (is_encounter_part(head) ||
                (!head.empty() && table_of_kind(static_cast<unsigned char>(head[0])) && dex_part_outside(head, only)))
                continue;
        }
        const std::string* contents = pck_load_part(handle, part, dex_severity);
        if (!contents)
            continue;
        if (contents->empty()) {
            // "část" in the program's character set: c-caron 0xE8 is a badge code there, so
            // the letters are the moved c-caron and a-acute.
            output->print_info("Prazdny dex soubor %s, \x83\x81st %d!\n", name.c_str(), part);
            output->print("--DEX: Empty dex part %d!\n", part);
        } else if (is_encounter_part(*contents)) {
            parse_encounter_part(encounter_table, *contents);
        } else if (dex_table* table = table_of_kind(static_cast<unsigned char>((*contents)[0]))) {
            parse_dex_part(*table, contents, only);
        } else {
            output->print_info("Neznamy dex pro soubor %s, \x83" "ast %d!\n", name.c_str(), part);
            output->print("--DEX: Unknown dex part %d!\n", part);
        }
        // The tables keep copies of what they need: dropping each part at once keeps one
        // inflated part (at most 16 MB) in memory instead of the whole archive's.
        pck_archives().forget_part(handle, part);
    }
    if (handle >= 0)
        pck_close(handle, dex_severity);
    output->print("--DEX: Closed file %s.\n", name.c_str());
}

void start_dex() { start_dex(dex_record_range{}); }

void start_dex(const dex_record_range& only) {
    load_archives(only);
    fold_tmhm();
}

void start_dex(dex_fold fold) {
    load_archives({});
    if (fold == dex_fold::at_start)
        fold_tmhm();
    else
        fold_pending = true;
}

void finish_dex() {
    if (fold_pending)
        fold_tmhm();
}

void clear_dex() {
    fold_pending = false;
    for (const auto& row : dex_tables())
        row.table->clear();
    encounter_table.clear();
}
