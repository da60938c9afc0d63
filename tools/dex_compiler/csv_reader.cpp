// The CSV reader: one pass over the text, cell by cell, keeping the line count for messages.
#include "tools/dex_compiler/csv_reader.h"

#include <fstream>
#include <sstream>

// Turns comma-separated text into a header and rows, with a line number in each parse error.
// read_csv_file loads the bytes and passes them to parse_csv, which clears both outputs and runs
// one csv_parser over the text. Its parse method pulls records from next_record, takes the first
// as the header and holds later ones to the same cell count. Columns are then looked up by exact
// name, and the first of equal names wins.
int csv_table::column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

class csv_parser {
public:
    explicit csv_parser(const std::string& text) : m_text(text) {}

    bool parse(csv_table& out, std::string& error) {
        csv_row row;
        bool first = true;
        while (next_record(row, error)) {
            if (first) {
                out.header = std::move(row.cells);
                first = false;
            } else if (row.cells.size() != out.header.size()) {
                error = std::to_string(row.line) + ": " + std::to_string(row.cells.size()) +
                        " cells where the header has " + std::to_string(out.header.size());
                return false;
            } else {
                out.rows.push_back(std::move(row));
            }
            // The cells may have been moved away and next_record only appends, so each record
            // needs a fresh row.
            row = csv_row{};
        }
        // next_record returns false both at the end and on a fault; only the error text tells them
        // apart, which is why parse_csv clears it first.
        if (!error.empty())
            return false;
        if (first) {
            error = "1: empty file, expected a header line";
            return false;
        }
        return true;
    }

private:
    // The next record into `row`; false at the end of the text or (with `error` set) on a fault.
    bool next_record(csv_row& row, std::string& error) {
        if (m_at >= m_text.size())
            return false;
        row.line = m_line;
        std::string cell;
        bool quoted = false;     // inside a quoted cell
        bool was_quoted = false; // the cell had quotes: only a separator may follow them
        while (m_at < m_text.size()) {
            char c = m_text[m_at++];
            if (quoted) {
                // A doubled quote stands for one: "a""b" in quotes reads as a"b. Looking ahead
                // keeps the first quote from closing the cell.
                if (c == '"' && m_at < m_text.size() && m_text[m_at] == '"') {
                    cell += '"';
                    ++m_at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n')
                        ++m_line;
                    cell += c;
                }
                continue;
            }
            // Drops the first half of a Windows line end. Inside quotes this is not reached, so
            // there it stays part of the cell.
            if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')
                continue;
            if (c == ',' || c == '\n') {
                row.cells.push_back(std::move(cell));
                cell.clear();
                was_quoted = false;
                if (c == '\n') {
                    ++m_line;
                    return true;
                }
            } else if (c == '"' && cell.empty() && !was_quoted) {
                quoted = was_quoted = true;
            } else if (c == '"' || was_quoted) {
                error = std::to_string(m_line) + ": a quote inside a cell (a quoted cell must be quoted as a whole)";
                return false;
            } else {
                cell += c;
            }
        }
        if (quoted) {
            // Names the line where the record starts, as the open quote has swallowed everything
            // up to the end of the text.
            error = std::to_string(row.line) + ": a quoted cell is not closed";
            return false;
        }
        // Reached when the last line has no line break. With one, the record has already been
        // returned and no empty record follows.
        row.cells.push_back(std::move(cell));
        return true;
    }

    const std::string& m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

}  // namespace

bool parse_csv(const std::string& text, csv_table& out, std::string& error) {
    out = csv_table{};
    error.clear();
    return csv_parser(text).parse(out, error);
}

bool read_csv_file(const std::string& path, csv_table& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse_csv(text.str(), out, error)) {
        // The parser's message begins with the line number, so this makes "FILE:LINE: what".
        error = path + ":" + error;
        return false;
    }
    return true;
}
