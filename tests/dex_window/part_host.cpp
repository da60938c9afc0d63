// The stand-in Pokédex window of the part tests.
#include "tests/dex_window/part_host.h"

#include "dex_window/dex_tabs.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/tw_container.h"
#include "duvi/ui_data.h"
#include "ovui/skin_elements.h"
#include "platform/png_writer.h"
#include "tests/support/program_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// Parts are asked in the order of the vector, and the first to claim ends the search: its answer
// is returned, and later parts, the log and on_unclaimed never see the message.
tw_result part_host::on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) {
    tw_result answer = 0;
    const bool menu = msg == NOTIFY_TYPE_MENU || msg == NOTIFY_TYPE_MENU_MOUSEOVER || msg == NOTIFY_TYPE_MENU_FILLSUBMENU;
    for (dex_window_part* p : parts)
        if (menu ? p->on_menu_notify(msg, a, x, ptr, answer) : p->on_notify(from, msg, a, x, y, ptr, answer))
            return answer;
    if (msg != NOTIFY_TYPE_MOUSEMOVE || log_moves) {
        char line[96];
        // At most four characters of the id are read, so it need not be null-terminated; four ints
        // of up to 11 characters still fit the 96 bytes.
        std::snprintf(line, sizeof line, "%.4s %d %d,%d,%d", from, msg, a, x, y);
        log.push_back(line);
    }
    if (on_unclaimed)
        on_unclaimed(from, msg, a, x, y);
    return NOTIFY_NOT_HANDLED;
}

void part_window_test::SetUp() {
    headless_test::SetUp();
    install_skin_elements();
    const char* folder = std::getenv("DUVI_PROGRAM_DIR");
    // The skip returns from here with window still null and ready false; TearDown runs all the
    // same, and resetting a null pointer does nothing.
    if (!folder || !std::filesystem::exists(std::string(folder) + "/ovuiwndf.pck"))
        GTEST_SKIP() << "no built program folder";
    set_program_folder(folder);
    ui_data_forget_archives();
    palette_forget_all();
    font_forget();
    window = std::make_unique<part_host>();
    window->load_skin(3, 1);
    window->set_region(4, 1);
    window->array2control("DATA", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
    ready = window->skin_root() != nullptr;
}

void part_window_test::TearDown() {
    // The menus close while the host still exists, and the host goes before the base class tears
    // down.
    menus.close();
    window.reset();
    headless_test::TearDown();
}

void part_window_test::show_tab(int n) {
    // Each page gets a message, so an n outside the tab range hides them all.
    for (int t = 0; t < dex_tab_count; ++t)
        window->array2control(dex_tabs[t].page, t == n ? NOTIFY_TYPE_SHOW : NOTIFY_TYPE_HIDE, 0, 0, 0, nullptr);
    window->show(true);
    screen().dispatch_events();
}

platform_image part_window_test::frame() {
    screen().dispatch_events();
    return screen().frame(window->hwnd());
}

void part_window_test::save_frame(const std::string& name) {
    std::filesystem::create_directories("evolution_chart_frames");
    png_write("evolution_chart_frames/" + name + ".png", frame());
}

void part_window_test::click(int x, int y) {
    const tw_rect r = window->rect();
    // The backend takes screen positions: with the window at (100, 50), a click at (5, 7) lands on
    // (105, 57).
    screen().move_mouse(r.x + x, r.y + y);
    screen().dispatch_events();
    screen().press_button(0);
    screen().dispatch_events();
    screen().release_button(0);
    screen().dispatch_events();
}

platform_point part_window_test::offset_in_window(const triwindow& w) const {
    platform_point p{0, 0};
    // The sum includes w's own position but not the host's: a control at (10, 20) in a container
    // at (5, 5) gives (15, 25).
    for (const triwindow* at = &w; at && at != window.get(); at = at->parent()) {
        p.x += at->rect().x;
        p.y += at->rect().y;
    }
    return p;
}

triwindow* part_window_test::find_id(triwindow* from, const char* id) {
    if (!from)
        return nullptr;
    // The starting window is tested too, before its children, and only the first four characters
    // count.
    if (std::strncmp(from->id(), id, 4) == 0)
        return from;
    if (auto* c = dynamic_cast<tw_container*>(from))
        for (int i = 0; i < c->children().size(); ++i)
            if (triwindow* found = find_id(c->children().get(i), id))
                return found;
    return nullptr;
}
