// The move-list part in a window built from the real template, over the real Dex and
// language module of the program folder: rows, cells, version columns of known Pokémon,
// caption and column menus, the egg-move parent, the keyboard helpers and hints, and the
// tabs as the user sees them.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "dex_window/learnset_view.h"
#include "dex_window/move_cell_text.h"
#include "dex_window/move_columns.h"
#include "dex_window/version_groups.h"
#include "dex_window/version_table.h"
#include "duvi/font.h"
#include "duvi/notify_types.h"
#include "ovui/tw_popupmenu.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "ovui/list_text.h"
#include "ovui/listview.h"
#include "ovui/tw_label.h"
#include "platform/png_writer.h"
#include "tests/duvi/duvi_test_support.h"
#include "tests/dex_window/move_list_host.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"
#include "tests/support/real_program_data.h"

#include "ovui/skin_elements.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using rows = std::vector<int>;

// These numbers serve both as arguments of open_pokemon and as record numbers of pokemon_table, so
// one constant can drive the window and the expected values read straight from the Dex.
constexpr int pichu = 172, pikachu = 25, raichu = 26, bulbasaur = 1, eevee = 133, snorlax = 143, mew = 151,
              rayquaza = 384;

class move_lists_window_test : public headless_test {
protected:
    // The data is loaded once per suite, not once per test. move_lists_edge_test inherits this
    // function, so GoogleTest runs it again for that suite and s_ready is set anew there.
    static void SetUpTestSuite() {
        s_ready = load_real_program_data(true);
    }
    static void TearDownTestSuite() {
        unload_real_program_data();
    }
    void SetUp() override {
        // Skipping here leaves SetUp before a host exists, yet GoogleTest still calls TearDown.
        // That is why TearDown may only do things that also work with an empty host pointer.
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the skin, the Dex and the language module";
        headless_test::SetUp();
        install_skin_elements();
        host = std::make_unique<move_list_host>();
        // Tab 7 is the one of the level list LstM; 6 holds the TM/HM list LstT and 4 the egg list
        // LstE. Tests that need another tab in front switch to it themselves.
        host->show_tab(7);
        host->show(true);
        screen().dispatch_events();
    }
    void TearDown() override {
        // Reverse of the build order: the window goes first, while the headless screen it was
        // created on still exists, and only then does the base class clean up.
        host.reset();
        headless_test::TearDown();
    }

    // What a control of the window reports, routed as the window routes it.
    tw_result report(const char* from, int msg, int a = 0, int x = 0) {
        return host->on_control_notify(from, msg, a, x, 0, nullptr);
    }
    // Counterpart of report(): a message to a control instead of from it, with the control's own
    // answer as result. Asked with NOTIFY_TYPE_CAPTIONISON and a column id, a list answers 1 for a
    // shown column and 0 for a hidden one.
    tw_result send(const char* to, int msg, int a = 0, int x = 0, int y = 0, void* ptr = nullptr) {
        return host->array2control(to, msg, a, x, y, ptr);
    }
    // What the list shows in a cell, asked as the list asks its owner.
    std::string cell(const char* list, int column, int row) {
        // The text comes back as an address packed into the tw_result and is copied into a
        // std::string at once, so two calls can be compared with each other. The column is passed
        // as its id, not its position, and the row counts from 0 within the rows the list shows at
        // that moment.
        tw_result answer = 0;
        EXPECT_TRUE(host->lists.on_notify(list, NOTIFY_TYPE_GETITEM, 0, column, row, nullptr, answer));
        return reinterpret_cast<const char*>(answer);
    }
    // The visible version columns of a list, in column order.
    rows version_columns_of(const char* list) {
        // Since the version columns lie in the order of their ids, the result is ascending and can
        // be compared directly with a sorted list of groups. The first column, the move name and
        // the move's data columns are left out by is_version_column.
        rows out;
        for (const listview_column& c : host->find<listview>(list)->columns())
            if (c.visible && is_version_column(c.id))
                out.push_back(c.id);
        return out;
    }
    // Null as long as no menu has been opened. A menu stays reachable after a choice, which lets
    // several tests call choose() repeatedly on one opening and then read the changed check marks.
    tw_popupmenu* menu() { return host->menus.get(); }
    // The ids and texts of the open menu's entries, "id:text" each, separators as "-".
    std::vector<std::string> menu_entries() {
        // A title is an ordinary entry here and reads "0:" plus its text. Separators lose their id
        // and text, so the expected lists show only where they stand.
        std::vector<std::string> out;
        for (const menu_item& item : menu()->items())
            out.push_back(item.item_flags & MENU_ITEM_SEPARATOR ? "-" : std::to_string(item.item_id) + ":" + item.text);
        return out;
    }
    // The choice is routed by the tag of the open menu, not by looking the id up in it, so a test
    // may send ids the menu does not list. A failed assertion in here ends only this helper; the
    // calling test runs on.
    void choose(int id) {
        tw_result answer = -3;
        ASSERT_NE(menu(), nullptr);
        ASSERT_TRUE(host->lists.on_menu_notify(NOTIFY_TYPE_MENU, menu()->tag(), id, menu(), answer));
    }
    void save_frame(const std::string& name) {
        // Pending events are handled first so that the frame shows the state after the last call.
        // The picture is for a person to look at; the test itself only requires that it could be
        // written.
        screen().dispatch_events();
        EXPECT_TRUE(png_write(name, screen().frame(host->hwnd())));
    }

    // One flag for this class and the class derived from it, set by whichever suite was loaded
    // last.
    static inline bool s_ready = false;
    std::unique_ptr<move_list_host> host;
};

std::string version_caption(int row) { return lang_get_text(text_ids::version_caption.id(row)); }

// The columns by the rule, derived without the work list: a group of versions keeps one
// column when every entry has the same code in all of its clusters (a tutor against 0 is a
// difference like any other) and some entry teaches something in it; otherwise its two halves
// decide for themselves.
void groups_by_rule(const learnset_view& learnset, int row, rows& out) {
    // Clusters are positions in a learnset entry: value 0 is the move number, and the codes start
    // at 1. From the entries used below, 1 is Red/Blue, 2 Yellow, 3 Gold/Silver, 4 Crystal, 5
    // Ruby/Sapphire, 6 Emerald, and 7 and 8 belong to FireRed/LeafGreen.
    const rows clusters = version_clusters(row);
    // With no entries at all, same stays true and taught stays false, so the root returns without
    // a column and without trying its halves. That is the expected result for an empty learnset.
    bool same = true;
    bool taught = false;
    for (int r = 0; r < learnset.size(); ++r) {
        // Looking only at the first cluster is enough for taught: its value is used only when same
        // holds, and then the other clusters have the same code as this one.
        const int w0 = learnset.code(r, clusters[0]);
        taught = taught || w0 != 0;
        for (std::size_t k = 1; k < clusters.size(); ++k) {
            const int w = learnset.code(r, clusters[k]);
            same = same && w == w0;
        }
    }
    if (same) {
        if (taught)
            out.push_back(row);
        return;
    }
    // A child of 0 means there is no such half. Example {33, 5, 5, 5, 5, 5, 5, 5, 5} with {34, 0,
    // 0, 0, 0, 0, 250, 0, 0}: the root 23 differs; 11 (generations 1 and 2) is alike and kept; 22
    // differs, and in it 16 splits into 14 and 15 while 19 is kept. The output is 11, 14, 15, 19.
    for (int child : {version_at(row).child1, version_at(row).child2})
        if (child != 0)
            groups_by_rule(learnset, child, out);
}

// Takes its argument by value, so the caller's list keeps its order. The tests use it where only
// the set of groups or rows matters.
rows sorted(rows r) {
    std::sort(r.begin(), r.end());
    return r;
}

