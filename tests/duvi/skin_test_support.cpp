// Shared pieces of the skin runtime and control tests.
#include "tests/duvi/skin_test_support.h"

#include "archive/pck_reader.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/tw_system.h"
#include "duvi/ui_data.h"
#include "ovui/skin_elements.h"

#include <cstdio>

// Each test gets the headless backend, the skin elements and its own program folder, into which it
// writes archives before loading skins from them. Pointer helpers dispatch events after each
// action, so handlers have run when they return, and recording_array logs the notifications it
// receives.
void skin_test::SetUp() {
    headless_test::SetUp();
    install_skin_elements();
    // A fatal assertion in the base SetUp only leaves that function, so it has to be checked for
    // here.
    if (HasFatalFailure())
        return;
    m_folder = std::make_unique<temp_folder>();
}

void skin_test::TearDown() {
    headless_test::TearDown();
    m_folder.reset();
}

// Fonts are not forgotten here, which is why install_plain_font calls font_forget itself.
void skin_test::write_ui_archive(int file, const std::vector<std::string>& parts) {
    m_folder->write_archive(ui_file_name(file), parts);
    // A fresh table, so that the archive is opened again with its new contents.
    pck_archives() = pck_table{};
    ui_data_forget_archives();
    palette_forget_all();
}

void skin_test::install_plain_font(int glyph_w) {
    write_ui_archive(5, {plain_font_image(glyph_w), zero_kerning()});
    font_forget();
}

tw_result recording_array::on_control_notify(const char* from, int msg, int a, int x, int y, void*) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4s %d %d,%d,%d", from, msg, a, x, y);
    log.push_back(line);
    times.push_back(tw_milliseconds());
    auto it = answers.find(msg);
    return it == answers.end() ? -2 : it->second;
}

std::vector<std::string> recording_array::without_moves() const {
    std::vector<std::string> out;
    // Index 5 follows a four-character id and a space. The blank after the 4 matters: "LIST 4
    // 0,1,2" is dropped, "LIST 40 0,1,2" stays.
    for (const std::string& line : log)
        if (line.compare(5, 2, "4 ") != 0)
            out.push_back(line);
    return out;
}

std::unique_ptr<tw_mainwindow> skin_test::make_host(int w, int h) {
    auto host = std::make_unique<tw_mainwindow>();
    host->move({100, 50, w, h});
    host->show(true);
    run();
    return host;
}

// The offset is make_host's fixed position, so it holds only while the host stays at (100, 50).
void skin_test::move_to(int x, int y) {
    screen().move_mouse(100 + x, 50 + y);
    run();
}

void skin_test::press(int button) {
    screen().press_button(button);
    run();
}

void skin_test::release(int button) {
    screen().release_button(button);
    run();
}

std::string plain_font_image(int glyph_w) {
    // Row 0 marks separators (non-zero) and glyph columns (0); rows 1 to 16 are ink (0).
    const int line = 1 + 256 * (glyph_w + 1);
    // With glyph_w 6 a row has 1 + 256 * 7 = 1793 bytes; the separator in column 1792 closes the
    // last glyph.
    std::string rows(static_cast<std::size_t>(17 * line), '\0');
    for (int c = 0; c < line; ++c)
        if (c % (glyph_w + 1) == 0)
            rows[static_cast<std::size_t>(c)] = 1;
    return rows;
}

std::string zero_kerning() { return std::string(131072, '\0'); }
