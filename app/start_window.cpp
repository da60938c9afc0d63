// Construction of the start window.
#include "app/start_window.h"

#include "duvi/tw_skinwindow.h"

std::unique_ptr<tw_skinwindow> make_start_window() {
    auto window = std::make_unique<tw_skinwindow>();
    // The skin comes from file 3 and the outline from file 4, both from part 22.
    window->load_skin(start_window_template_file, start_window_template_part);
    window->set_region(start_window_region_file, start_window_region_part);
    return window;
}
