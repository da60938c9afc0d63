// The list model on the real Dex and the real language module of the program folder: cell
// texts of known Pokémon, every sort and filter on the 386 Pokémon, and the submenus.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_list/cell_texts.h"
#include "dex_list/column_kinds.h"
#include "dex_list/evolution_method_text.h"
#include "dex_list/learns_move.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"
#include "tests/support/real_program_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

using text_ids::text_id;

class list_model_data_test : public ::testing::Test {
protected:
    // The data is loaded once for the whole suite and the result kept in a static, since each test
    // gets a new fixture object.
    static void SetUpTestSuite() {
        s_ready = load_real_program_data();
    }
    static void TearDownTestSuite() {
        unload_real_program_data();
    }
    void SetUp() override {
        // The skip leaves SetUp at once and the test body does not run, so a machine without the
        // program folder reports skipped tests instead of failures.
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the Dex and the language module";
        // Each test starts from a newly built list, so sorts and filters of one test do not reach
        // the next.
        list.build_index(pokemon_table, 2);
    }

    int row_of(int number) const { return list.index_of(number); }
    // The tests name a Pokémon by number while cell_text wants a row. Going through row_of keeps
    // this right after a sort too.
    std::string cell(int kind, int number) const { return cell_text(list, kind, row_of(number)); }
    static int field(int number, int f) { return get_int(pokemon_table, number, f); }

    static inline bool s_ready = false;
    index_list list;
};

TEST_F(list_model_data_test, the_list_holds_the_386_pokemon_in_order) {
    ASSERT_EQ(list.count(), 386);
    for (int r = 0; r < 386; ++r)
        ASSERT_EQ(list.item(r), r + 1);
}

