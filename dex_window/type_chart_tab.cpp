// The type chart tab (not built yet: it makes nothing and claims nothing).
#include "dex_window/type_chart_tab.h"

void type_chart_tab::build() {}

void type_chart_tab::show_pokemon(int, int, int, int) {}

bool type_chart_tab::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool type_chart_tab::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
