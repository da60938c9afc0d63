// The move lists (not built yet: they stay empty and claim nothing).
#include "dex_window/move_lists.h"

void move_lists::build() {}

void move_lists::fill(int) {}

void move_lists::show_egg_moves(int) {}

void move_lists::group_versions() {}

const char* move_lists::focused_list(int) const { return nullptr; }

int move_lists::selected(const char*) const { return -1; }

int move_lists::row_count(const char*) const { return 0; }

void move_lists::select(const char*, int) {}

bool move_lists::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool move_lists::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
