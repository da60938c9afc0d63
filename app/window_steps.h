// The start-up steps that need windows: the icon and cursor images, the start window, the
// toolkit self-test, the Pokédex window and the application window list. Everything else of
// the start-up sequence calls only these.
#pragma once

// Fills app_resources: the instance, the large and the small application icon and the cursor
// table, made by the window layer from the executable's images. What cannot be made is 0 (a
// missing cursor makes the toolkit show the system arrow).
void load_resources(void* instance);

// Says through the output channel what the settings read before it existed (in
// load_resources) found wrong: an unusable DUVI_SCALE.
void report_early_settings();

// Creates the start window on first use (skin template 22) and shows it.
void show_start_window();
void hide_start_window();
// Creates a Pokédex window, adds it to the window list and deletes it again, with its log
// lines.
void test_toolkit();
// Creates the Pokédex window on first use (from the skin, so a reload after
// destroy_all_windows builds it afresh) and shows it.
void show_dex_window();
// Deletes every window of the window list, last first.
void destroy_all_windows();
// True when no window of the window list answers that it is visible (also when there is none).
bool all_windows_finished();
// Dispatches every waiting message of the thread's queue.
void pump_messages();
// Waits until input arrives (timers included) or `timeout_ms` pass.
void wait_for_messages(int timeout_ms);
