// The application-wide window lists, created before the first window on first use. They are
// never destroyed: windows left at exit must not outlive the lists their destructors touch.
#include "duvi/window_lists.h"

tw_window_refs& toplevel_list() {
    static auto* list = new tw_window_refs;
    return *list;
}

twlist& application_windows() {
    static auto* list = new twlist;
    return *list;
}