TEST_F(list_model_data_test, cell_texts_of_known_pokemon) {
    struct known_cell {
        int number;
        int kind;
        std::string expected;
    };
    // Texts that depend on the language are built with the same language functions the cells
    // should use, so they hold for whichever language is loaded; names, sizes and plain numbers
    // are literal. Bulbasaur's two percentages, 88 and 12, make up 100.
    const known_cell cases[] = {
        {1, 0, "1"},
        {1, 3, "1"},
        {1, 5, "Bulbasaur"},
        {1, 6, type_badge(5) + "/" + type_badge(8)},
        {1, 11, "70 cm"},
        {1, 12, "6 kg 900 g"},
        {1, 21, "1/7"},
        {1, 23, lang_format_percent(88.0f)},
        {1, 24, lang_format_percent(12.0f)},
        {1, 25, "---"},
        {1, 26, lang_get_text(text_ids::evolution_none)},
        {2, 25, "Bulbasaur"},
        {2, 26, lang_get_text(text_ids::evolution_level, {.p1 = 16})},
        {25, 4, "25"},
        {25, 6, type_badge(4)},
        {25, 7, lang_get_ability(9, 1)},
        {25, 8, lang_get_ability(9, 2)},
        {25, 11, "40 cm"},
        {25, 12, "6 kg"},
        {25, 14, "35"},
        {25, 17, "90"},
        {25, 20, "50"},
        {25, 25, "Pichu"},
        {25, 26, lang_get_text(text_ids::evolution_friendship)},
        {81, 6, type_badge(4) + "/" + type_badge(17)},
        {81, 21, "A"},
        {81, 23, lang_format_percent(0.0f)},
        {106, 26, lang_get_text(text_ids::evolution_attack_higher)},
        {134, 26, lang_get_text(text_ids::evolution_stone, {.p5 = lang_get_text(text_ids::stone_name.id(5)).c_str()})},
        {197, 26, lang_get_text(text_ids::evolution_friendship_night)},
        {208, 26, lang_get_text(text_ids::evolution_trade, {.p5 = lang_get_text(text_ids::trade_item_name.id(1)).c_str()})},
        {266, 26, lang_get_text(text_ids::evolution_random_first)},
        {292, 26, lang_get_text(text_ids::evolution_free_slot)},
        {350, 26, lang_get_text(text_ids::evolution_beauty)},
        {151, 6, type_badge(11)},
        {152, 20, "---"},
        {150, 20, "154"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell(c.kind, c.number), c.expected) << "Pokemon " << c.number << ", kind " << c.kind;
    // Both sides of the comparisons above would agree if the language module returned nothing, so
    // one text is checked to be non-empty.
    EXPECT_FALSE(lang_get_text(text_ids::evolution_level, {.p1 = 16}).empty());
    for (int k = 0; k < kind_count(); ++k)
        EXPECT_FALSE(column_caption(k).empty()) << "kind " << k;
}

TEST_F(list_model_data_test, every_kind_sorts_the_whole_list_in_both_directions) {
    capture_output out;
    // Compared as a set because the order changes with each sort: no record may be lost or
    // replaced by another.
    const std::set<std::int32_t> all(list.items().begin(), list.items().end());
    for (int k = 0; k < kind_count(); ++k)
        for (bool descending : {false, true}) {
            sort_by_kind(list, k, descending, 0);
            ASSERT_EQ(std::set<std::int32_t>(list.items().begin(), list.items().end()), all) << "kind " << k;
        }
    // A sort catches an exception from a comparator and reports it as an info, so empty infos show
    // that no comparator threw.
    EXPECT_EQ(out.infos, "");
}

TEST_F(list_model_data_test, type_pairs_ascend_and_a_second_sort_keeps_the_first_as_tie_break) {
    // The order of these two calls matters: the later sort decides, and the earlier one survives
    // among equal type pairs.
    sort_by_kind(list, 5, false, 0);  // names
    sort_by_kind(list, 6, false, 0);  // types
    // A single type counts as that type twice, and the smaller number goes first so that the order
    // of the two types does not matter. Pikachu gives (4, 4) and Magnemite (4, 17), so Pikachu's
    // pair comes first.
    auto pair_of = [](int number) {
        int a = field(number, 4), b = field(number, 5);
        if (b == 0)
            b = a;
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    for (int r = 1; r < list.count(); ++r) {
        const auto before = pair_of(list.item(r - 1)), now = pair_of(list.item(r));
        ASSERT_LE(before, now) << "row " << r;
        if (before == now) {
            // Strictly less, because within one type pair two neighbouring rows must not carry the
            // same name.
            ASSERT_LT(list.row_text(r - 1, 0x100), list.row_text(r, 0x100)) << "row " << r;
        }
    }
}

TEST_F(list_model_data_test, evolution_methods_keep_the_unevolved_last_in_both_directions) {
    // L, W and X share rank 1 since their rows are mixed by level. A method without a rank of its
    // own gets 9, which would show up as a break in the order.
    auto rank = [](int number) {
        switch (field(number, 0x1B)) {
        case 'L': case 'W': case 'X': return 1;
        case 'C': return 2;
        case 'H': return 3;
        case 'S': return 4;
        case 'T': return 5;
        default: return 9;
        }
    };
    for (bool descending : {false, true}) {
        sort_by_kind(list, 26, descending, 0);
        const int first_unevolved = list.find_value('-', 0x1B, 0);
        // Rules out both -1, no unevolved row at all, and 0, unevolved rows at the top. The loops
        // below split the list at this row.
        ASSERT_GT(first_unevolved, 0);
        for (int r = first_unevolved; r < list.count(); ++r)
            ASSERT_EQ(list.row_int(r, 0x1B), '-') << "row " << r;
        for (int r = 1; r < first_unevolved; ++r) {
            const int a = rank(list.item(r - 1)), b = rank(list.item(r));
            // Descending turns round the ranks of the evolved rows alone; the block of '-' rows
            // checked above keeps its place at the end.
            ASSERT_TRUE(descending ? a >= b : a <= b) << "row " << r;
        }
    }
    // Level 7 comes first: Metapod by level, then the random branches that count as level 7,
    // all before Ivysaur's level 16.
    sort_by_kind(list, 26, false, 0);
    EXPECT_EQ(list.item(0), 11);
    EXPECT_LT(list.index_of(266), list.index_of(2));
    EXPECT_LT(list.index_of(268), list.index_of(2));
}

TEST_F(list_model_data_test, filters_keep_exactly_the_matching_pokemon) {
    struct filter_case {
        int kind;
        int value;
        bool (*matches)(int number, int value);
    };
    // Each matcher reads the table fields directly, as a second opinion on the filter. For kinds
    // 5, 23 and 24 the value picks a menu entry and is not a field's content, so the matcher
    // ignores it: entry 1 of kind 5 means names with the initial B.
    const filter_case cases[] = {
        {5, 1, [](int n, int) { return get_string(pokemon_table, n, 0x100)[0] == 'B'; }},
        {6, 17, [](int n, int v) { return field(n, 4) == v || field(n, 5) == v; }},
        {7, 26, [](int n, int v) { return field(n, 0xA) == v || field(n, 0xB) == v; }},
        {13, 9, [](int n, int v) { return field(n, 0xC) == v; }},
        {21, 15, [](int n, int v) { return field(n, 0xE) == v || field(n, 0xF) == v; }},
        {23, 4, [](int n, int) { return field(n, 0x11) == 0 && field(n, 0x12) == 0; }},
        {24, 2, [](int n, int) { return field(n, 0x11) == 0 && field(n, 0x12) != 0; }},
    };
    for (const auto& c : cases) {
        // A new list per case, since filtering narrows what is already there.
        index_list filtered;
        filtered.build_index(pokemon_table, 2);
        filter_by_kind(filtered, c.kind, c.value);
        int expected = 0;
        for (int n = 1; n <= 386; ++n)
            expected += c.matches(n, c.value) ? 1 : 0;
        // A case that matches nothing would pass without testing the filter.
        EXPECT_GT(expected, 0) << "kind " << c.kind;
        // An equal count together with the check of each row below proves the exact set, because
        // the list holds each record once.
        EXPECT_EQ(filtered.count(), expected) << "kind " << c.kind;
        for (int r = 0; r < filtered.count(); ++r)
            EXPECT_TRUE(c.matches(filtered.item(r), c.value)) << "kind " << c.kind << ", row " << r;
    }
}

TEST_F(list_model_data_test, the_abilities_submenu_has_a_column_per_twenty_abilities) {
    int counter = -1;
    std::vector<int> ids;
    // submenu_item moves the counter on to the next entry and returns an empty label at the end.
    // The limit of 200 stops the loop if that end does not come.
    for (std::string label = submenu_item(7, counter); !label.empty() && ids.size() < 200;
         label = submenu_item(7, counter))
        ids.push_back(counter);
    ASSERT_EQ(ids.size(), 80u) << "77 abilities and three markers";
    // Twenty ids fill indexes 0 to 19, then a marker carries the id of the next ability plus
    // 0xFFFF: 21 + 65535 = 65556. Ability 21 itself follows at index 21, which puts the next
    // markers at 41 and 62.
    EXPECT_EQ(ids[20], 21 + 0xFFFF);
    EXPECT_EQ(ids[41], 41 + 0xFFFF);
    EXPECT_EQ(ids[62], 61 + 0xFFFF);
    EXPECT_EQ(ids.back(), 77);
}

}  // namespace

namespace {

// The record of the move with this name; -1 when there is none.
int move_named(const char* name) {
    for (int m = 0; m < record_count(move_table); ++m)
        if (get_string(move_table, m, 0x100) == name)
            return m;
    return -1;
}

TEST_F(list_model_data_test, who_learns_surf_in_generation_3_with_a_type_filter_and_a_sort) {
    const int surf = move_named("Surf");
    // Stops here on -1, the answer for an unknown name; otherwise the expected set would be built
    // for a move that does not exist.
    ASSERT_GT(surf, 0);
    constexpr cluster_mask generation_3 = (1u << 7) | (1u << 8) | (1u << 9);
    // The set straight from the learnsets: an entry of Surf with a code in clusters 7 to 9.
    std::set<int> expected;
    // Walks the stored entries without learns_move, so an error there cannot hide in the
    // expectation. The set absorbs a Pokémon that is found through several clusters.
    for (int n = 1; n <= 386; ++n)
        for (int e = 0; e < list_size(pokemon_table, n, 0x200); ++e)
            if (get_list_value(pokemon_table, n, 0x200, e, 0) == surf)
                for (int k = 7; k <= 9; ++k)
                    if (get_list_value(pokemon_table, n, 0x200, e, k) != 0)
                        expected.insert(n);
    list.filter({learns_move_predicate(surf, generation_3)});
    EXPECT_EQ(std::set<int>(list.items().begin(), list.items().end()), expected);
    for (int n : {131, 143, 149, 9, 54})  // Lapras, Snorlax, Dragonite, Blastoise, Psyduck
        EXPECT_TRUE(expected.count(n)) << n;
    for (int n : {25, 6, 94})  // Pikachu, Charizard, Gengar
        EXPECT_FALSE(expected.count(n)) << n;

    // Combined with the Water type and sorted by name, every row is still a Water Pokémon that
    // learns Surf.
    filter_by_kind(list, 6, 3);
    sort_by_kind(list, 5, false, 0);
    // Makes sure that the loop below has rows to check after both filters.
    ASSERT_GT(list.count(), 10);
    for (int r = 0; r < list.count(); ++r) {
        const int n = list.item(r);
        EXPECT_TRUE(expected.count(n)) << n;
        EXPECT_TRUE(field(n, 4) == 3 || field(n, 5) == 3) << n;
        if (r > 0) {
            EXPECT_LE(get_string(pokemon_table, list.item(r - 1), 0x100), get_string(pokemon_table, n, 0x100));
        }
    }
}

}  // namespace
