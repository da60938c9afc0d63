// The CSV reader: quoting, line counting across quoted line breaks, and refused input.
#include "tools/dex_compiler/csv_reader.h"

#include <gtest/gtest.h>

namespace {

// Feeds short texts to the CSV parser and checks the cells, the line numbers and the exact start
// of each error message. One test covers accepted input, one refused input and one a file that
// cannot be opened.
TEST(CsvReader, ReadsQuotedCellsWithSeparatorsBreaksAndQuotes) {
    csv_table table;
    std::string error;
    ASSERT_TRUE(parse_csv("id,text\r\n1,\"a, b\"\r\n2,\"two\nlines \"\"quoted\"\"\"\n3,\n", table, error)) << error;
    EXPECT_EQ(table.header, (std::vector<std::string>{"id", "text"}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].cells[1], "a, b");
    EXPECT_EQ(table.rows[1].cells[1], "two\nlines \"quoted\"");
    EXPECT_EQ(table.rows[2].cells[1], "");
    // Each record knows the line it starts on, past the line break inside the quotes.
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[1].line, 3);
    EXPECT_EQ(table.rows[2].line, 5);
    EXPECT_EQ(table.column("text"), 1);
    EXPECT_EQ(table.column("missing"), -1);
}

TEST(CsvReader, RefusesMalformedTablesNamingTheLine) {
    struct bad_case {
        const char* text;
        const char* message;
    };
    // An open quote is reported at the line where its record starts, although the cell runs on to
    // the end. A blank line counts as a record with one empty cell.
    const bad_case cases[] = {
        {"", "1: empty file"},
        {"a,b\n1,2\n3\n", "3: 1 cells where the header has 2"},
        {"a,b\n1,2,3\n", "2: 3 cells where the header has 2"},
        {"a,b\n1,\"open\n2,3\n", "2: a quoted cell is not closed"},
        {"a,b\n1,x\"y\n", "2: a quote inside a cell"},
        {"a,b\n1,\"x\"y\n", "2: a quote inside a cell"},
        {"a,b\n1,2\n\n", "3: 1 cells where the header has 2"},
    };
    for (const auto& c : cases) {
        csv_table table;
        std::string error;
        EXPECT_FALSE(parse_csv(c.text, table, error)) << c.text;
        // Compares only the beginning, so a message may go on after the expected text.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got \"" << error << "\" for " << c.text;
    }
}

TEST(CsvReader, NamesTheFileThatCannotBeRead) {
    csv_table table;
    std::string error;
    EXPECT_FALSE(read_csv_file("no-such-folder/table.csv", table, error));
    EXPECT_EQ(error, "no-such-folder/table.csv: cannot be read");
}

}  // namespace
