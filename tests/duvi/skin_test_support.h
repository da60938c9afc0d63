// Shared pieces of the skin runtime and control tests: the toolkit tests' headless backend
// with a fresh program folder for the skin archives, a control array that writes down what it
// receives, and small hand-made font, picture and icon parts.
#pragma once

#include "duvi/controlarray.h"
#include "duvi/tw_mainwindow.h"
#include "tests/duvi/duvi_test_support.h"
#include "tests/support/capture_output.h"
#include "tests/support/temp_folder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class skin_test : public headless_test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes UI archive `file` (1 to 8) with parts[n] as part n, and forgets cached parts.
    void write_ui_archive(int file, const std::vector<std::string>& parts);
    // A font in which every character is `glyph_w` columns wide with no extra spacing.
    void install_plain_font(int glyph_w);
    void run() { screen().dispatch_events(); }
    // A shown top-level window at (100, 50) of the given size, with no input pending.
    std::unique_ptr<tw_mainwindow> make_host(int w, int h);
    // Pointer actions in the host's coordinates, each delivered at once.
    void move_to(int x, int y);
    void press(int button = 0);
    void release(int button = 0);

    std::unique_ptr<temp_folder> m_folder;
    capture_output m_log;
};

// A control array that writes "FROM msg a,x,y" for every notification and answers by kind
// (-2 unless told otherwise).
class recording_array : public controlarray {
public:
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;
    // The log without pointer moves (NOTIFY_TYPE_MOUSEMOVE), which every move produces.
    std::vector<std::string> without_moves() const;

    std::vector<std::string> log;
    std::vector<std::uint32_t> times;  // the clock at each notification
    std::map<int, tw_result> answers;
};

// A font image part of 256 glyphs, each `glyph_w` columns of full ink, one separator column
// between them; and a kerning part that sets every spacing to 0.
std::string plain_font_image(int glyph_w);
std::string zero_kerning();
