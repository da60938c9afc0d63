// The three built-in charts against the per-generation type charts of the pokemon-showdown
// package, exported by tools/dex_import/type_charts.js at build time: generation 3 is mode 0,
// generation 2 mode 1 and generation 1 mode 2. Every cell must agree; the types a generation
// does not have must stay normal.
#include "ovui/type_effect_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares the charts that fill_chart builds with an exported text file of numeric rows. The rows
// are first read into a table indexed by generation, attacking type and defending type; then each
// mode's chart is built and checked against its generation, row and column 0 included.
// Disagreements are gathered as text and reported together at the end, so one wrong cell does not
// hide the others. Without a configured file path the test is skipped.
struct generation_mode {
    int generation;
    int mode;
    int types;
};
constexpr generation_mode generations[] = {{3, 0, 17}, {2, 1, 17}, {1, 2, 15}};

TEST(type_chart_reference_test, the_built_in_charts_are_those_of_their_generations) {
#ifndef REFERENCE_TYPE_CHARTS
    GTEST_SKIP() << "the build found no Node.js or no pokemon-showdown package to export its charts";
#else
    std::ifstream in(REFERENCE_TYPE_CHARTS);
    ASSERT_TRUE(in) << "cannot read " << REFERENCE_TYPE_CHARTS;
    // reference[generation][attacking][defending]; -1 = not in the package's table.
    std::vector<std::vector<std::vector<int>>> reference(4, std::vector<std::vector<int>>(18, std::vector<int>(18, -1)));
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int g = 0, a = 0, d = 0, effect = -1;
        ASSERT_TRUE(fields >> g >> a >> d >> effect) << line;
        // These bounds keep the write below inside the 4 by 18 by 18 table; a bad row ends the
        // test before it is stored.
        ASSERT_TRUE(g >= 1 && g <= 3 && a >= 1 && a <= 17 && d >= 1 && d <= 17 && effect >= 0 && effect <= 3) << line;
        reference[g][a][d] = effect;
        ++lines;
    }
    // That is 225 + 578 = 803 rows. A repeated row would be counted twice, so the -1 entries, not
    // this count, reveal a missing pair.
    EXPECT_EQ(lines, 15 * 15 + 17 * 17 * 2);

    std::vector<std::string> differences;
    for (const generation_mode& gm : generations) {
        type_chart_cells chart{};
        fill_chart(gm.mode, chart);
        for (int a = 0; a <= 17; ++a) {
            for (int d = 0; d <= 17; ++d) {
                // Index 0 and types beyond the generation's count are not looked up: in mode 2,
                // rows and columns 16 and 17 must be normal.
                const bool known = a >= 1 && d >= 1 && a <= gm.types && d <= gm.types;
                const int expected = known ? reference[gm.generation][a][d] : TYPE_EFFECT_NORMAL;
                if (known && expected < 0) {
                    differences.push_back("generation " + std::to_string(gm.generation) + ": " + std::to_string(a) +
                                          " against " + std::to_string(d) + " missing from the package's chart");
                    // Going on would report the same cell again as a mismatch with -1.
                    continue;
                }
                if (chart[a][d] != expected)
                    differences.push_back("mode " + std::to_string(gm.mode) + ": " + std::to_string(a) + " against " +
                                          std::to_string(d) + " is " + std::to_string(chart[a][d]) + ", generation " +
                                          std::to_string(gm.generation) + " has " + std::to_string(expected));
            }
        }
    }
    std::string all;
    for (const std::string& d : differences)
        all += d + "\n";
    EXPECT_TRUE(differences.empty()) << all;
#endif
}

}  // namespace
