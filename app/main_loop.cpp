// The main loop.
#include "app/main_loop.h"

#include "base/output_channel.h"
#include "base/settings.h"

void run_main_loop(const main_loop_steps& steps) {
    steps.pump_messages();
    while (!steps.all_windows_finished()) {
        // Only the console reads real key events; every other channel answers true, hence
        // the mode test.
        if (output->key_pressed() && settings.output_mode == OUTPUT_MODE_CONSOLE) {
            steps.destroy_all_windows();
            output->print("Reloading.\n");
            steps.show_dex_window();
            output->print("Reloaded.\n");
            // A key held down must not rebuild the window again and again.
            for (int round = 0; round < main_loop_drain_rounds; ++round) {
                if (!output->key_pressed())
                    break;
                steps.pump_messages();
            }
        }
        steps.wait_for_input(main_loop_wait_ms);
        steps.pump_messages();
    }
}
