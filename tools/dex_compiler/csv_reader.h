// Reads comma-separated tables: a header line naming the columns, then one record per line.
// A cell in double quotes may hold commas, line breaks and doubled quotes ("" for one quote).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct csv_row {
    int line = 0;  // the line the record starts on (the header is line 1)
    std::vector<std::string> cells;
};

struct csv_table {
    std::vector<std::string> header;
    std::vector<csv_row> rows;

    // The position of a column in the header; -1 when there is none.
    int column(const std::string& name) const;
};

// False with `error` set ("LINE: what") when the text is not such a table: no header, a quote
// left open, a stray quote inside a cell, or a record whose cell count is not the header's.
bool parse_csv(const std::string& text, csv_table& out, std::string& error);
// The file read and parsed; `error` then starts with "FILE:LINE: " (or "FILE: " when the
// file cannot be read).
bool read_csv_file(const std::string& path, csv_table& out, std::string& error);
