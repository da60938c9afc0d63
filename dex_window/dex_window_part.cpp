// A part's journal, host and controls.
#include "dex_window/dex_window_part.h"

#include "dex_window/dex_journal.h"

namespace {

// The journal of a part that was given none: it has no stream, so it writes nothing.
dex_journal& silent_journal() {
    static dex_journal silent;
    return silent;
}

}  // namespace

dex_window_part::dex_window_part(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
    : dex_controls(window), m_menus(menus), m_state(state), m_journal(&silent_journal()) {}

void dex_window_part::set_journal(dex_journal* journal) { m_journal = journal ? journal : &silent_journal(); }
