// The "How to breed it" part on its own, in a window built from the real template over the
// real Dex: the move lists' row menu hands it the egg list's row and shown columns, and the
// part answers each column, asking each cluster of a column that stands for several.
#include "dex/dex_table.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/egg_breeding_part.h"
#include "dex_window/version_table.h"
#include "duvi/notify_types.h"
#include "lang/lang_wrappers.h"
#include "ovui/skin_elements.h"
#include "ovui/tw_popupmenu.h"
#include "tests/duvi/duvi_test_support.h"
#include "tests/dex_window/move_list_host.h"
#include "tests/support/real_program_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int charmander = 4, pichu = 172, ditto = 132;
constexpr int volt_tackle = 344, dragon_dance = 349, tackle = 33;
// Version rows: Red and Blue, Gold and Silver, Ruby, Sapphire and Emerald, Emerald.
constexpr int row_red_blue = 3, row_gold_silver = 8, row_rse = 16, row_emerald = 15;

class egg_breeding_part_test : public headless_test {
protected:
    static void SetUpTestSuite() { s_ready = load_real_program_data(true); }
    static void TearDownTestSuite() { unload_real_program_data(); }
    void SetUp() override {
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the skin, the Dex and the language module";
        headless_test::SetUp();
        install_skin_elements();
        host = std::make_unique<move_list_host>();
        part = std::make_unique<egg_breeding_part>(
            *host, host->menus, host->state,
            [this](const std::vector<int>& records, const std::string& hint) {
                shown = records;
                shown_hint = hint;
            },
            [this](int record) { opened.push_back(record); });
    }
    void TearDown() override {
        part.reset();
        host.reset();
        headless_test::TearDown();
    }
    // The entry the part adds for an egg list row of `pokemon` with these columns.
    menu_items entries(int pokemon, int move, std::vector<int> columns, const char* list = "LstE") {
        menu_items items;
        part->add_row_entries({list, pokemon, move, std::move(columns)}, items);
        return items;
    }
    bool menu(int kind, int id) {
        tw_result answer = -1;
        return part->on_menu_notify(NOTIFY_TYPE_MENU, kind, id, nullptr, answer);
    }
    static std::string version(int row) { return lang_get_text(text_ids::version_name.group, row); }

    static inline bool s_ready = false;
    std::unique_ptr<move_list_host> host;
    std::unique_ptr<egg_breeding_part> part;
    std::vector<int> shown, opened;
    std::string shown_hint;
};

