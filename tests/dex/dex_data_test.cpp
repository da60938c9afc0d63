// Facts checked on the Dex archives that the build put into the program folder, and on the
// archives compiled from the committed tables alone (no reference folder, no Node.js): both
// must be the full Dex. The Pokédex entry texts come only with the reference folder: the
// environment variable DUVI_DEX_ENTRIES ("with" or "without") says whether the archives
// tested have them, and the build's own archives have them as DUVI_DEX_BUILD_ENTRIES says.
#include "base/charset.h"
#include "archive/bad_file_registry.h"
#include "dex/dex_learnsets.h"
#include "dex/dex_loader.h"
#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "tests/support/capture_output.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <filesystem>

namespace {

class dex_data_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder)
            return;
        capture_output out;
        use_program_folder(folder);
        clear_dex();
        start_dex();
        s_loaded = true;
        s_worst_severity = max_bad_file_severity();
        s_log = out.all;
    }
    static void TearDownTestSuite() {
        clear_dex();
        leave_program_folder();
    }
    void SetUp() override {
        if (!s_loaded)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR is not set";
    }
    static int value(int record, int field) { return get_int(pokemon_table, record, field); }

    // A text as the archives store it, in the program's character set.
    static std::string stored(const std::string& utf8) {
        std::string out;
        EXPECT_TRUE(utf8_to_charset(utf8, out)) << utf8;
        return out;
    }

    // The level-up entries [move, level code] of one learnset slot, in the stored order.
    static std::vector<std::pair<int, int>> level_moves(int record, int slot) {
        std::vector<std::pair<int, int>> moves;
        for (int j = 0; j < list_size(pokemon_table, record, dex_learnset_field); ++j) {
            int code = get_list_value(pokemon_table, record, dex_learnset_field, j, slot);
            if (code >= 1 && code <= 100)
                moves.emplace_back(get_list_value(pokemon_table, record, dex_learnset_field, j, 0), code);
        }
        return moves;
    }

    // The learnset entry of `move` whose code in `slot` is `code`; -1 when there is none.
    static int find_entry(int record, int move, int slot, int code) {
        for (int j = 0; j < list_size(pokemon_table, record, dex_learnset_field); ++j)
            if (get_list_value(pokemon_table, record, dex_learnset_field, j, 0) == move &&
                get_list_value(pokemon_table, record, dex_learnset_field, j, slot) == code)
                return j;
        return -1;
    }

    static inline bool s_loaded = false;
    static inline int s_worst_severity = 0;
    static inline std::string s_log;
};

TEST_F(dex_data_test, every_species_and_move_loads_without_bad_files) {
    EXPECT_EQ(s_worst_severity, 0) << s_log;
    EXPECT_EQ(s_log.find("Invalid part"), std::string::npos) << s_log;
    EXPECT_EQ(record_count(pokemon_table), 387);
    for (int p = 1; p <= 386; ++p) {
        EXPECT_EQ(completeness(pokemon_table, p), 6) << "Pokemon " << p;
        EXPECT_FALSE(get_string(pokemon_table, p, 0x140).empty()) << "category of Pokemon " << p;
        EXPECT_FALSE(get_string(pokemon_table, p, 0x100).empty()) << "Pokemon " << p;
        EXPECT_EQ(value(p, 0), p);
        EXPECT_EQ(value(p, 3), p);
    }
    int named = 0;
    for (int m = 0; m < record_count(move_table); ++m)
        named += get_string(move_table, m, 0x100).empty() ? 0 : 1;
    EXPECT_EQ(named, 354);
    EXPECT_EQ(get_string(move_table, 85, 0x100), "Thunderbolt");
}

