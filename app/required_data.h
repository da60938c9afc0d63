// The data files without which the program cannot show its window: each one that is missing
// or damaged is reported to the bad-file registry, so that the registry check of the start
// stops the run with the user message (unless bad files are ignored).
#pragma once

// Opens every UI archive and reads its first part (each failure reaches the registry through
// the archive reader), and reports the archive of every required Dex table (dex/dex_tables.h)
// whose table is of no use: missing when it holds no record at all, damaged when none of its
// records has the fields the table requires. Call after the Dex has been loaded.
void check_required_data();