TEST_F(egg_breeding_part_test, the_move_lists_row_menu_hands_over_the_egg_lists_row_and_columns) {
    std::vector<move_row_context> seen;
    host->lists.set_row_menu_extension([&](const move_row_context& row, menu_items& items) {
        seen.push_back(row);
        part->add_row_entries(row, items);
    });
    host->open_pokemon(charmander, charmander);
    host->show_tab(4);
    host->on_control_notify("LstE", NOTIFY_TYPE_ROWMENU, 0, 10, 10, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_STREQ(seen[0].list, "LstE");
    EXPECT_EQ(seen[0].pokemon, charmander);
    EXPECT_EQ(seen[0].move, get_list_value(pokemon_table, charmander, 0x200, host->lists.egg_rows()[0], 0));
    ASSERT_FALSE(seen[0].version_columns.empty());
    for (int column : seen[0].version_columns) {
        EXPECT_GT(column, 5) << "the egg list has no column of generation 1";
        EXPECT_EQ(host->array2control("LstE", NOTIFY_TYPE_CAPTIONISON, column, 0, 0, nullptr), 1) << column;
    }
    tw_popupmenu* open = host->menus.get();
    ASSERT_NE(open, nullptr);
    EXPECT_GE(open->find_item(DEX_MENU_BREED), 0);

    // The TM/HM list's row menu is handed over too, and the part adds nothing to it.
    host->show_tab(6);
    host->on_control_notify("LstT", NOTIFY_TYPE_ROWMENU, 0, 10, 10, nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_STREQ(seen[1].list, "LstT");
    ASSERT_NE(host->menus.get(), nullptr);
    EXPECT_LT(host->menus.get()->find_item(DEX_MENU_BREED), 0);
}

TEST_F(egg_breeding_part_test, a_column_of_several_clusters_asks_each_and_says_which) {
    struct {
        const char* what;
        int pokemon, move;
        std::vector<int> columns;
        std::vector<std::string> versions;  // the entries' versions, in order
        std::vector<breeding_case> cases;
    } cases[] = {
        {"Ruby and Sapphire differ from Emerald: one entry each, named by its cluster", pichu, volt_tackle,
         {row_rse}, {version(14), version(15)}, {breeding_case::not_an_egg_move, breeding_case::no_father}},
        {"clusters that answer alike share the column's name", charmander, dragon_dance, {row_rse},
         {version(row_rse)}, {breeding_case::fathers}},
        {"a column of generation 1 has no eggs", charmander, dragon_dance, {row_red_blue, row_emerald},
         {version(row_red_blue), version(row_emerald)}, {breeding_case::no_eggs, breeding_case::fathers}},
        {"Ditto's eggs are its partner's", ditto, tackle, {row_gold_silver}, {version(row_gold_silver)},
         {breeding_case::ditto}},
    };
    for (const auto& c : cases) {
        const menu_items items = entries(c.pokemon, c.move, c.columns);
        ASSERT_EQ(items.size(), 1u) << c.what;
        const auto& answers = part->answers();
        ASSERT_EQ(answers.size(), c.versions.size()) << c.what;
        ASSERT_EQ(items[0].submenu.size(), answers.size()) << c.what;
        for (std::size_t n = 0; n < answers.size(); ++n) {
            EXPECT_EQ(answers[n].version, c.versions[n]) << c.what;
            EXPECT_EQ(answers[n].answer.kind, c.cases[n]) << c.what;
            EXPECT_EQ(items[0].submenu[n].text.substr(0, c.versions[n].size() + 1), c.versions[n] + '\t') << c.what;
            EXPECT_FALSE(part->sentence(static_cast<int>(n)).empty()) << c.what;
        }
    }
}

TEST_F(egg_breeding_part_test, choices_act_only_on_the_answers_of_the_last_row_menu) {
    // Nothing asked yet: every id is a stray one.
    for (int id : {0, 1, DEX_MENU_BREED + 1, int{DEX_MENU_BREED_CHAIN}})
        for (int kind : {int{DEX_MENU_BREED}, int{DEX_MENU_BREED_CHAINS}, int{DEX_MENU_BREED_CHAIN}, DEX_MENU_BREED_CHAIN + 9})
            EXPECT_TRUE(menu(kind, id));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(opened.empty());
    // Other menus are not the part's.
    EXPECT_FALSE(menu(DEX_MENU_MOVE_ROW, dragon_dance));
    EXPECT_FALSE(menu(DEX_MENU_CAPTION_EGG, DEX_MENU_BREED));

    entries(charmander, dragon_dance, {row_emerald});
    ASSERT_EQ(part->answers().size(), 1u);
    EXPECT_TRUE(menu(DEX_MENU_BREED, DEX_MENU_BREED + 1));
    EXPECT_EQ(shown, (std::vector<int>{116, 117, 130, 230, 334}));
    EXPECT_EQ(shown_hint, part->sentence(0));
    // A list other than the egg list adds nothing and keeps the answers.
    EXPECT_TRUE(entries(charmander, dragon_dance, {row_emerald}, "LstT").empty());
    EXPECT_EQ(part->answers().size(), 1u);
    EXPECT_TRUE(entries(0, dragon_dance, {row_emerald}).empty());
    EXPECT_TRUE(entries(99999, dragon_dance, {row_emerald}).empty());
}

}  // namespace
