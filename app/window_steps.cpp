// The window steps while the program has no windows yet: the window list stays empty, so
// the main loop ends at once and the run goes straight from the first registry check to the
// last. The window layer replaces this file with the real window list.
#include "app/window_steps.h"

#include "platform/platform.h"

app_icon_handle load_icon_resource(int, int) { return 0; }

app_cursor_handle load_cursor_resource(int) { return 0; }

void show_start_window() {}

void hide_start_window() {}

void test_toolkit() {}

void show_dex_window() {}

void destroy_all_windows() {}

bool all_windows_finished() { return true; }

void pump_messages() { the_platform().pump_events(); }

void wait_for_messages(int timeout_ms) { the_platform().wait_for_input(timeout_ms); }
