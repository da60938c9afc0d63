// Pikachu's detail page over the real Dex, skin and language module of the program folder,
// built into the real Pokédex window template; the filled tabs are also written as pictures
// (detail_page_tab<N>.png beside the test) to be looked at.
#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/detail_page.h"
#include "dex_window/dex_window_parts.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/evolution_view.h"
#include "dex_window/move_lists.h"
#include "dex_window/type_chart_tab.h"
#include "duvi/control.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "lang/lang_wrappers.h"
#include "lang/language.h"
#include "platform/png_writer.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

// Listens beside a template control under the same id and keeps the last caption it got.
class caption_probe : public control {
public:
    tw_result on_notify(int msg, int, int, int, void* ptr) override {
        // A null caption is kept as an empty string, so an empty caption in a probe can mean null,
        // "" or that no caption came at all.
        if (msg == NOTIFY_TYPE_SETCAPTION)
            caption = ptr ? static_cast<const char*>(ptr) : "";
        return -2;
    }
    std::string caption;
};

class detail_page_data_test : public skin_test {
protected:
    // GTEST_SKIP returns from here at once, yet TearDown still runs, with window and parts still
    // null. The order matters: the folder comes first, then the Dex and language read from it,
    // then the window, then the parts built on that window.
    void SetUp() override {
        skin_test::SetUp();
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder || !std::filesystem::exists(std::string(folder) + "/ovuiwndf.pck"))
            GTEST_SKIP() << "no built program folder";
        use_program_folder(folder);
        reset_language();
        clear_dex();
        start_dex();
        // At least 387 records are needed, so a shorter Dex skips the test instead of failing it.
        if (!start_language() || record_count(pokemon_table) <= 386)
            GTEST_SKIP() << "the program folder holds no Dex or language module";
        window = std::make_unique<tw_skinwindow>();
        window->load_skin(3, 1);
        window->set_region(4, 1);
        parts = std::make_unique<dex_window_parts>(state);
        type_chart = &parts->add<type_chart_tab>(*window, menus, state);
        evolution = &parts->add<evolution_view>(*window, menus, state);
        moves = &parts->add<move_lists>(*window, menus, state);
        compare = &parts->add<compare_chart_tab>(*window, menus, state);
        type_chart->build();
        evolution->build();
        moves->build();
        compare->build();
        page = &parts->add<detail_page>(*window, menus, state);
    }
    // The menu closes first, then the parts and probes go while the window they were given still
    // exists, then the window itself. The Dex, language and folder follow once nothing of the
    // window is left to use them.
    void TearDown() override {
        menus.close();
        parts.reset();
        probes.clear();
        window.reset();
        clear_dex();
        reset_language();
        leave_program_folder();
        skin_test::TearDown();
    }
    void listen(const char* id) {
        auto& p = probes[id];
        // A second call for the same id replaces the earlier probe, so its caption starts empty
        // again.
        p = std::make_unique<caption_probe>();
        p->attach(window.get(), id);
    }
    // Shows tab n of the detail half and writes the window as the screen shows it.
    void write_tab(int n) {
        window->array2control("DATA", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
        // Each tab other than n is told to hide, so a tab shown by an earlier call does not stay
        // in the next picture.
        for (int t = 0; t < 9; ++t) {
            // The id is built from a single digit, t = 8 giving "DCN8", so this form reaches no
            // further than tab 9.
            const char id[5] = {'D', 'C', 'N', static_cast<char>('0' + t), 0};
            window->array2control(id, t == n ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
        }
        window->show(true);
        run();
        const tw_rect r = window->rect();
        // The pixels are read from the screen at the window's rectangle, so the window must have
        // been shown and run() called before this.
        const platform_image out = screen().screen_area({r.x, r.y, r.w, r.h});
        EXPECT_TRUE(png_write("detail_page_tab" + std::to_string(n) + ".png", out));
    }

    std::unique_ptr<tw_skinwindow> window;
    tw_menu_holder menus;
    dex_window_state state;
    // The page and the parts it is shown with, in the window's order.
    std::unique_ptr<dex_window_parts> parts;
    // These pointers are taken from the references add() returns; nothing here deletes them, and
    // they must not be used after parts is reset.
    type_chart_tab* type_chart = nullptr;
    evolution_view* evolution = nullptr;
    move_lists* moves = nullptr;
    compare_chart_tab* compare = nullptr;
    detail_page* page = nullptr;
    std::map<std::string, std::unique_ptr<caption_probe>> probes;
};

TEST_F(detail_page_data_test, pikachus_page) {
    // A probe keeps only what arrives after it is attached, so all of them must be in place before
    // show_pokemon.
    for (const char* id : {"dNME", "dTP1", "dTP2", "dHTM", "dWTM", "dAB1", "dHP", "dATK", "dDEF", "dSPD", "dSAT",
                           "dSDE", "dCTC", "dCTc", "dEXP", "dGEN"})
        listen(id);
    constexpr int pikachu = 25, electric = 4, ability_static = 9;
    // The captions below are worked out from these two values, so the test stops here if the Dex
    // holds others.
    ASSERT_EQ(get_int(pokemon_table, pikachu, 4), electric);
    ASSERT_EQ(get_int(pokemon_table, pikachu, 0xA), ability_static);
    parts->show_pokemon(pikachu);

    // Indexing the map with an id that was never passed to listen() would insert a null pointer
    // and then follow it, so each id read here must be in the list above.
    EXPECT_EQ(probes["dNME"]->caption, "PIKACHU");
    EXPECT_EQ(probes["dTP1"]->caption, lang_get_type(electric));
    EXPECT_EQ(probes["dTP2"]->caption, "");
    EXPECT_EQ(probes["dHTM"]->caption, lang_format_int(40) + " cm");
    EXPECT_EQ(probes["dWTM"]->caption, lang_format_int(6) + " kg ");
    EXPECT_EQ(probes["dAB1"]->caption, lang_get_ability(ability_static, 0));
    const std::map<std::string, int> stats = {{"dHP", 35},  {"dATK", 55}, {"dDEF", 30},
                                              {"dSPD", 90}, {"dSAT", 50}, {"dSDE", 40}};
    for (const auto& [id, value] : stats)
        EXPECT_EQ(probes[id]->caption, lang_format_int(value)) << id;
    EXPECT_EQ(probes["dCTC"]->caption, lang_format_int(190));
    // 190 of 255 is about 74.5 percent. The float factor keeps the fraction that integer division
    // would drop, and find() leaves room for other words around the number.
    EXPECT_NE(probes["dCTc"]->caption.find(lang_format_percent(190 * 100.0f / 255)), std::string::npos);
    EXPECT_FALSE(probes["dGEN"]->caption.empty());

    for (int tab : {0, 1, 8})
        write_tab(tab);
}

}  // namespace