// Ids 1 to 5 are the versions and groups that lie wholly in generation 1, which has no egg moves:
// {3, 4, 8, 9} becomes {8, 9}. Group 11, which joins generations 1 and 2, passes and can appear in
// the egg list.
rows above_first_generation(const rows& r) {
    rows out;
    for (int v : r)
        if (v > 5)
            out.push_back(v);
    return out;
}

TEST_F(move_lists_window_test, the_three_lists_start_with_their_columns) {
    for (const char* list : {"LstM", "LstE", "LstT"}) {
        const std::vector<listview_column>& columns = host->find<listview>(list)->columns();
        // 30 is one first column, 23 version columns, the move name and five columns of move data.
        // The indexes below depend on this layout, so a wrong size has to end the test before they
        // are used.
        ASSERT_EQ(columns.size(), 30u) << list;
        EXPECT_EQ(columns[0].id, std::string(list) == "LstT" ? move_column_machine : move_column_entry) << list;
        EXPECT_EQ(columns[0].align, 2);
        for (int v = 1; v <= 23; ++v) {
            const listview_column& c = columns[static_cast<std::size_t>(v)];
            // In the initial layout a version's id equals its index, because the only column
            // before the versions is the first one at index 0.
            EXPECT_EQ(c.id, v);
            // As wide as the caption and as the widest codes, so that nothing is cut.
            EXPECT_GE(c.width, std::max(30, text_width(version_caption(v)) + 5)) << v;
            // These codes cover the different kinds of text: 148 is a TM and 200 an HM, 250 the
            // egg text, 251 the tutor text and 252 the level-list text. list_text_width is used
            // for them because the texts can carry colour bytes, which take no place on screen.
            for (int code : {148, 200, 250, 251, 252})
                EXPECT_GE(c.width, list_text_width(*font_get(0), learn_code_text(code)) + 5) << v << " " << code;
            EXPECT_EQ(c.align, 1);
        }
        EXPECT_EQ(columns[24].id, move_column_name);
        EXPECT_EQ(columns[24].width, 75);
        // Then the move's own data, laid out but hidden.
        for (std::size_t i = 0; i < std::size(move_data_columns); ++i) {
            EXPECT_EQ(columns[25 + i].id, move_data_columns[i]) << list;
            EXPECT_FALSE(columns[25 + i].visible) << list;
        }
    }
    // The leaves are the eleven single versions, and the flags of version_shown run parallel to
    // them. The add/remove menus use the position in this list plus 1 as the entry id, so 9
    // (Crystal) at index 5 is entry 6.
    EXPECT_EQ(host->lists.version_leaves(), (rows{1, 2, 4, 6, 7, 9, 12, 13, 15, 17, 18}));
    EXPECT_EQ(host->lists.version_shown(), std::vector<bool>(11, true));
}

TEST_F(move_lists_window_test, version_columns_of_known_pokemon) {
    struct known {
        int pokemon;
        rows columns;  // RB 3, Y 4, Gen 1 5, GS 8, C 9, Gen 2 10, RS 14, E 15, RSE 16, FRLG 19, Gen 3 22
    };
    // Crystal's, Emerald's and FireRed/LeafGreen's tutors teach different moves, so each of
    // those versions keeps a column of its own wherever a Pokémon learns a tutor move.
    const known cases[] = {
        {pikachu, {3, 4, 8, 9, 14, 15, 19}}, {bulbasaur, {5, 8, 9, 14, 15, 19}}, {eevee, {3, 4, 8, 9, 14, 15, 19}},
        {snorlax, {5, 8, 9, 14, 15, 19}},    {mew, {5, 8, 9, 14, 15, 19}},       {rayquaza, {14, 15, 19}},
    };
    for (const known& k : cases) {
        // The second argument is the Pokémon whose egg moves are shown. Passing the same number
        // twice makes the egg list use the same learnset as the other two, so its columns must be
        // the same ones without those of generation 1.
        host->open_pokemon(k.pokemon, k.pokemon);
        rows by_rule;
        groups_by_rule(learnset_view::of(pokemon_table, k.pokemon), version_root, by_rule);
        // The rule is compared with the table first. If that fails, the expectation or the data is
        // off; if only the later lines fail, the window disagrees with the rule.
        EXPECT_EQ(sorted(by_rule), k.columns) << k.pokemon;
        EXPECT_EQ(sorted(host->lists.version_groups()), k.columns) << k.pokemon;
        EXPECT_EQ(version_columns_of("LstM"), k.columns) << k.pokemon;
        EXPECT_EQ(version_columns_of("LstT"), k.columns) << k.pokemon;
        EXPECT_EQ(version_columns_of("LstE"), above_first_generation(k.columns)) << k.pokemon;
    }
}

TEST_F(move_lists_window_test, every_pokemon_gets_the_columns_the_rule_derives) {
    // Counts how often Red/Blue has a column of its own, so that the comparison cannot pass on
    // data in which the hard case, a split first generation, hardly occurs.
    int split_generation_one = 0;
    for (int p = 1; p <= 386; ++p) {
        rows by_rule;
        groups_by_rule(learnset_view::of(pokemon_table, p), version_root, by_rule);
        host->open_pokemon(p, p);
        // A fatal assertion stops at the first Pokémon that differs instead of reporting hundreds
        // of consequences of one cause.
        ASSERT_EQ(sorted(host->lists.version_groups()), sorted(by_rule)) << p;
        ASSERT_EQ(version_columns_of("LstM"), sorted(by_rule)) << p;
        const rows& groups = host->lists.version_groups();
        if (std::find(groups.begin(), groups.end(), 3) != groups.end())
            ++split_generation_one;
    }
    EXPECT_GT(split_generation_one, 13) << "Red/Blue apart from Yellow, Eevee, Nidoking, Kadabra and Gyarados among them";
}

// A version column stands for several versions; whatever it shows must be true of each of
// them. Over every Pokémon, its two lists and its egg list (the family's base form's): every
// row reads one code in all the clusters of every shown column.
TEST_F(move_lists_window_test, no_column_hides_a_version_that_teaches_differently) {
    // Guards against passing on nothing: with empty lists or no shown columns the loops below
    // would compare nothing, and only the count at the end would tell.
    int checked = 0;
    for (int p = 1; p <= 386; ++p) {
        host->open_pokemon(p, p);
        // Holds a reference to the rows kept by the window's lists, so it is valid only until the
        // next open_pokemon. Here it is created and used up within one pass for one Pokémon.
        struct shown_list {
            const char* id;
            const rows& rows_of;
        };
        for (const shown_list& l : {shown_list{"LstM", host->lists.level_rows()},
                                    shown_list{"LstT", host->lists.machine_rows()},
                                    shown_list{"LstE", host->lists.egg_rows()}}) {
            // Valid for the egg list too, because open_pokemon(p, p) makes the Pokémon its own egg
            // parent. With another parent the egg rows would index a different learnset.
            const learnset_view learnset = learnset_view::of(pokemon_table, p);
            for (int v : version_columns_of(l.id)) {
                const rows clusters = version_clusters(v);
                for (int r : l.rows_of)
                    for (int c : clusters) {
                        ++checked;
                        ASSERT_EQ(learnset.code(r, c), learnset.code(r, clusters[0]))
                            << "Pokémon " << p << " " << l.id << " column " << v << " entry " << r << " cluster " << c;
                    }
            }
        }
    }
    EXPECT_GT(checked, 100000);
}

