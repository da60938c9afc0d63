// Shared pieces of the toolkit tests.
#include "tests/duvi/duvi_test_support.h"

#include "base/app_resources.h"
#include "base/settings.h"
#include "duvi/font.h"
#include "duvi/palette.h"
#include "duvi/ui_data.h"
#include "platform/headless/headless_platform.h"

#include <cstdio>

namespace {
// Only its address is used, as a non-null instance handle.
int instance_marker = 0;
}

// The platform goes in first, because the window system is then fetched from it; m_windows only
// borrows it. Settings and the archive, palette and font caches are reset so that nothing loaded
// by an earlier test is reused.
void headless_test::SetUp() {
    set_platform(std::make_unique<headless_platform>());
    m_windows = headless_window_system();
    ASSERT_NE(m_windows, nullptr);
    app_resources.instance = &instance_marker;
    settings = run_settings{};
    ui_data_forget_archives();
    palette_forget_all();
    font_forget();
}

void headless_test::TearDown() {
    ui_data_forget_archives();
    palette_forget_all();
    font_forget();
}

// The colon appears only with a name: "a:ldown 3,4" but "ldown 3,4" without one.
bool recording_window::note(const char* what, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "%s%s%s %d,%d", m_name.c_str(), m_name.empty() ? "" : ":", what, x, y);
    m_log->push_back(line);
    return m_handles;
}

bool recording_window::note(const char* what, int x0, int y0, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "%s%s%s %d,%d %d,%d", m_name.c_str(), m_name.empty() ? "" : ":", what, x0, y0, x,
                  y);
    m_log->push_back(line);
    return m_handles;
}

bool recording_window::on_mousemove(int x0, int y0, int x, int y) {
    // The cursor is requested whether or not moves are logged, with its number carried in the
    // pointer itself.
    if (cursor >= 0)
        request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(cursor)));
    if (log_moves)
        return note("move", x0, y0, x, y);
    return m_handles;
}

tw_result recording_window::message(int code, void* data) {
    if (log_messages) {
        char line[96];
        int value = 0;
        // Only codes in this range have data read as a 32-bit number; others, or null data, log 0.
        if (code >= TWM_KEYPRESS && code <= TWM_WHEEL && data)
            value = *static_cast<std::int32_t*>(data);
        std::snprintf(line, sizeof line, "%s%smsg %d %d", m_name.c_str(), m_name.empty() ? "" : ":", code, value);
        m_log->push_back(line);
    }
    // Logging comes first, so a message's line stands before those of the operations it sets off.
    return tw_interactive::message(code, data);
}
