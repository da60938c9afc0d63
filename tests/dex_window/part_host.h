// A stand-in for the Pokédex window: the real window template on the headless backend, with
// the parts under test offered every notification first, as the window does. What no part
// claims is written down ("FROM msg a,x,y"; pointer moves only when asked for).
#pragma once

#include "dex_window/dex_window_part.h"
#include "dex_window/dex_window_state.h"
#include "ovui/tw_menu_holder.h"
#include "duvi/tw_skinwindow.h"
#include "platform/platform.h"
#include "tests/duvi/duvi_test_support.h"
#include "tests/support/capture_output.h"

#include <functional>
#include <string>
#include <vector>

class part_host : public tw_skinwindow {
public:
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;

    std::vector<dex_window_part*> parts;
    std::vector<std::string> log;
    bool log_moves = false;
    // Called for what no part claims, after it is written down (the window's own handling).
    std::function<void(const char* from, int msg, int a, int x, int y)> on_unclaimed;
};

// The headless backend with the skin archives of the program folder; each test gets a fresh
// host loaded from the Pokédex window's template in its wide shape, with the detail panel on.
class part_window_test : public headless_test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows tab n of the detail panel alone and paints the window.
    void show_tab(int n);
    // Saves the window's last frame as a PNG beside the tests, for looking at.
    void save_frame(const std::string& name);
    // The window's frame (rows top-down, 0xFFRRGGBB).
    platform_image frame();
    // A left click at (x, y) of the window.
    void click(int x, int y);
    // The position of `w` within the host window.
    platform_point offset_in_window(const triwindow& w) const;
    // The first window below `from` with the id, depth first; null if none.
    static triwindow* find_id(triwindow* from, const char* id);

    capture_output m_log;
    std::unique_ptr<part_host> window;
    tw_menu_holder menus;
    dex_window_state state;
    bool ready = false;
};
