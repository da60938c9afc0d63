// The move lists' cell texts and captions: learn codes with their colour bytes, TM/HM
// numbers, move names and the fallbacks for data that has no meaning.
#include "dex_window/move_cell_text.h"

#include "dex/dex_loader.h"
#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "dex_window/move_columns.h"
#include "tests/dex_list/fake_language.h"
#include "tests/dex_window/learnset_fixture.h"

#include <gtest/gtest.h>

namespace {

const std::string grey = "\x01\xAB\x02\xAB\x03\xAB";
const std::string olive = "\x01\x40\x02\x40";
const std::string dark_red = "\x01\x80";
const std::string dark_green = "\x02\x80";

TEST(move_cell_text_test, learn_codes) {
    fake_language language;
    const std::pair<int, std::string> cases[] = {
        {0, grey + "---"},
        {1, "\x03\xFF(0)"},
        {2, "2"},
        {100, "100"},
        {101, olive + "TM01"},
        {109, olive + "TM09"},
        {110, olive + "TM10"},
        {150, olive + "TM50"},
        {151, dark_red + "HM 1"},
        {159, dark_red + "HM 9"},
        {160, dark_red + "H 10"},
        {165, dark_red + "H 15"},
        {200, dark_red + "H 50"},
        {250, dark_green + "T2.45"},
        {251, dark_green + "T2.58"},
        {252, dark_green + "T2.47"},
        {201, "?|"},
        {249, "?|"},
        {253, "?|"},
        {-1, "?|"},
        {0x7FFFFFFF, "?|"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(learn_code_text(code), text) << code;
}

TEST(move_cell_text_test, machine_numbers) {
    const learnset_fixture learnset{
        {5, 0, 0, 101},           // TM01 in the third cluster
        {5, 165, 101},            // the first TM or HM code wins
        {5, 251, 0, 0},           // a tutor, then nothing: still "-T-"
        {5, 0, 7, 0},             // neither a machine nor a tutor: "?"
        {5, 0, 251},              // nothing, then a tutor: "-T-"
        {5, 7, 251, 150},         // a level, a tutor, then TM50
        {5},                      // the move number only
        {5, 0, 0, 0, 0, 0, 0, 0, 200},
    };
    const std::vector<std::string> expected{"1", "H15", "-T-", "?", "-T-", "50", "?|", "H50"};
    for (int r = 0; r < static_cast<int>(expected.size()); ++r)
        EXPECT_EQ(machine_number_text(learnset.view(), r), expected[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(machine_number_text(learnset.view(), 99), "?|") << "no such entry";
}

class move_cell_text_table_test : public ::testing::Test {
protected:
    void SetUp() override {
        clear_dex();
        set_string(move_table, 33, 0x100, "Tackle");
        set_string(move_table, 34, 0x100, std::string(300, 'x'));
    }
    void TearDown() override { clear_dex(); }
    fake_language language;
};

TEST_F(move_cell_text_table_test, cells_by_column) {
    const learnset_fixture learnset{{33, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 101, 0, 0, 0, 0, 0, 0, 0}, {34, 0, 0, 165},
                                    {9999, 3}, {-5, 3}};
    const std::vector<int> rows{1, 0, 2, 3, 4};
    struct cell_case {
        int column;
        int row;
        std::string text;
    };
    const cell_case cases[] = {
        {move_column_entry, 0, "2"},
        {move_column_entry, 1, "1"},
        {move_column_row, 0, "1"},
        {move_column_row, 4, "5"},
        {move_column_move, 0, "5"},
        {move_column_move, 4, "-5"},
        {move_column_name, 1, "Tackle"},
        {move_column_name, 2, std::string(255, 'x')},
        {move_column_name, 3, ""},  // a move number beyond the move table
        {move_column_name, 4, ""},
        {move_column_machine, 0, "1"},
        {move_column_machine, 2, "H15"},
        {3, 0, olive + "TM01"},  // Red/Blue
        {4, 0, grey + "---"},     // Yellow
        {22, 1, "5"},             // generation 3, a level in every version
        {8, 2, dark_red + "H 15"},
        {23, 3, grey + "---"},    // the root's cluster 8 is missing from the entry
        {0x300, 0, grey + "---"},  // no such column
        {24, 0, grey + "---"},
        {move_column_entry, 5, ""},  // rows outside the list
        {move_column_entry, -1, ""},
    };
    for (const cell_case& c : cases)
        EXPECT_EQ(move_cell_text(learnset.view(), rows, c.column, c.row), c.text) << c.column << " " << c.row;
    EXPECT_EQ(move_cell_text(learnset_view{}, {0}, move_column_name, 0), "") << "a row of an empty learnset";
    EXPECT_EQ(move_cell_text(learnset_view{}, {0}, move_column_machine, 0), "?|");
}

TEST(move_cell_text_test, captions) {
    fake_language language;
    const std::tuple<int, int, std::string> cases[] = {
        {0, move_column_entry, "#"},
        {0, move_column_machine, "#"},
        {1, move_column_entry, "T15.0"},
        {1, move_column_move, "T15.1"},
        {-1, move_column_row, "T15.2"},
        {3, move_column_name, "T15.3"},
        {1, move_column_machine, "T6.9"},
        {2, 1, "T17.1"},
        {-1, 23, "T17.23"},
        {2, 0x300, ""},
        {1, move_column_type, "T15.4"},
        {1, move_column_power, "T15.5"},
        {-1, move_column_accuracy, "T15.6"},
        {1, move_column_pp, "T15.7"},
        {1, move_column_class, "T15.8"},
        {1, 0x405, ""},
    };
    for (const auto& [position, column, text] : cases)
        EXPECT_EQ(move_caption(position, column), text) << position << " " << column;
}

// The move's own data: 0 power and accuracy as the em dash, the class by name, the type as its
// badge (type 0 the no-type badge), moves outside the table and classes outside the three.
TEST_F(move_cell_text_table_test, move_data_cells) {
    const auto set_move = [](int move, int type, int power, int accuracy, int pp, int kind) {
        const int values[] = {type, power, accuracy, pp, kind};
        for (int f = 0; f < 5; ++f)
            set_int(move_table, move, dex_move_type_field + f, values[f]);
    };
    set_move(33, 1, 35, 95, 35, dex_class_physical);
    set_move(35, 4, 0, 0, 20, dex_class_status);
    set_move(36, 0, 0, 100, 10, 7);
    const std::string em_dash = "\x97";
    const std::tuple<int, int, std::string> cases[] = {
        {33, move_column_type, type_badge(1)},
        {33, move_column_power, "35"},
        {33, move_column_accuracy, "95"},
        {33, move_column_pp, "35"},
        {33, move_column_class, "T15.31"},
        {35, move_column_type, type_badge(4)},
        {35, move_column_power, em_dash},
        {35, move_column_accuracy, em_dash},
        {35, move_column_class, "T15.33"},
        {36, move_column_type, type_badge(0)},
        {36, move_column_class, "?|"},
        {0, move_column_power, ""},
        {37, move_column_power, ""},  // beyond the move table
        {-3, move_column_type, ""},
        {33, move_column_name, ""},   // not a data column
    };
    for (const auto& [move, column, text] : cases) {
        EXPECT_EQ(move_data_text(move, column), text) << move << " " << column;
        // The cell is the text of the one field it shows, which the column widths measure.
        if (move >= 1 && move <= 36 && is_move_data_column(column)) {
            EXPECT_EQ(move_data_value_text(column, get_int(move_table, move, move_data_field(column))), text)
                << move << " " << column;
        }
    }
    EXPECT_EQ(move_data_field(move_column_name), -1);
    EXPECT_EQ(move_data_value_text(move_column_name, 5), "");
    const learnset_fixture learnset{{35, 5}};
    EXPECT_EQ(move_cell_text(learnset.view(), {0}, move_column_accuracy, 0), em_dash);
    EXPECT_EQ(move_cell_text(learnset.view(), {0}, move_column_pp, 0), "20");
}

}  // namespace
