// The breeding rule (not built yet: no pair qualifies).
#include "dex_window/can_breed.h"

bool can_breed(const dex_table&, int, int) { return false; }
