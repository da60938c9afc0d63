// The Pokédex window over hand-made skins: the tab the template marks as pressed, and a
// template without the window's controls (and an empty Dex), in which every part does
// nothing and nothing breaks.
#include "dex/dex_loader.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/dexwindow.h"
#include "ovui/tw_button.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/duvi/template_bytes.h"

#include <climits>

namespace {

class template_test : public skin_test {
protected:
    void SetUp() override {
        skin_test::SetUp();
        clear_dex();
    }
    // A window template with every tab's key, `pressed` (-1: none) drawn pressed.
    void write_tabs(int pressed) {
        std::vector<record_fields> records;
        for (int n = 0; n < dex_tab_count; ++n) {
            int style = BUTTON_STYLE_TOGGLE | BUTTON_STYLE_RADIO | BUTTON_STYLE_STICKY;
            if (n == pressed)
                style |= BUTTON_STYLE_INITIALLY_DOWN;
            records.push_back({.tpe = 3, .opt = 2, .bp = style, .x = 10 + 20 * n, .y = 10, .w = 16, .h = 16,
                               .id4 = dex_tabs[n].key});
        }
        write_ui_archive(3, {"", template_bytes(300, 200, records, "Tabs")});
    }
};

TEST_F(template_test, the_first_tab_starts_where_the_template_marks_a_pressed_key) {
    for (int pressed : {4, 8, 0, -1}) {
        write_tabs(pressed);
        dexwindow w;
        EXPECT_EQ(w.state().current_tab, pressed < 0 ? 0 : pressed) << pressed;
    }
}

TEST_F(template_test, a_template_without_the_windows_controls_and_an_empty_dex_are_safe) {
    write_ui_archive(3, {"", template_bytes(200, 100, {}, "Bare")});
    dexwindow w;
    w.show(true);
    run();
    EXPECT_EQ(w.state().pokemon_index.count(), 0);
    EXPECT_EQ(w.state().current_tab, 0);
    EXPECT_FALSE(w.detail_open());
    // The covers whose placeholders are missing said so.
    EXPECT_NE(m_log.infos.find("--OVUI: Byly nejake problemy s obrazkem v Zakladnich informacich....\n"),
              std::string::npos);
    // Whatever arrives, nothing is selected and nothing breaks.
    const std::int32_t codes[] = {TW_VK_UP, TW_VK_DOWN, TW_VK_NEXT, TW_VK_PRIOR, TW_VK_HOME, TW_VK_END, TW_VK_F5,
                                  0x72,     -1,         INT32_MAX};
    for (std::int32_t code : codes) {
        w.message(TWM_KEYDOWN, &code);
        w.message(TWM_CHAR, &code);
        w.message(TWM_WHEEL, &code);
    }
    for (const char* from : {"LIST", "LST~", "ICON", "LSTX", "BRDS", "cEVO", "DXR3", "DXRX", "MINI", "XBTN"})
        for (int msg = 0; msg < NOTIFY_TYPE_LAST; ++msg)
            if (msg != NOTIFY_TYPE_MENU_FILLSUBMENU)
                w.on_control_notify(from, msg, 3, 1, 0, nullptr);
    w.show_pokemon(25, true);
    w.select_row(true);
    EXPECT_EQ(w.state().selected_row, -1);
    EXPECT_EQ(w.state().current_pokemon, -1);
    EXPECT_FALSE(w.search(true));
}

}  // namespace
