// The type chart tab tests' fixture: the headless backend over the real program folder (its
// skin, Dex and language module), and a stand-in window with the tab built in it.
#pragma once

#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "lang/language.h"
#include "platform/png_writer.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/support/program_folder.h"
#include "tests/dex_window/chart_window.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

class chart_tab_test : public skin_test {
protected:
    static void SetUpTestSuite() {
        const char* folder = std::getenv("DUVI_PROGRAM_DIR");
        if (!folder || !std::filesystem::exists(std::string(folder) + "/ovuiwndf.pck"))
            return;
        capture_output out;
        use_program_folder(folder);
        clear_dex();
        start_dex();
        s_ready = record_count(pokemon_table) > 386;
    }
    static void TearDownTestSuite() {
        clear_dex();
        reset_language();
        leave_program_folder();
    }
    void SetUp() override {
        skin_test::SetUp();
        if (!s_ready)
            GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the skin, the Dex and the language module";
        set_program_folder(std::getenv("DUVI_PROGRAM_DIR"));
        ui_data_forget_archives();
        palette_forget_all();
        font_forget();
        // The module is a library loaded through the platform, which every test installs anew.
        reset_language();
        ASSERT_TRUE(start_language()) << "the language module of the program folder";
        window = std::make_unique<chart_window>();
        window->show(true);
        run();
    }
    void TearDown() override {
        window.reset();
        reset_language();
        font_forget();
        skin_test::TearDown();
    }

    // The Pokémon's types and abilities given to the tab as the detail page gives them.
    void show_pokemon(int number) {
        window->tab.show_pokemon(get_int(pokemon_table, number, 4), get_int(pokemon_table, number, 5),
                                 get_int(pokemon_table, number, 0xA), get_int(pokemon_table, number, 0xB));
    }
    // The pointer at a pixel of window `w`, delivered to the window as the toolkit routes it.
    void point_at(const triwindow* w, int x, int y) {
        const window_point p = chart_window::position_in_window(w);
        window->on_mousemove(-1, -1, p.x + x, p.y + y);
    }
    // The window's frame as a PNG in the test folder; the path is printed for the log.
    void save_frame(const std::string& name) {
        window->invalidate({0, 0, window->rect().w, window->rect().h});
        run();
        const std::string path = name + ".png";
        ASSERT_TRUE(png_write(path, screen().frame(window->hwnd())));
        std::cout << "screenshot: " << std::filesystem::absolute(path).string() << "\n";
    }

    static inline bool s_ready = false;
    std::unique_ptr<chart_window> window;
};
