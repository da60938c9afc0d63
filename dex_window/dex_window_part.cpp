// Sending to the window's controls from a part.
#include "dex_window/dex_window_part.h"

#include "duvi/tw_skinwindow.h"

tw_result dex_window_part::send(const char* to, int msg, int a, int x, int y, void* ptr) {
    return m_window.array2control(to, msg, a, x, y, ptr);
}
