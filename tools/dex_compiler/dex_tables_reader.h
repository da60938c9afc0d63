// Reads the Dex tables of the repository (data/dex/*.csv: species, evolutions, stat sets,
// learnsets, TM/HM and tutor bits, moves) as lines of the Dex intermediate.
#pragma once

#include <string>
#include <vector>

// One line of the intermediate with where it came from ("FOLDER/species.csv:12"), so that a
// value the intermediate refuses is reported at its table's line.
struct dex_source_line {
    std::string text;
    std::string origin;
};

// The file names of the tables, in the order they are read.
const std::vector<std::string>& dex_table_files();

// Appends the lines of every table in `folder`; false with `error` ("FILE:LINE: what") when a
// table is missing, lacks a column, or has a cell that is not what its column needs.
bool read_dex_tables(const std::string& folder, std::vector<dex_source_line>& out, std::string& error);