// Pikachu's tutor moves: each reads the tutor text in the columns of the versions whose tutor
// teaches it and "---" elsewhere; Mega Punch is Emerald's tutor, FireRed/LeafGreen's tutor
// and TM01, and the columns say which.
TEST_F(move_lists_window_test, pikachu_tutor_moves_name_the_versions_that_teach_them) {
    host->open_pokemon(pikachu, pichu);
    const rows columns = version_columns_of("LstT");
    ASSERT_EQ(columns, (rows{3, 4, 8, 9, 14, 15, 19}));
    // Colour bytes stand in front of a cell's text: 1, 2 and 3 each announce the red, green or
    // blue value in the next byte. Here green is 0x80; the grey below sets the three of them to
    // 0xAB. The whole string is compared, so a wrong colour fails as well as a wrong word.
    const std::string tutor = "\x02\x80" + lang_get_text(text_ids::learn_tutor);
    const std::string grey = "\x01\xAB\x02\xAB\x03\xAB---";
    const rows& machine = host->lists.machine_rows();
    const learnset_view learnset = learnset_view::of(pokemon_table, pikachu);
    int tutor_rows = 0;
    std::vector<std::string> mega_punch;
    for (int row = 0; row < static_cast<int>(machine.size()); ++row) {
        const int r = machine[static_cast<std::size_t>(row)];
        // Each row is condensed to one letter per column: T for the tutor text, - for the grey
        // dashes and M for anything else, which in these rows should be a machine code. "MM-----"
        // thus means a machine in Red/Blue and Yellow and nothing in the other five columns.
        std::string line;
        bool any_tutor = false;
        for (int v : columns) {
            const std::string text = cell("LstT", v, row);
            any_tutor = any_tutor || text == tutor;
            line += (text == tutor ? "T" : text == grey ? "-" : "M");
        }
        // The first column promises a tutor move, so at least one version column has to carry the
        // tutor text. The check fails when a group column merges a version that has the tutor with
        // one that lacks it and shows the latter.
        if (cell("LstT", move_column_machine, row) == "-T-") {
            ++tutor_rows;
            EXPECT_TRUE(any_tutor) << "row " << row << " reads \"not learnt\" in every column: " << line;
        }
        // Value 0 of an entry is its move number. Mega Punch (5) has several entries in this
        // learnset, so its lines are collected instead of searching for a single row.
        if (learnset.code(r, 0) == 5)
            mega_punch.push_back(line);
    }
    EXPECT_GE(tutor_rows, 19);
    // Columns RB, Y, GS, C, RS, E, FRLG.
    EXPECT_EQ(mega_punch, (std::vector<std::string>{"-----T-", "MM-----", "------T"}));
}

TEST_F(move_lists_window_test, pikachu_cells_as_the_games_teach_them) {
    host->open_pokemon(pikachu, pichu);
    const rows& level = host->lists.level_rows();
    // Rows are found by the name the list displays, so a change in row order does not disturb the
    // cases. A missing move gives -1, which is asserted against before the row is used.
    const auto row_of = [&](const char* move) {
        for (int row = 0; row < static_cast<int>(level.size()); ++row)
            if (cell("LstM", move_column_name, row) == move)
                return row;
        return -1;
    };
    const std::string grey = "\x01\xAB\x02\xAB\x03\xAB---";
    struct taught {
        const char* move;
        std::string red_blue, yellow, generation_2, generation_3;
    };
    const taught cases[] = {
        {"Thunder Shock", "\x03\xFF(0)", "\x03\xFF(0)", "\x03\xFF(0)", "\x03\xFF(0)"},
        {"Thunder Wave", "9", "8", "8", "8"},
        {"Quick Attack", "16", "11", "11", "11"},
        {"Swift", "26", grey, grey, grey},
        {"Thunder", "43", "41", "41", "41"},
        {"Light Screen", grey, "50", "50", "50"},
    };
    for (const taught& t : cases) {
        const int row = row_of(t.move);
        ASSERT_GE(row, 0) << t.move;
        EXPECT_EQ(cell("LstM", 3, row), t.red_blue) << t.move;
        EXPECT_EQ(cell("LstM", 4, row), t.yellow) << t.move;
        // Columns 10 and 22 are not shown for Pikachu, whose generations 2 and 3 are split into
        // smaller groups. GETITEM answers for a group id whether or not its column is visible,
        // which allows one expected text per generation here.
        EXPECT_EQ(cell("LstM", 10, row), t.generation_2) << t.move;
        EXPECT_EQ(cell("LstM", 22, row), t.generation_3) << t.move;
    }
    // The entry column counts from 1 while rows count from 0. A row past the end has to give an
    // empty text, as the next check requires.
    EXPECT_EQ(cell("LstM", move_column_entry, 0), "1");
    EXPECT_EQ(cell("LstM", move_column_name, static_cast<int>(level.size())), "") << "past the last row";
    EXPECT_EQ(lang_get_text(text_ids::caption_egg_moves, {.p5 = "Pichu"}),
              host->find<tw_label>("cEGG")->text());
    // The first column of the TM/HM list: the TM or HM number of rows that have one; tutor
    // rows (Pikachu's tutors teach in one version only) read "-T-".
    const learnset_view learnset = learnset_view::of(pokemon_table, pikachu);
    int tutors = 0;
    for (int row = 0; row < static_cast<int>(host->lists.machine_rows().size()); ++row) {
        const int r = host->lists.machine_rows()[static_cast<std::size_t>(row)];
        const std::string number = cell("LstT", move_column_machine, row);
        bool machine = false;
        // Starts at 1 because value 0 is the move number, which may itself lie between 101 and
        // 200. In the codes that range means a machine: 101 to 150 are TM 1 to 50, and 151 to 200
        // are HM 1 to 50, so 165 reads H15.
        for (int k = 1; k < learnset.values(r); ++k)
            machine = machine || (learnset.code(r, k) >= 101 && learnset.code(r, k) <= 200);
        if (machine) {
            EXPECT_NE(number.find_first_of("0123456789"), std::string::npos) << row << " " << number;
        } else {
            ++tutors;
            EXPECT_EQ(number, "-T-") << row;
        }
    }
    // Without a single tutor row the "-T-" branch above would never have been tried.
    EXPECT_GT(tutors, 0);
}