TEST_F(dex_data_test, pikachu) {
    EXPECT_EQ(get_string(pokemon_table, 25, 0x100), "Pikachu");
    EXPECT_EQ(value(25, 4), 4);  // Electric
    EXPECT_EQ(value(25, 5), 0);
    const int stats[] = {35, 55, 30, 90, 50, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(value(25, 0x13 + i), stats[i]) << "stat " << i;
    EXPECT_EQ(value(25, 0x19), 50);  // generation 1's Special
    EXPECT_EQ(value(25, 6), 40);
    EXPECT_EQ(value(25, 7), 6000);
    EXPECT_EQ(value(25, 0x11), 50);
    EXPECT_EQ(value(25, 0x12), 50);
    EXPECT_EQ(value(25, 0x1A), 172);  // from Pichu by happiness
    EXPECT_EQ(value(25, 0x1B), 'H');
    EXPECT_EQ(value(25, 0x1D), 190);
    EXPECT_EQ(value(25, 1), 22);
    EXPECT_EQ(value(25, 2), 156);
    EXPECT_EQ(get_string(pokemon_table, 25, 0x140), stored("Mouse Pok\u00e9mon"));
}

TEST_F(dex_data_test, numbers_of_these_games) {
    // Base experience as generations 1 to 3 have it, which one byte holds.
    for (int p = 1; p <= 386; ++p) {
        EXPECT_GE(value(p, 0xD), 1) << "Pokemon " << p;
        EXPECT_LE(value(p, 0xD), 255) << "Pokemon " << p;
    }
    EXPECT_EQ(value(242, 0xD), 255);  // Blissey (608 in later games)
    // Catch rates: Kyogre and Groudon 5, Rayquaza 3 (later games changed them).
    EXPECT_EQ(value(382, 0x1D), 5);
    EXPECT_EQ(value(383, 0x1D), 5);
    EXPECT_EQ(value(384, 0x1D), 3);
    // Pounds as the English games write them: Mr. Mime's 54.5 kg read 120.1 lb.
    EXPECT_EQ(value(122, 7), 54500);
    EXPECT_EQ(value(122, 9), 1201);
    EXPECT_EQ(value(25, 9), 132);
}

TEST_F(dex_data_test, hidden_power_has_its_plain_name) {
    EXPECT_EQ(get_string(move_table, 237, 0x100), "Hidden Power");
}

TEST_F(dex_data_test, moves_have_their_generation_3_data) {
    constexpr int normal = 1, fire = 2, water = 3, electric = 4, grass = 5, fighting = 7, ground = 9, dark = 16;
    struct move_data {
        int record;
        const char* name;
        int type, power, accuracy, pp, damage_class;
    };
    const move_data moves[] = {
        {85, "Thunderbolt", electric, 95, 100, 15, dex_class_special},
        {89, "Earthquake", ground, 100, 100, 10, dex_class_physical},
        {129, "Swift", normal, 60, 0, 20, dex_class_physical},           // never misses
        {237, "Hidden Power", normal, 0, 100, 15, dex_class_physical},   // power worked out in battle
        {45, "Growl", normal, 0, 100, 40, dex_class_status},
        {44, "Bite", dark, 60, 100, 25, dex_class_special},              // Dark: special in these games
        {2, "Karate Chop", fighting, 50, 100, 25, dex_class_physical},
        {53, "Flamethrower", fire, 95, 100, 15, dex_class_special},
        {57, "Surf", water, 95, 100, 15, dex_class_special},
        {76, "Solar Beam", grass, 120, 100, 10, dex_class_special},
        {69, "Seismic Toss", fighting, 0, 100, 20, dex_class_physical},  // fixed damage: no power
        {174, "Curse", 0, 0, 0, 10, dex_class_status},                   // type "???": none here
    };
    for (const auto& m : moves) {
        EXPECT_EQ(get_string(move_table, m.record, dex_move_name_field), m.name) << m.record;
        EXPECT_EQ(get_int(move_table, m.record, dex_move_type_field), m.type) << m.name;
        EXPECT_EQ(get_int(move_table, m.record, dex_move_power_field), m.power) << m.name;
        EXPECT_EQ(get_int(move_table, m.record, dex_move_accuracy_field), m.accuracy) << m.name;
        EXPECT_EQ(get_int(move_table, m.record, dex_move_pp_field), m.pp) << m.name;
        EXPECT_EQ(get_int(move_table, m.record, dex_move_class_field), m.damage_class) << m.name;
    }
    // Every move has its fields within what the games hold, a type but for Curse, and the
    // damage class of its type unless it is a status move.
    const std::vector<int> special_types = {2, 3, 4, 5, 6, 11, 15, 16};
    for (int m = 1; m <= 354; ++m) {
        const int type = get_int(move_table, m, dex_move_type_field);
        const int damage_class = get_int(move_table, m, dex_move_class_field);
        EXPECT_EQ(type == 0, m == 174) << "move " << m;
        EXPECT_LE(type, 17) << "move " << m;
        EXPECT_LE(get_int(move_table, m, dex_move_power_field), 255) << "move " << m;
        EXPECT_LE(get_int(move_table, m, dex_move_accuracy_field), 100) << "move " << m;
        EXPECT_GE(get_int(move_table, m, dex_move_pp_field), 1) << "move " << m;
        EXPECT_LE(get_int(move_table, m, dex_move_pp_field), 40) << "move " << m;
        ASSERT_GE(damage_class, dex_class_physical) << "move " << m;
        ASSERT_LE(damage_class, dex_class_status) << "move " << m;
        if (damage_class == dex_class_status)
            continue;
        const bool special = std::find(special_types.begin(), special_types.end(), type) != special_types.end();
        EXPECT_EQ(damage_class, special ? dex_class_special : dex_class_physical) << "move " << m;
    }
    EXPECT_EQ(get_int(move_table, 355, dex_move_pp_field), 0);  // no move beyond the table
}

TEST_F(dex_data_test, level_up_moves_of_the_games_where_the_reference_errs) {
    constexpr int yellow = 2;
    constexpr int horn_attack = 30, stomp = 23, tail_whip = 39, fury_attack = 31;
    // Rhydon knows four moves from the start in Yellow; Rhyhorn learns them one by one.
    std::vector<int> rhydon_at_start;
    for (const auto& [move, code] : level_moves(112, yellow))
        if (code == 1)
            rhydon_at_start.push_back(move);
    std::sort(rhydon_at_start.begin(), rhydon_at_start.end());
    EXPECT_EQ(rhydon_at_start, (std::vector<int>{stomp, horn_attack, fury_attack, tail_whip}));
    auto rhyhorn = level_moves(111, yellow);
    std::stable_sort(rhyhorn.begin(), rhyhorn.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::vector<std::pair<int, int>> rhyhorn_first{{horn_attack, 1}, {stomp, 30}, {tail_whip, 35}, {fury_attack, 40}};
    ASSERT_GE(rhyhorn.size(), 4u);
    const std::vector<std::pair<int, int>> rhyhorn_start(rhyhorn.begin(), rhyhorn.begin() + 4);
    EXPECT_EQ(rhyhorn_start, rhyhorn_first);

    // Deoxys has level-up moves in every generation-3 version: Emerald's Speed Forme,
    // FireRed's Attack Forme and LeafGreen's Defense Forme, so FireRed and LeafGreen differ.
    constexpr int ruby_sapphire = 5, emerald = 6, firered = 7, leafgreen = 8;
    for (int slot : {ruby_sapphire, emerald, firered, leafgreen})
        EXPECT_GE(level_moves(386, slot).size(), 10u) << "slot " << slot;
    EXPECT_NE(level_moves(386, firered), level_moves(386, leafgreen));
    EXPECT_NE(level_moves(386, emerald), level_moves(386, ruby_sapphire));
}

TEST_F(dex_data_test, pichu_hatches_with_volt_tackle_in_emerald_only) {
    constexpr int volt_tackle = 344;
    int entries = 0;
    for (int j = 0; j < list_size(pokemon_table, 172, dex_learnset_field); ++j) {
        if (get_list_value(pokemon_table, 172, dex_learnset_field, j, 0) != volt_tackle)
            continue;
        ++entries;
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(get_list_value(pokemon_table, 172, dex_learnset_field, j, slot), slot == 6 ? dex_code_egg : 0)
                << "slot " << slot;
    }
    EXPECT_EQ(entries, 1);
    // Pikachu learns it from no one.
    EXPECT_LT(find_entry(25, volt_tackle, 6, dex_code_egg), 0);
}

TEST_F(dex_data_test, pokedex_entry_texts_only_with_the_reference_folder) {
    const char* variable = std::getenv("DUVI_DEX_ENTRIES");
    const std::string expected = variable ? variable : DUVI_DEX_BUILD_ENTRIES;
    ASSERT_TRUE(expected == "with" || expected == "without") << expected;
    int with_text = 0;
    for (int p = 1; p <= 386; ++p)
        with_text += get_string(pokemon_table, p, 0x180).empty() ? 0 : 1;
    EXPECT_EQ(with_text, expected == "with" ? 386 : 0);
    if (with_text == 0)
        return;
    // Emerald's entry as one paragraph: no line or page breaks, the word split by a soft
    // hyphen whole again.
    EXPECT_EQ(get_string(pokemon_table, 122, 0x180),
              "A MR. MIME is a master of pantomime. It can convince others that something unseeable actually "
              "exists. Once believed, the imaginary object does become real.");
    for (int p = 1; p <= 386; ++p) {
        const std::string text = get_string(pokemon_table, p, 0x180);
        EXPECT_EQ(text.find_first_of("\n\f\r\t"), std::string::npos) << "Pokemon " << p;
        EXPECT_EQ(text.find("  "), std::string::npos) << "Pokemon " << p;
        EXPECT_NE(text.front(), '[') << "Pokemon " << p;
    }
}

TEST_F(dex_data_test, evolution_methods) {
    struct evolution {
        int record, from, method, parameter;
    };
    const evolution evolutions[] = {
        {134, 133, 'S', 'W'}, {135, 133, 'S', 'T'}, {136, 133, 'S', 'F'},   // Eevee's stones
        {196, 133, 'H', 'D'}, {197, 133, 'H', 'N'},                         // and happiness by day, night
        {208, 95, 'T', 'M'},                                                // Onix, trade with Metal Coat
        {106, 236, 'W', '>'}, {107, 236, 'W', '<'}, {237, 236, 'W', '='},  // Tyrogue
        {266, 265, 'X', 'M'}, {268, 265, 'X', 'F'},                         // Wurmple
        {350, 349, 'C', 'B'},                                               // Feebas by beauty
        {2, 1, 'L', 16},
    };
    for (const auto& e : evolutions) {
        EXPECT_EQ(value(e.record, 0x1A), e.from) << e.record;
        EXPECT_EQ(value(e.record, 0x1B), e.method) << e.record;
        EXPECT_EQ(value(e.record, 0x1C), e.parameter) << e.record;
    }
    int eevee_evolutions = 0;
    for (int p = 1; p <= 386; ++p)
        eevee_evolutions += value(p, 0x1A) == 133 ? 1 : 0;
    EXPECT_EQ(eevee_evolutions, 5);
    EXPECT_EQ(value(133, 0x1A), 0);
    EXPECT_EQ(value(133, 0x1B), '-');
}

// Pounds as the generation 3 games print them: hundredths rounded up to the tenth at 5.
TEST_F(dex_data_test, weights_in_pounds_round_at_five_hundredths) {
    const struct {
        int record;
        int tenths;
    } weights[] = {
        {2, 287},   // Ivysaur, 130 hg: hundredths 2865
        {122, 1201},  // Mr. Mime, 545 hg: hundredths 12014, stays
        {1, 152},   // Bulbasaur, 69 hg: hundredths 1521, stays
        {143, 10141},  // Snorlax, 4600 hg: hundredths 101410
    };
    for (const auto& w : weights)
        EXPECT_EQ(value(w.record, 0x9), w.tenths) << w.record;
}

TEST_F(dex_data_test, snorlax_special_and_stat_sets) {
    EXPECT_EQ(value(143, 0x19), 65);
    EXPECT_EQ(value(152, 0x19), 0);  // no Special outside generation 1
    ASSERT_GE(list_size(pokemon_table, 25, 0x250), 2);
    EXPECT_EQ(get_list_value(pokemon_table, 25, 0x250, 0, 5), 50);  // the main set first
    EXPECT_EQ(get_list_value(pokemon_table, 25, 0x250, 0, 6), 40);
}

// Deoxys is in the form of its game: one stat set a form under that game's version row.
TEST_F(dex_data_test, deoxys_has_a_stat_set_per_form) {
    constexpr int deoxys = 386;
    const struct {
        int row, hp, attack, defence, speed, sp_attack, sp_defence;
    } forms[] = {
        {14, 50, 150, 50, 150, 150, 50},   // Ruby/Sapphire: Normal
        {15, 50, 95, 90, 180, 95, 90},     // Emerald: Speed
        {17, 50, 180, 20, 150, 180, 20},   // FireRed: Attack
        {18, 50, 70, 160, 90, 70, 160},    // LeafGreen: Defence
    };
    ASSERT_EQ(list_size(pokemon_table, deoxys, 0x250), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& f = forms[i];
        const int expected[] = {f.row, f.hp, f.attack, f.defence, f.speed, f.sp_attack, f.sp_defence};
        for (int v = 0; v < 7; ++v)
            EXPECT_EQ(get_list_value(pokemon_table, deoxys, 0x250, i, v), expected[v]) << i << " " << v;
    }
    EXPECT_EQ(value(deoxys, 0x14), 150);  // the main stats are the Normal Forme's
}

TEST_F(dex_data_test, pikachu_thunderbolt_by_tm_and_tutor) {
    constexpr int thunderbolt = 85;
    constexpr int tm24 = 124;
    EXPECT_GE(find_entry(25, thunderbolt, 1, tm24), 0) << "Red/Blue";
    EXPECT_GE(find_entry(25, thunderbolt, 2, tm24), 0) << "Yellow";
    for (int slot = 5; slot <= 8; ++slot)
        EXPECT_GE(find_entry(25, thunderbolt, slot, tm24), 0) << "slot " << slot;
    EXPECT_GE(find_entry(25, thunderbolt, 4, dex_code_tutor), 0) << "Crystal tutor";
    EXPECT_LT(find_entry(25, thunderbolt, 3, tm24), 0) << "no TM24 Thunderbolt in Gold/Silver";
}

TEST_F(dex_data_test, egg_moves) {
    // Pichu breeds its own egg moves; Pikachu has none of its own.
    EXPECT_NE(value(172, 0x1E), 0);
    EXPECT_EQ(value(25, 0x1E), 0);
    bool pichu_egg = false;
    for (int j = 0; j < list_size(pokemon_table, 172, dex_learnset_field); ++j)
        pichu_egg = pichu_egg || get_list_value(pokemon_table, 172, dex_learnset_field, j, 3) == dex_code_egg;
    EXPECT_TRUE(pichu_egg);
}

}  // namespace
