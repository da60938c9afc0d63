// Shared pieces of the Pokédex window tests: the real program folder (skin, language module,
// Dex) on the headless backend, a probe control that writes down what the window sends to
// an id, and a search of the window tree for a control by its id.
#pragma once

#include "dex_window/dexwindow.h"
#include "duvi/control.h"
#include "tests/duvi/duvi_test_support.h"
#include "tests/support/capture_output.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A control attached beside the real ones: every notification to its id is written down as
// "msg a,x,y" (with ":text" for a caption or text), and answered from `answers` (-2 else).
class probe : public control {
public:
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;
    // The texts of every SETCAPTION and SETTEXT, in order ("<null>" for a null one).
    std::vector<std::string> texts() const;
    int count(int msg) const;

    std::vector<std::string> log;
    std::map<int, tw_result> answers;
};

// The first window of the tree below `root` (depth first) that `match` accepts, or null.
triwindow* find_window(triwindow* root, const std::function<bool(triwindow*)>& match);
// The window or control of the tree below `root` attached under `id` (the first one found).
triwindow* find_control(triwindow* root, const char* id);

// The real program folder, loaded once per suite; each test gets a fresh headless backend and
// a window made on it. Without DUVI_PROGRAM_DIR (or with an incomplete folder) the tests skip.
class real_window_test : public headless_test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    void run() { screen().dispatch_events(); }
    // Input in window coordinates, delivered at once.
    void click(int x, int y, int button = 0);
    void key(int vk);
    void type(const std::string& text);
    void wheel(int steps);
    // The text of a label of the window ("" when there is none).
    std::string label_text(const char* id);
    bool shown(const char* id);
    // Opens the Pokémon list row as a click would (SETSELECTED from the list).
    void select(int row) { window->on_control_notify("LIST", NOTIFY_TYPE_SETSELECTED, row, 0, 0, nullptr); }
    int row_of(int number) const { return window->state().pokemon_index.index_of(number); }

    static inline bool s_ready = false;
    capture_output m_out;
    std::unique_ptr<dexwindow> window;
};