TEST_F(move_lists_window_test, a_right_click_on_a_version_caption_sorts_and_filters) {
    host->open_pokemon(pikachu, pichu);
    const rows all = host->lists.level_rows();
    // In a caption click the first number is the column id and the second the mouse button, 0 for
    // left and 1 for right.
    report("LstM", NOTIFY_TYPE_CAPTIONCLICK, 3, 0);  // a left click opens nothing
    EXPECT_EQ(menu(), nullptr);
    tw_result answer = -3;
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_CAPTIONCLICK, 3, 1, 0, nullptr, answer));
    EXPECT_EQ(answer, 0);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->tag(), 6);
    EXPECT_EQ(menu()->menu_flags(), MENU_TITLE);
    const std::string sort_up = lang_get_text(text_ids::menu_sort, {.p1 = '0', .p2 = '9'});
    const std::string sort_down = lang_get_text(text_ids::menu_sort, {.p1 = '9', .p2 = '0'});
    // An entry id is the column id plus one action bit: 0x10000000 sorts ascending, 0x20000000
    // sorts descending and 0x1000000 filters. Id 0 is the title.
    EXPECT_EQ(menu_entries(),
              (std::vector<std::string>{"0:" + lang_get_text(text_ids::version_name.id(3)), "-",
                                        std::to_string(3 + 0x10000000) + ":" + sort_up,
                                        std::to_string(3 + 0x20000000) + ":" + sort_down, "-",
                                        std::to_string(3 + 0x1000000) + ":" + lang_get_text(text_ids::menu_filter_version)}));

    // Descending by Red/Blue: its levels from the highest, then the moves it does not teach.
    choose(3 + 0x20000000);
    const learnset_view learnset = learnset_view::of(pokemon_table, pikachu);
    std::vector<int> codes;
    for (int r : host->lists.level_rows())
        codes.push_back(learnset.code(r, 1));
    ASSERT_EQ(codes.size(), all.size());
    // Code 0 means not taught. The iterator splits the sorted codes into a descending part and a
    // tail of zeros, and its distance from the start is used again below as the number of rows the
    // filter must leave.
    const auto first_zero = std::find(codes.begin(), codes.end(), 0);
    EXPECT_TRUE(std::is_sorted(codes.begin(), first_zero, std::greater<>()));
    EXPECT_TRUE(std::all_of(first_zero, codes.end(), [](int c) { return c == 0; }));
    // Sorting may only reorder: as a set, the rows must still be those from before the click.
    EXPECT_EQ(sorted(host->lists.level_rows()), sorted(all));
    EXPECT_FALSE(host->find<triwindow>("LsMX")->visible()) << "sorted, not filtered";

    // Filtered to Red/Blue: only the moves it teaches, and the reset button appears.
    choose(3 + 0x1000000);
    EXPECT_EQ(host->lists.level_rows().size(), static_cast<std::size_t>(first_zero - codes.begin()));
    for (int r : host->lists.level_rows())
        EXPECT_NE(learnset.code(r, 1), 0);
    EXPECT_TRUE(host->find<triwindow>("LsMX")->visible());
    ASSERT_TRUE(host->lists.on_notify("LsMX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    // answer was 0 after the caption click, and choose() works on a variable of its own. The -3 is
    // therefore what the handler wrote for the button press, not the initial value left over.
    EXPECT_EQ(answer, -3);
    // Compared without sorting on purpose: the reset has to undo the descending order along with
    // the filter.
    EXPECT_EQ(host->lists.level_rows(), all);
    EXPECT_FALSE(host->find<triwindow>("LsMX")->visible());

    // The move-name caption sorts by letters and has no filter.
    ASSERT_TRUE(host->lists.on_notify("LstT", NOTIFY_TYPE_CAPTIONCLICK, move_column_name, 1, 0, nullptr, answer));
    // Tags tell the menus apart: 6 came from a caption of the level list, 10 from one of the TM/HM
    // list. The name column has id 0x100, which takes the place of the version id in the entry
    // ids.
    EXPECT_EQ(menu()->tag(), 10);
    EXPECT_EQ(menu_entries(), (std::vector<std::string>{
                                  "0:" + lang_get_text(text_ids::move_column_name), "-",
                                  std::to_string(0x100 + 0x10000000) + ":" + lang_get_text(text_ids::menu_sort, {.p1 = 'A', .p2 = 'Z'}),
                                  std::to_string(0x100 + 0x20000000) + ":" + lang_get_text(text_ids::menu_sort, {.p1 = 'Z', .p2 = 'A'})}));
    choose(0x100 + 0x10000000);
    std::vector<std::string> names;
    for (int row = 0; row < static_cast<int>(host->lists.machine_rows().size()); ++row)
        names.push_back(cell("LstT", move_column_name, row));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const rows by_name = host->lists.machine_rows();
    choose(0);  // the title does nothing
    EXPECT_EQ(host->lists.machine_rows(), by_name);
}

TEST_F(move_lists_window_test, a_right_click_with_the_pointer_opens_the_caption_menu) {
    host->open_pokemon(pikachu, pichu);
    listview* list = host->find<listview>("LstM");
    // The middle of Yellow's caption, in screen coordinates.
    int x = 0;
    // Adds up the widths and gaps of the visible columns in front of Yellow, then half of Yellow's
    // own width. Hidden columns take no place and must be skipped, or the click would land on a
    // caption further right.
    for (const listview_column& c : list->columns()) {
        if (c.id == 4) {
            x += c.width / 2;
            break;
        }
        if (c.visible)
            x += c.width + listview_column_gap;
    }
    int sx = x, sy = 5;
    // Control positions are relative to their parent, so they are summed up the chain. The loop
    // ends at the window without a parent, whose offset is not added here; its place on the screen
    // comes from the platform window below.
    for (const triwindow* w = list; w && w->parent(); w = w->parent()) {
        sx += w->rect().x;
        sy += w->rect().y;
    }
    const platform_rect where = screen().window(host->hwnd())->rect;
    // Events are dispatched after each step so that the window has handled the movement before the
    // button goes down, in the order a real mouse would deliver them.
    screen().move_mouse(where.x + sx, where.y + sy);
    screen().dispatch_events();
    screen().press_button(1);
    screen().dispatch_events();
    screen().release_button(1);
    screen().dispatch_events();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->tag(), 6);
    // Asserted because the next line reads the first entry, which would be out of bounds in an
    // empty menu.
    ASSERT_FALSE(menu()->items().empty());
    EXPECT_EQ(menu()->items()[0].text, lang_get_text(text_ids::version_name.id(4)));
    choose(4 + 0x1000000);
    // Cluster 2 is Yellow, so the rows left by the filter need a code other than 0 there.
    const learnset_view learnset = learnset_view::of(pokemon_table, pikachu);
    for (int r : host->lists.level_rows())
        EXPECT_NE(learnset.code(r, 2), 0) << "taught in Yellow";
    save_frame("move_lists_level_pikachu_yellow.png");
}

