// The comparison chart tab (not built yet: it makes nothing and claims nothing).
#include "dex_window/compare_chart_tab.h"

void compare_chart_tab::build() {}

void compare_chart_tab::refresh_measures() {}

void compare_chart_tab::refresh_subjects(bool) {}

void compare_chart_tab::refresh_statistics() {}

bool compare_chart_tab::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool compare_chart_tab::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
