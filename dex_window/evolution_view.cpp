// The evolution view (not built yet: it draws nothing).
#include "dex_window/evolution_view.h"

#include "dex_window/dex_window_state.h"

void evolution_view::build() {}

int evolution_view::build_evolution(int p) {
    m_state.family.assign(1, p);
    return p;
}

bool evolution_view::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool evolution_view::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
