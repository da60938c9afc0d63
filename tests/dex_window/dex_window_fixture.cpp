// Shared pieces of the Pokédex window tests.
#include "tests/dex_window/dex_window_fixture.h"

#include "dex/dex_loader.h"
#include "dex/dex_table.h"
#include "duvi/tw_container.h"
#include "lang/language.h"
#include "ovui/skin_elements.h"
#include "ovui/tw_label.h"
#include "tests/support/program_folder.h"
#include "tests/support/real_program_data.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs the real Pokédex window on the headless backend and records what it sends to a probe. The
// suite loads the data once, and SetUp makes a window for each test after the backend and the skin
// elements are there. Input goes in through `screen()` and is dispatched at once, so a test can
// read results right after the call. Controls are found by walking the window tree, which
// `label_text` and `shown` build on.
tw_result probe::on_notify(int msg, int a, int x, int y, void* ptr) {
    char line[64];
    std::snprintf(line, sizeof line, "%d %d,%d,%d", msg, a, x, y);
    std::string entry = line;
    if (msg == NOTIFY_TYPE_SETCAPTION || msg == NOTIFY_TYPE_SETTEXT)
        entry += ptr ? ":" + std::string(static_cast<const char*>(ptr)) : std::string(":<null>");
    log.push_back(entry);
    auto it = answers.find(msg);
    return it == answers.end() ? tw_result{NOTIFY_NOT_HANDLED} : it->second;
}

std::vector<std::string> probe::texts() const {
    std::vector<std::string> out;
    for (const std::string& line : log) {
        // The numbers before the text hold no colon, so the first one is the separator and later
        // ones belong to the text: "a:b" comes back whole.
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            out.push_back(line.substr(colon + 1));
    }
    return out;
}

int probe::count(int msg) const {
    // The space ends the number, so counting message 1 does not also count 12.
    const std::string prefix = std::to_string(msg) + " ";
    int n = 0;
    for (const std::string& line : log)
        n += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return n;
}

triwindow* find_window(triwindow* root, const std::function<bool(triwindow*)>& match) {
    if (!root)
        return nullptr;
    // A window is tested before its children, so an outer match wins over an inner one.
    if (match(root))
        return root;
    if (auto* container = dynamic_cast<tw_container*>(root))
        for (int i = 0; i < container->children().size(); ++i)
            if (triwindow* found = find_window(container->children().get(i), match))
                return found;
    return nullptr;
}

triwindow* find_control(triwindow* root, const char* id) {
    return find_window(root, [id](triwindow* w) {
        auto* c = dynamic_cast<control*>(w);
        // At most four characters are compared, the length of a control id.
        return c && c->attached() && std::strncmp(c->id4(), id, 4) == 0;
    });
}

void real_window_test::SetUpTestSuite() {
    s_ready = load_real_program_data();
}

void real_window_test::TearDownTestSuite() {
    unload_real_program_data();
}

void real_window_test::SetUp() {
    headless_test::SetUp();
    install_skin_elements();
    if (HasFatalFailure())
        return;
    if (!s_ready)
        GTEST_SKIP() << "DUVI_PROGRAM_DIR does not hold the skin, the Dex and the language module";
    window = std::make_unique<dexwindow>();
    window->show(true);
    run();
}

void real_window_test::TearDown() {
    // The window goes before the backend it was made on.
    window.reset();
    headless_test::TearDown();
}

void real_window_test::click(int x, int y, int button) {
    // Window coordinates become screen coordinates: with the window at 100,50 a click at 10,20
    // lands on 110,70.
    const tw_rect r = window->rect();
    screen().move_mouse(r.x + x, r.y + y);
    // The move is dispatched first, so the window knows the new mouse place before the press
    // arrives.
    run();
    screen().press_button(button);
    screen().release_button(button);
    run();
}

void real_window_test::key(int vk) {
    screen().press_key(vk);
    screen().release_key(vk);
    run();
}

void real_window_test::type(const std::string& text) {
    // Unsigned, so a character above 127 is not passed on as a negative number.
    for (unsigned char c : text)
        screen().type_character(c);
    run();
}

void real_window_test::wheel(int steps) {
    // 120 is the usual wheel delta of one notch.
    screen().turn_wheel(120 * steps);
    run();
}

std::string real_window_test::label_text(const char* id) {
    auto* label = dynamic_cast<tw_label*>(find_control(window.get(), id));
    return label ? label->text() : std::string();
}

bool real_window_test::shown(const char* id) {
    triwindow* w = find_control(window.get(), id);
    // A missing control and a hidden one both give false.
    return w && w->visible();
}
