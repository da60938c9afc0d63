// The games' version tree (version_table.h) as the where-to-find list groups its columns over
// it: the eleven leaves are the encounter table's versions 0 to 10 in their order, "other
// games" (row 20) stands for none of them.
#pragma once

#include "dex_list/where_to_find.h"

// Rows 0 to 23 of the version table, each with its encounter version or -1.
where_version_tree game_version_tree();
// The version table's leaf row of encounter version v (0 to 10); 0 outside.
int version_row_of(int version);