TEST_F(move_lists_window_test, the_add_remove_menu_hides_and_shows_versions_in_all_three_lists) {
    host->open_pokemon(eevee, eevee);
    ASSERT_EQ(version_columns_of("LstE"), (rows{8, 9, 14, 15, 19}));
    tw_result answer = -3;
    ASSERT_TRUE(host->lists.on_notify("LsE~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(menu()->tag(), 7);
    std::vector<std::string> expected{"0:" + lang_get_text(text_ids::move_column_entry),
                                      "512:" + lang_get_text(text_ids::move_column_number),
                                      "513:" + lang_get_text(text_ids::move_column_row), "-"};
    const rows leaves = host->lists.version_leaves();
    // The id comes from the position among all leaves, not among the listed ones. The egg menu
    // leaves out ids 1 to 3 of generation 1 and starts with id 4 for leaf 6; numbering only the
    // listed entries would toggle the wrong version.
    for (std::size_t i = 0; i < leaves.size(); ++i)
        if (leaves[i] > 5)
            expected.push_back(std::to_string(i + 1) + ":" + lang_get_text(text_ids::version_name.id(leaves[i])));
    expected.push_back("-");
    expected.push_back("256:" + lang_get_text(text_ids::move_column_name));
    expected.push_back("-");
    for (int column : move_data_columns)
        expected.push_back(std::to_string(column) + ":" +
                           lang_get_text(text_ids::move_data_menu.nth(move_data_index(column))));
    EXPECT_EQ(menu_entries(), expected);
    EXPECT_EQ(menu()->item_flags_at(0), std::uint32_t{MENU_ITEM_RADIO | MENU_ITEM_CHECKED});
    EXPECT_EQ(menu()->item_flags_at(1), std::uint32_t{MENU_ITEM_RADIO});

    // Crystal (leaf 6 of the table) off: its column goes from all three lists, and back.
    choose(6);
    EXPECT_EQ(version_columns_of("LstM"), (rows{3, 4, 8, 14, 15, 19}));
    EXPECT_EQ(version_columns_of("LstT"), (rows{3, 4, 8, 14, 15, 19}));
    EXPECT_EQ(version_columns_of("LstE"), (rows{8, 14, 15, 19}));
    choose(6);
    EXPECT_EQ(version_columns_of("LstM"), (rows{3, 4, 8, 9, 14, 15, 19}));
    EXPECT_EQ(version_columns_of("LstE"), (rows{8, 9, 14, 15, 19}));

    // Every leaf off: no version column anywhere, also for the next Pokémon.
    for (int id = 1; id <= 11; ++id)
        choose(id);
    for (const char* list : {"LstM", "LstE", "LstT"})
        EXPECT_EQ(version_columns_of(list), rows{}) << list;
    // Opening another Pokémon derives new groups. The check makes sure that the hidden versions
    // are remembered across that and do not come back with the new columns.
    host->open_pokemon(pikachu, pichu);
    EXPECT_EQ(version_columns_of("LstM"), rows{});
    // Red and Blue back: they share the Red/Blue column.
    choose(1);
    choose(2);
    EXPECT_EQ(version_columns_of("LstM"), (rows{3}));
    EXPECT_EQ(version_columns_of("LstE"), rows{}) << "no egg moves in generation 1";

    // The first column is a radio choice of this list only; the move name a check of this list.
    choose(0x201);
    EXPECT_EQ(host->find<listview>("LstE")->columns()[0].id, move_column_row);
    EXPECT_EQ(host->find<listview>("LstM")->columns()[0].id, move_column_entry);
    EXPECT_EQ(menu()->item_flags_at(2), std::uint32_t{MENU_ITEM_RADIO | MENU_ITEM_CHECKED});
    EXPECT_EQ(menu()->item_flags_at(0), std::uint32_t{MENU_ITEM_RADIO});
    // For the move name the entry toggles, so it is chosen twice to bring the column back. The
    // check on LstM in between shows that its name column is independent of the egg list's.
    choose(0x100);
    EXPECT_EQ(send("LstE", NOTIFY_TYPE_CAPTIONISON, move_column_name), 0);
    EXPECT_EQ(send("LstM", NOTIFY_TYPE_CAPTIONISON, move_column_name), 1);
    choose(0x100);
    EXPECT_EQ(send("LstE", NOTIFY_TYPE_CAPTIONISON, move_column_name), 1);
}

TEST_F(move_lists_window_test, the_move_data_columns_show_sort_and_hint) {
    constexpr int thunderbolt = 85, swift = 129;
    host->open_pokemon(pikachu, pichu);
    for (const char* list : {"LstM", "LstE", "LstT"})
        for (int column : move_data_columns)
            EXPECT_EQ(send(list, NOTIFY_TYPE_CAPTIONISON, column), 0) << list << " " << column << ": hidden at first";

    // Shown from the TM/HM list's add/remove menu, in that list only, each entry with its hint.
    tw_result answer = -3;
    ASSERT_TRUE(host->lists.on_notify("LsT~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    const tw_label* bar = host->find<tw_label>("SBAR");
    ASSERT_NE(bar, nullptr);
    for (int column : move_data_columns) {
        // Pointing at an entry comes before choosing it, as with a mouse, and the hint must
        // already be in the status bar by then. The column itself appears only with the choice.
        ASSERT_TRUE(host->lists.on_menu_notify(NOTIFY_TYPE_MENU_MOUSEOVER, menu()->tag(), column, menu(), answer));
        EXPECT_EQ(bar->text(), lang_get_text(text_ids::move_data_hint.nth(move_data_index(column))));
        choose(column);
        EXPECT_EQ(send("LstT", NOTIFY_TYPE_CAPTIONISON, column), 1) << column;
        EXPECT_EQ(send("LstM", NOTIFY_TYPE_CAPTIONISON, column), 0) << column;
    }
    // The name entry has no hint of its own. Without clearing the bar, the hint of the last data
    // column would stay there and describe the wrong entry.
    ASSERT_TRUE(host->lists.on_menu_notify(NOTIFY_TYPE_MENU_MOUSEOVER, menu()->tag(), move_column_name, menu(), answer));
    EXPECT_EQ(bar->text(), "") << "no hint of another entry stays";
    for (const listview_column& c : host->find<listview>("LstT")->columns())
        if (is_move_data_column(c.id)) {
            EXPECT_GE(c.width, text_width(move_caption(-1, c.id))) << c.id << ": no caption is cut";
        }

    // The cells of two rows a person can check.
    const learnset_view learnset = learnset_view::of(pokemon_table, pikachu);
    // Searches by move number in the rows as displayed, since machine_rows() holds entry numbers
    // of the learnset and not moves. A result is valid only until the list is sorted again.
    const auto row_of = [&](int move) {
        const rows& shown = host->lists.machine_rows();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (learnset.code(shown[i], 0) == move)
                return static_cast<int>(i);
        return -1;
    };
    const int bolt = row_of(thunderbolt);
    const int swift_row = row_of(swift);
    ASSERT_GE(bolt, 0);
    ASSERT_GE(swift_row, 0);
    EXPECT_EQ(cell("LstT", move_column_type, bolt), type_badge(4)) << "the Electric badge";
    EXPECT_EQ(cell("LstT", move_column_power, bolt), "95");
    EXPECT_EQ(cell("LstT", move_column_accuracy, bolt), "100");
    EXPECT_EQ(cell("LstT", move_column_pp, bolt), "15");
    EXPECT_EQ(cell("LstT", move_column_class, bolt), lang_get_text(text_ids::damage_class_name.nth(1)));
    // An accuracy of 0 in the move table is shown as a dash, byte 0x97, instead of a number. The
    // width check after it makes sure that the byte is not drawn as nothing.
    EXPECT_EQ(cell("LstT", move_column_accuracy, swift_row), "\x97") << "never misses";
    EXPECT_GT(list_text_width(*font_get(0), "\x97"), 0) << "the skin font draws the em dash";

    // Plain text has no badges: the clipboard copy names the type.
    const text_table copied = host->lists.clipboard_table("LstT");
    // The column is looked up by caption because the table holds captions and texts but no column
    // ids. Its rows are in the order of the list, so the row found for Thunderbolt also fits here.
    const auto type_at = std::find(copied.captions.begin(), copied.captions.end(), move_caption(-1, move_column_type));
    ASSERT_NE(type_at, copied.captions.end());
    EXPECT_EQ(copied.captions.back(), move_caption(-1, move_column_class));
    const auto type_column = static_cast<std::size_t>(type_at - copied.captions.begin());
    EXPECT_EQ(copied.rows[static_cast<std::size_t>(bolt)][type_column], lang_get_type(4));
    EXPECT_EQ(copied.rows[static_cast<std::size_t>(bolt)][type_column + 1], "95");

    // The caption menu of a data column is titled with its menu text and sorts by its numbers.
    ASSERT_TRUE(host->lists.on_notify("LstT", NOTIFY_TYPE_CAPTIONCLICK, move_column_power, 1, 0, nullptr, answer));
    EXPECT_EQ(menu()->tag(), 10);
    EXPECT_EQ(menu_entries()[0], "0:" + lang_get_text(text_ids::move_data_menu.nth(1)));
    // Reads a field of the move table for the rows in their present order. It asks for the rows on
    // each call, so calling it after a choice gives the newly sorted values; field 1 is the type,
    // 2 the power and 3 the accuracy.
    const auto values = [&](int field) {
        std::vector<int> out;
        for (int r : host->lists.machine_rows())
            out.push_back(get_int(move_table, learnset.code(r, 0), field));
        return out;
    };
    // Kept from before the first sort to show that sorting neither drops nor repeats a row.
    const rows all = sorted(host->lists.machine_rows());
    choose(move_column_power + 0x20000000);
    const std::vector<int> powers = values(2);
    EXPECT_TRUE(std::is_sorted(powers.begin(), powers.end(), std::greater<>()));
    EXPECT_EQ(sorted(host->lists.machine_rows()), all);
    // Ascending accuracy puts the moves that never miss after those of accuracy 100.
    ASSERT_TRUE(host->lists.on_notify("LstT", NOTIFY_TYPE_CAPTIONCLICK, move_column_accuracy, 1, 0, nullptr, answer));
    choose(move_column_accuracy + 0x10000000);
    std::vector<int> accuracies = values(3);
    // Mirrors the expected order: the stored 0 would sort first, so it is replaced by 101 and then
    // has to come after 100. For example 70, 100, 0 becomes 70, 100, 101 and counts as sorted.
    for (int& a : accuracies)
        a = a == 0 ? 101 : a;
    EXPECT_TRUE(std::is_sorted(accuracies.begin(), accuracies.end()));
    EXPECT_EQ(cell("LstT", move_column_accuracy, static_cast<int>(accuracies.size()) - 1), "\x97");
    ASSERT_TRUE(host->lists.on_notify("LstT", NOTIFY_TYPE_CAPTIONCLICK, move_column_type, 1, 0, nullptr, answer));
    choose(move_column_type + 0x10000000);
    const std::vector<int> types = values(1);
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
    // The changed columns are in the TM/HM list, so its tab has to be in front before the picture
    // is taken.
    host->show_tab(6);
    save_frame("move_lists_data_columns.png");
}

TEST_F(move_lists_window_test, the_tm_list_offers_its_own_first_column) {
    host->open_pokemon(pikachu, pichu);
    tw_result answer = -3;
    ASSERT_TRUE(host->lists.on_notify("LsT~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(menu()->tag(), 9);
    const std::vector<std::string> entries = menu_entries();
    // A lower bound that leaves out separators and data columns; it mainly protects the access to
    // entries[3] below.
    ASSERT_GE(entries.size(), 16u) << "four first columns, eleven leaves, the name";
    EXPECT_EQ(entries[3], "514:" + lang_get_text(text_ids::caption_machine_number));
    // The checked radio entry is the machine number, which is this list's initial first column,
    // whereas the egg list starts with the entry number at position 0.
    EXPECT_EQ(menu()->item_flags_at(3), std::uint32_t{MENU_ITEM_RADIO | MENU_ITEM_CHECKED});
    EXPECT_EQ(menu()->item_flags_at(0), std::uint32_t{MENU_ITEM_RADIO});
}

TEST_F(move_lists_window_test, the_egg_move_parent_menu_switches_the_egg_list) {
    constexpr int azurill = 298, marill = 183, azumarill = 184;
    // The members are set before the Pokémon is opened, and the parent menu offers those of them
    // that have egg moves.
    host->state.family = {azurill, marill, azumarill};
    host->open_pokemon(azumarill, azurill);
    EXPECT_EQ(host->lists.egg_parent(), azurill);
    const auto egg_moves_of = [](int p) {
        const learnset_view learnset = learnset_view::of(pokemon_table, p);
        rows out;
        // Derives the expected rows straight from the data: an entry counts when some cluster has
        // code 250, the egg code. The break keeps an entry with that code in several versions from
        // being added twice.
        for (int r = 0; r < learnset.size(); ++r)
            for (int k = 1; k < learnset.values(r); ++k)
                if (learnset.code(r, k) == 250) {
                    out.push_back(r);
                    break;
                }
        return out;
    };
    EXPECT_EQ(host->lists.egg_rows(), egg_moves_of(azurill));
    tw_result answer = -3;
    ASSERT_TRUE(host->lists.on_notify("BRD~", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->tag(), 12);
    // In this menu the entry ids are the Pokémon numbers themselves, so choose(marill) picks the
    // parent directly.
    EXPECT_EQ(menu_entries(), (std::vector<std::string>{"298:Azurill", "183:Marill"})) << "Azumarill has no egg moves";
    EXPECT_EQ(menu()->item_flags_at(0), std::uint32_t{MENU_ITEM_RADIO | MENU_ITEM_CHECKED});
    EXPECT_EQ(menu()->item_flags_at(1), std::uint32_t{MENU_ITEM_RADIO});

    // A selection is made first so that its reset can be seen: after the change of parent the row
    // would point to a different move, and the list must report -1.
    host->lists.select("LstE", 2);
    choose(marill);
    EXPECT_EQ(host->lists.egg_parent(), marill);
    EXPECT_EQ(host->lists.egg_rows(), egg_moves_of(marill));
    // Makes sure that the two parents really differ; otherwise the comparison above would also
    // pass if the menu had changed nothing.
    EXPECT_NE(egg_moves_of(marill), egg_moves_of(azurill));
    EXPECT_EQ(host->lists.selected("LstE"), -1);
    EXPECT_EQ(host->find<tw_label>("cEGG")->text(), lang_get_text(text_ids::caption_egg_moves, {.p5 = "Marill"}));
    // The egg list reads the parent's learnset.
    const learnset_view marill_moves = learnset_view::of(pokemon_table, marill);
    EXPECT_EQ(cell("LstE", move_column_name, 0), get_string(move_table, marill_moves.code(host->lists.egg_rows()[0], 0), 0x100));
}

TEST_F(move_lists_window_test, keyboard_selection_and_hints) {
    host->open_pokemon(pikachu, pichu);
    const int count = static_cast<int>(host->lists.level_rows().size());
    // focused_list names the list of a tab only once it has a selected row, and gives null before
    // that. It looks at the list of that tab alone, so selecting in LstM leaves tab 6 without one.
    EXPECT_EQ(host->lists.focused_list(7), nullptr) << "nothing selected yet";
    EXPECT_EQ(host->lists.row_count("LstM"), count);
    tw_result answer = -3;
    // Row numbers outside the list are pulled to its nearest end: 100 becomes count - 1, and -5
    // further down becomes 0.
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_SETSELECTED, 100, 0, 0, nullptr, answer));
    EXPECT_EQ(host->lists.selected("LstM"), count - 1) << "kept in range";
    EXPECT_STREQ(host->lists.focused_list(7), "LstM");
    EXPECT_EQ(host->lists.focused_list(6), nullptr);
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_GETSELECTED, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(answer, count - 1);
    host->lists.select("LstM", -5);
    EXPECT_EQ(host->lists.selected("LstM"), 0);
    host->lists.select("LstT", 1000);
    EXPECT_EQ(host->lists.selected("LstT"), host->lists.row_count("LstT") - 1);
    EXPECT_GT(send("LsT|", NOTIFY_TYPE_GETVAL), 0) << "scrolled to the selected row";
    EXPECT_STREQ(host->lists.focused_list(6), "LstT");
    // A name that is not one of the three lists gives harmless answers, -1 for the selection and 0
    // for the row count.
    EXPECT_EQ(host->lists.selected("LIST"), -1);
    EXPECT_EQ(host->lists.row_count("nope"), 0);

    const tw_label* bar = host->find<tw_label>("SBAR");
    ASSERT_NE(bar, nullptr);
    // The first number is the row under the pointer. Row 1 gives a hint with that move's name, and
    // -1, no row, gives the general hint of the list.
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_MOUSEMOVE, 1, 0, 0, nullptr, answer));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(bar->text(), lang_get_text(text_ids::hint_level_move, {.p5 = cell("LstM", move_column_name, 1).c_str()}));
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_MOUSEMOVE, -1, 0, 0, nullptr, answer));
    EXPECT_EQ(bar->text(), lang_get_text(text_ids::hint_level_list));
    ASSERT_TRUE(host->lists.on_notify("LsMX", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(bar->text(), lang_get_text(text_ids::hint_reset_filter));
    // A false result means that this part does not handle the message and leaves it to the window.
    // The cases are list and reset-button messages it has no hint for, a list that is not its own,
    // and a scrollbar change.
    EXPECT_FALSE(host->lists.on_notify("LsTX", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(host->lists.on_notify("LstT", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(host->lists.on_notify("LIST", NOTIFY_TYPE_GETITEM, 0, 0, 0, nullptr, answer));
    EXPECT_FALSE(host->lists.on_notify("LsM|", NOTIFY_TYPE_VALCHANGED, 0, 0, 0, nullptr, answer));

    report("LstM", NOTIFY_TYPE_CAPTIONCLICK, 4, 1);
    choose(4 + 0x1000000);
    const int shown = static_cast<int>(host->lists.level_rows().size());
    // While a filter is active the hint gives the rows left and the full count instead of a move.
    // The full count is the one taken before the filter was set.
    ASSERT_TRUE(host->lists.on_notify("LstM", NOTIFY_TYPE_MOUSEMOVE, 0, 0, 0, nullptr, answer));
    EXPECT_EQ(bar->text(), lang_get_text(text_ids::hint_level_filtered, {.p1 = shown, .p2 = count}));
}

// The hand-made learnset of a spare record, for the edge cases the real Dex does not have.
class move_lists_edge_test : public move_lists_window_test {
protected:
    // A record of its own for every test: records cannot lose their lists, so each test
    // starts from one that has none.
    static inline int next_spare = 999;
    // Runs with the construction of the fixture, and GoogleTest builds a new one for each test, so
    // each gets its own number from the shared counter: 1000 follows 999.
    int spare = next_spare++;
    // Each vector is one entry, the move number followed by a code per cluster. New entries are
    // added behind those the record already has, so a second call extends the learnset instead of
    // replacing it.
    void learnset(std::initializer_list<std::vector<int>> entries) {
        for (const std::vector<int>& e : entries) {
            const int j = list_size(pokemon_table, spare, dex_learnset_field);
            for (std::size_t k = 0; k < e.size(); ++k)
                set_list_value(pokemon_table, spare, dex_learnset_field, j, static_cast<int>(k), e[k]);
        }
    }
};

TEST_F(move_lists_edge_test, edge_cases_of_hand_made_learnsets) {
    // Tackle (33) at level 5 everywhere, Mega Punch (5) by TM01 in Red/Blue only, an HM 15 in
    // Gold/Silver, a tutor only in FireRed/LeafGreen, an egg move in Red/Blue's cluster.
    learnset({{33, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 101, 0, 0, 0, 0, 0, 0, 0}, {15, 0, 0, 165, 0, 0, 0, 0, 0},
              {14, 0, 0, 0, 0, 0, 0, 251, 251}, {34, 250, 0, 0, 0, 0, 0, 0, 0}});
    host->open_pokemon(spare, spare);
    // Rows are entry numbers in the learnset, counted from 0. The code decides the list: 5 is a
    // level, 101, 165 and 251 are TM, HM and tutor, which share a list, and 250 is an egg move.
    EXPECT_EQ(host->lists.level_rows(), (rows{0}));
    EXPECT_EQ(host->lists.machine_rows(), (rows{1, 2, 3}));
    EXPECT_EQ(host->lists.egg_rows(), (rows{4}));
    const rows columns = version_columns_of("LstM");
    // The tutor in FireRed/LeafGreen against 0 in Ruby/Sapphire and Emerald splits
    // generation 3, so that no column reads "not learnt" for a version with the tutor.
    EXPECT_EQ(columns, (rows{3, 4, 8, 9, 16, 19}));
    EXPECT_EQ(cell("LstT", 19, 2), "\x02\x80" + lang_get_text(text_ids::learn_tutor));
    // Row 2 of the TM/HM list is the tutor entry. Column 16 stands for clusters 5 and 6, both 0,
    // while column 19 stands for 7 and 8, both 251, so each column tells the truth for its
    // versions.
    EXPECT_EQ(cell("LstT", 16, 2), "\x01\xAB\x02\xAB\x03\xAB---");
    for (int v : columns)
        EXPECT_EQ(cell("LstM", v, 0), "5") << v;
    EXPECT_EQ(cell("LstT", move_column_machine, 0), "1");
    // Red/Blue has code 101 for Mega Punch, hence TM01, and Yellow has 0, hence the dashes. The
    // first column of the same row gives only the bare number of the machine.
    EXPECT_EQ(cell("LstT", 3, 0), "\x01\x40\x02\x40TM01");
    EXPECT_EQ(cell("LstT", 4, 0), "\x01\xAB\x02\xAB\x03\xAB---");
    EXPECT_EQ(cell("LstT", 8, 1), "\x01\x80H 15");
    // The version column and the first column write an HM differently: code 165 is "H 15" with a
    // colour in front in the former and plain "H15" in the latter.
    EXPECT_EQ(cell("LstT", move_column_machine, 1), "H15");
    EXPECT_EQ(cell("LstT", move_column_machine, 2), "-T-");
    EXPECT_EQ(version_columns_of("LstE"), (rows{8, 9, 16, 19})) << "never Red/Blue or Yellow";
}

// The egg list shows the parent's learnset, so its columns come from the parent's: Pikachu
// (one set of columns for its own lists) with Pichu's egg moves, Volt Tackle in Emerald only.
TEST_F(move_lists_window_test, the_egg_list_groups_the_versions_of_its_parent) {
    constexpr int volt_tackle = 344;
    host->open_pokemon(pikachu, pichu);
    // The expectation is computed from the parent's learnset without going through the window.
    // Leaves and shown flags come from the lists, because they decide which groups become columns.
    const rows parent_columns =
        version_columns(group_versions(learnset_view::of(pokemon_table, pichu)), host->lists.version_leaves(),
                        host->lists.version_shown());
    EXPECT_EQ(host->lists.egg_version_groups(), group_versions(learnset_view::of(pokemon_table, pichu)));
    EXPECT_EQ(version_columns_of("LstE"), above_first_generation(parent_columns));
    const learnset_view pichu_moves = learnset_view::of(pokemon_table, pichu);
    const rows& egg = host->lists.egg_rows();
    int volt_row = -1;
    for (int row = 0; row < static_cast<int>(egg.size()); ++row)
        if (pichu_moves.code(egg[static_cast<std::size_t>(row)], 0) == volt_tackle)
            volt_row = row;
    ASSERT_GE(volt_row, 0);
    const std::string egg_text = "\x02\x80" + lang_get_text(text_ids::learn_egg);
    const std::string grey = "\x01\xAB\x02\xAB\x03\xAB---";
    std::string line;
    // A question mark stands for any text that is neither the egg text nor the dashes, so an
    // unexpected cell shows up in the failure message.
    for (int v : version_columns_of("LstE"))
        line += cell("LstE", v, volt_row) == egg_text ? "E" : cell("LstE", v, volt_row) == grey ? "-" : "?";
    // First and last E at the same place means at most one. With no E both searches give npos and
    // this would pass too, so the assertion after it has to demand at least one.
    EXPECT_EQ(line.find('E'), line.rfind('E')) << line << ": Volt Tackle is an egg move of Emerald only";
    ASSERT_NE(line.find('E'), std::string::npos) << line;
    const rows egg_columns = version_columns_of("LstE");
    EXPECT_EQ(egg_columns[line.find('E')], 15) << "Emerald's column";
}

TEST_F(move_lists_edge_test, the_egg_columns_follow_the_parent_not_the_shown_pokemon) {
    // The shown Pokémon teaches one move alike everywhere (one root column); its parent has an
    // egg move in Emerald only, which the root column would read as Red/Blue's "---".
    learnset({{33, 5, 5, 5, 5, 5, 5, 5, 5}});
    // learnset() writes to the record in spare, so spare is pointed at the shown record and then
    // back at the parent. The last call extends the parent's learnset, whose entry 0 is already
    // Tackle; that is why the egg row expected below is 1.
    const int parent = spare;
    spare = next_spare++;
    const int shown = spare;
    learnset({{33, 5, 5, 5, 5, 5, 5, 5, 5}});
    spare = parent;
    learnset({{34, 0, 0, 0, 0, 0, 250, 0, 0}});
    host->open_pokemon(shown, parent);
    EXPECT_EQ(version_columns_of("LstM"), (rows{23}));
    // Only cluster 6 has the egg code. Generations 1 and 2 agree in both entries and stay together
    // as 11, Ruby/Sapphire (14) and Emerald (15) must be apart, and FireRed/LeafGreen agrees
    // within itself as 19.
    EXPECT_EQ(version_columns_of("LstE"), (rows{11, 14, 15, 19}));
    ASSERT_EQ(host->lists.egg_rows(), (rows{1}));
    EXPECT_EQ(cell("LstE", 15, 0), "\x02\x80" + lang_get_text(text_ids::learn_egg));
    EXPECT_EQ(cell("LstE", 14, 0), "\x01\xAB\x02\xAB\x03\xAB---");
    // The parent menu's choice regroups the egg list at once.
    host->lists.show_egg_moves(shown);
    EXPECT_EQ(version_columns_of("LstE"), (rows{23}));
}

TEST_F(move_lists_edge_test, level_100_is_a_level_and_hm_50_a_machine) {
    // Codes on both sides of the borders: 99 and 100 are still levels, 101 is the first TM and 200
    // the last HM. 252 lies beyond the machines but belongs to the level list.
    learnset({{33, 100, 0, 0, 0, 0, 0, 0, 0}, {15, 0, 0, 200, 0, 0, 0, 0, 0}, {16, 99, 0, 0, 0, 0, 0, 0, 0},
              {17, 0, 0, 0, 0, 0, 0, 101, 101}, {18, 0, 252, 0, 0, 0, 0, 0, 0}});
    host->open_pokemon(spare, spare);
    EXPECT_EQ(host->lists.level_rows(), (rows{0, 2, 4}));
    EXPECT_EQ(host->lists.machine_rows(), (rows{1, 3}));
    EXPECT_EQ(cell("LstM", 3, 0), "100");
    // Row 2 of the list is entry 4 of the learnset, since rows 1 and 3 went to the machines.
    // Column 4 is Yellow, whose cluster holds the 252.
    EXPECT_EQ(cell("LstM", 4, 2), "\x02\x80" + lang_get_text(text_ids::learn_level_list));
    EXPECT_EQ(cell("LstT", move_column_machine, 0), "H50");
}

TEST_F(move_lists_edge_test, data_without_meaning_falls_back) {
    // The entries are a move without codes, codes that belong to no list, a negative move number
    // with more values than there are clusters, and an extreme number with a negative code. Only
    // the third has a usable level.
    learnset({{33}, {9999, 201, 0, 253}, {-7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {0x7FFFFFFF, -1}});
    host->open_pokemon(spare, spare);
    // Codes outside the table put an entry into no list.
    EXPECT_EQ(host->lists.level_rows(), (rows{2}));
    EXPECT_EQ(host->lists.machine_rows(), rows{});
    // An unknown move has no name to show, but the column with the move number still gives the raw
    // value.
    EXPECT_EQ(cell("LstM", move_column_name, 0), "");
    EXPECT_EQ(cell("LstM", move_column_move, 0), "-7");
    for (int v : version_columns_of("LstM"))
        EXPECT_EQ(cell("LstM", v, 0), "7");
    report("LstM", NOTIFY_TYPE_CAPTIONCLICK, 22, 1);
    // Mixes sorting and filtering, also with ids that are not version columns, such as 0x201,
    // 0x202 and 60. Whatever each of them does, the only row must still be there at the end.
    for (int id : {22 + 0x10000000, 22 + 0x20000000, 0x201 + 0x20000000, 0x202 + 0x10000000, 22 + 0x1000000, 60 + 0x1000000})
        choose(id);
    EXPECT_EQ(host->lists.level_rows(), (rows{2}));
    // The reset button gives the unfiltered rows back.
    tw_result answer = -3;
    host->lists.on_notify("LsMX", NOTIFY_TYPE_PRESSED, 0, 0, 0, nullptr, answer);
    EXPECT_EQ(host->lists.level_rows(), (rows{2}));

    // An empty learnset: empty lists and no version column.
    const int empty = next_spare++;
    // Giving the record a name is enough to create it, so it exists without having any learnset
    // entries. This is a different case from the missing records at the end of the test.
    set_string(pokemon_table, empty, 0x100, "Empty");
    host->open_pokemon(empty, empty);
    EXPECT_EQ(host->lists.level_rows(), rows{});
    EXPECT_EQ(host->lists.version_groups(), rows{});
    EXPECT_EQ(version_columns_of("LstM"), rows{});
    EXPECT_EQ(cell("LstM", move_column_name, 0), "");
    // With no rows there is no nearest one to fall back to, so the selection stays -1 instead of
    // becoming 0.
    host->lists.select("LstM", 3);
    EXPECT_EQ(host->lists.selected("LstM"), -1);
    // A record that does not exist.
    host->open_pokemon(-1, 70000);
    EXPECT_EQ(host->lists.egg_rows(), rows{});
}

// Colour bytes drawn: grey "---" and olive TM codes appear as those colours on screen.
int pixels_of(const platform_image& image, std::uint32_t rgb) {
    // Counts exact matches of the lower 24 bits, red, green and blue; whatever the top byte of a
    // pixel holds is ignored.
    int n = 0;
    for (std::uint32_t p : image.pixels)
        n += (p & 0xFFFFFF) == rgb ? 1 : 0;
    return n;
}

TEST_F(move_lists_window_test, the_tabs_as_the_user_sees_them) {
    host->open_pokemon(pikachu, pichu);
    save_frame("move_lists_level_pikachu.png");
    // 0xABABAB is what the colour bytes of the dashes set for red, green and blue. In the same way
    // 0x404000 belongs to the TM codes, which set red and green to 0x40, and 0x008000 to the egg
    // text with green 0x80.
    EXPECT_GT(pixels_of(screen().frame(host->hwnd()), 0xABABAB), 0) << "grey ---";
    host->show_tab(6);
    save_frame("move_lists_machine_pikachu.png");
    EXPECT_GT(pixels_of(screen().frame(host->hwnd()), 0x404000), 0) << "olive TM codes";
    host->state.family = {298, 183, 184};
    host->open_pokemon(183, 183);
    // Opening a Pokémon does not bring the egg list to the front, so the tab is chosen before the
    // frame is saved and its pixels are counted.
    host->show_tab(4);
    save_frame("move_lists_egg_marill.png");
    EXPECT_GT(pixels_of(screen().frame(host->hwnd()), 0x008000), 0) << "dark green egg codes";
}

}  // namespace

namespace {

// Empty move lists say so in the list, and lose the text once they have rows again.
TEST_F(move_lists_window_test, an_empty_move_list_shows_the_empty_list_text) {
    constexpr int wurmple = 265, unown = 201;
    // A missing label and a hidden one both count as no text, so the checks do not depend on
    // whether the list has created its label yet.
    const auto empty_text = [&](const char* list) {
        const tw_label* label = host->find<listview>(list)->search_label();
        return label && label->visible() ? label->text() : std::string();
    };
    const std::string none = lang_get_text(text_ids::move_list_empty);
    // The message must not be empty, or a list that shows nothing would satisfy the comparisons
    // with it.
    ASSERT_FALSE(none.empty());
    host->state.family = {wurmple};
    host->open_pokemon(wurmple, wurmple);
    EXPECT_TRUE(host->lists.egg_rows().empty());
    EXPECT_EQ(empty_text("LstE"), none) << "Wurmple has no egg moves";
    EXPECT_EQ(empty_text("LstM"), "") << "but moves by level";
    host->state.family = {unown};
    host->open_pokemon(unown, unown);
    EXPECT_EQ(empty_text("LstT"), none) << "Unown learns no TM, HM or tutor move";
    EXPECT_EQ(empty_text("LstM"), "");
    // Back to a Pokémon with rows in both lists that were just empty, in the same window, so that
    // a label left visible from before would be noticed.
    host->state.family = {pikachu};
    host->open_pokemon(pikachu, pichu);
    EXPECT_EQ(empty_text("LstT"), "");
    EXPECT_EQ(empty_text("LstE"), "");
}

}  // namespace
