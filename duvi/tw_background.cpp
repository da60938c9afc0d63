// The plain background window.
#include "duvi/tw_background.h"

#include "duvi/duvi_log.h"

// Behaves as a plain window under its own id; put_bitmap discards the picture it is given.
tw_background::tw_background() {
    set_id("[bk]");
    duvi_lifecycle("*tw_background");
}

tw_background::~tw_background() { duvi_lifecycle("~tw_background"); }

void tw_background::put_bitmap(bitmap, int, int, int, int, int, int) {}
