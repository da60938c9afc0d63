// The Pokédex window: construction from the skin with its parts, the two shapes and the tabs.
#include "dex_window/dexwindow.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "dex/dex_table.h"
#include "dex_list/list_comparators.h"
#include "dex_window/compare_chart_tab.h"
#include "dex_window/detail_page.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/egg_breeding_part.h"
#include "dex_window/evolution_view.h"
#include "dex_window/found_in_menu.h"
#include "dex_window/learns_move_menu.h"
#include "dex_window/move_lists.h"
#include "dex_window/picture_animation.h"
#include "dex_window/type_chart_tab.h"
#include "dex_window/where_to_find_list.h"
#include "duvi/font.h"
#include "duvi/tw_system.h"
#include "lang/lang_wrappers.h"
#include "lang/text_ids.h"
#include "ovui/tw_msgwindow.h"
#include "ovui/tw_popupmenu.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// Records shown in the list: those with at least this completeness.
constexpr int listed_completeness = 2;
// The field the list is first sorted by (the starting order).
constexpr int initial_sort_field = 3;

}  // namespace

dexwindow::dexwindow() {
    // 1. The index over every listed record.
    m_state.pokemon_index.build_index(pokemon_table, listed_completeness);
    m_state.full_count = m_state.pokemon_index.count();
    output->print("Creating a dexwindow.\n");

    // 2. The parts, in the order they are asked: the detail page notes what it shows after the
    // move lists and the chart showed it, and the Pokémon list takes what no other part claims.
    m_parts.set_journal(&m_journal);
    m_parts.set_host(this);
    const auto learners = [this](int move, std::uint32_t clusters) { m_list->filter_learners(move, clusters); };
    m_parts.add<type_chart_tab>(*this, m_menus, m_state);
    m_parts.add<evolution_view>(*this, m_menus, m_state);
    // How to breed an egg move answers before the move lists, whose row menu it adds to.
    const auto show_only = [this](const std::vector<int>& records, const std::string& hint) {
        m_list->show_only(records, hint);
    };
    auto& breeding = m_parts.add<egg_breeding_part>(*this, m_menus, m_state, show_only,
                                                    [this](int record) { open_record(record); });
    auto& moves = m_parts.add<move_lists>(*this, m_menus, m_state);
    moves.set_learners_handler(learners);
    moves.set_row_menu_extension(
        [&breeding](const move_row_context& row, menu_items& items) { breeding.add_row_entries(row, items); });
    m_parts.add<compare_chart_tab>(*this, m_menus, m_state);
    const auto found = [this](int version, int place, int method) { m_list->filter_found(version, place, method); };
    m_parts.add<where_to_find_list>(*this, m_menus, m_state)
        .set_found_here_handler([found](int version, int place) { found(version, place, 0); });
    m_parts.add<detail_page>(*this, m_menus, m_state);
    m_parts.add<picture_animation>(*this, m_menus, m_state);  // over the page's picture
    m_parts.add<learns_move_menu>(*this, m_menus, m_state, learners);
    m_parts.add<found_in_menu>(*this, m_menus, m_state, found);
    m_list = &m_parts.add<pokemon_list_part>(*this, m_menus, m_state);

    // 3. The starting order.
    m_state.pokemon_index.sort({list_comparator(compare_by_field, initial_sort_field, 0)});

    // 4. The skin and the narrow shape.
    load_skin(3, 1);
    set_region(4, 0);

    // 5. How far the right-hand edge stands from the right in the template; the font.
    m_right_margin = m_rect.w - std::max(0, m_controls.x_of(dex_ids::right_edge));
    font_get(0);

    // 6. The window's captions, the tab the template marks as pressed, and the parts' windows,
    // columns and captions.
    set_fixed_captions();
    find_initial_tab();
    m_parts.build();

    // 7. The list, and the narrow shape with no Pokémon chosen.
    m_list->refresh();
    show_tab();
    keep_close_key_on_screen();
}

dexwindow::~dexwindow() {
    output->print("Destroying a dexwindow.\n");
    // Done by hand in the body, while the parts, the state and the journal are still alive;
    // members are destroyed only after the body ends.
    m_menus.close();
    m_message.reset();
}

void dexwindow::keep_close_key_on_screen() {
    // The skin stands a window larger than the work area (at a scale the user chose) at the
    // area's top left corner; the close key at the top of the right-hand edge would then be
    // off the screen, so the window's right edge goes to the area's instead.
    const tw_rect area = tw_work_area();
    tw_rect r = m_rect;
    if (r.w > area.w)
        r.x = area.x + area.w - r.w;
    if (r.h > area.h)
        r.y = area.y;
    if (r.x != m_rect.x || r.y != m_rect.y)
        move(r);
}

void dexwindow::set_fixed_captions() {
    m_controls.set_caption("WRDX", lang_get_text(text_ids::window_title));
    m_controls.set_caption(dex_ids::status_bar, "");
    m_controls.set_caption("CAPT", lang_get_text(text_ids::dex_caption));
    set_title(lang_get_text(text_ids::window_title).c_str());
}

void dexwindow::find_initial_tab() {
    m_state.current_tab = 0;
    for (int n = 0; n < dex_tab_count; ++n)
        // A missing key answers -1: only a real "pressed" counts.
        if (m_controls.value(dex_tabs[n].key) > 0) {
            m_state.current_tab = n;
            return;
        }
}

// [SECTION] Geometry, shapes and tabs

void dexwindow::set_rect(tw_rect r) {
    tw_skinwindow::set_rect(r);
    // Called by the base constructors before the state is complete: only once the list
    // exists does it follow the size.
    if (!skin_root())
        return;
    m_list->refresh();
    on_control_notify(dex_ids::pokemon_list, NOTIFY_TYPE_RESIZEHBAR, 0, 0, 0, nullptr);
}

detail_page& dexwindow::details() { return *m_parts.find<detail_page>(); }
move_lists& dexwindow::moves() { return *m_parts.find<move_lists>(); }
picture_animation& dexwindow::picture() { return *m_parts.find<picture_animation>(); }
where_to_find_list& dexwindow::where() { return *m_parts.find<where_to_find_list>(); }
egg_breeding_part& dexwindow::breeding() { return *m_parts.find<egg_breeding_part>(); }

int dexwindow::list_half_width() const { return std::max(0, m_rect.w - m_right_margin); }

void dexwindow::open_detail() {
    m_controls.show(dex_ids::detail_panel, true);
    if (m_state.detail_open)
        return;
    set_region(4, 1);
    const int y = m_controls.y_of(dex_ids::right_edge);
    const int w = m_controls.width_of(dex_ids::right_edge);
    m_controls.send(dex_ids::right_edge, NOTIFY_TYPE_MOVE, 0, m_rect.w - w, y);
    m_state.detail_open = true;
    m_journal.note("shape wide");
}

void dexwindow::close_detail() {
    m_controls.show(dex_ids::detail_panel, false);
    m_parts.detail_closed();
    if (!m_state.detail_open)
        return;
    set_region(4, 0);
    const int y = m_controls.y_of(dex_ids::right_edge);
    m_controls.send(dex_ids::right_edge, NOTIFY_TYPE_MOVE, 0, m_rect.w - m_right_margin, y);
    m_state.detail_open = false;
    m_journal.note("shape narrow");
}

void dexwindow::show_tab() {
    DUVI_TRACE("--OVUI: Showing Correct Pokedex Tab\n");
    if (m_state.current_pokemon < 0 || m_state.current_tab < 0) {
        close_detail();
        return;
    }
    open_detail();
    m_journal.note("tab %d record %d", m_state.current_tab, m_state.current_pokemon);
    for (int n = 0; n < dex_tab_count; ++n)
        m_controls.show(dex_tabs[n].page, n == m_state.current_tab);
    m_parts.show_pokemon(m_state.current_pokemon);
    m_parts.tab_shown(m_state.current_tab);
}

void dexwindow::open_record(int p) {
    if (m_state.pokemon_index.index_of(p) >= 0)
        m_list->select_pokemon(p, true);
    else
        show_detail(p);
}

void dexwindow::show_detail(int p) {
    m_state.current_pokemon = p;
    m_parts.show_pokemon(p);
    open_detail();
}

// [SECTION] The journal's window lines

void dexwindow::show_message(const std::string& text, const std::string& title) {
    // Replaces and so destroys a message window that is still held.
    m_message = std::make_unique<tw_msgwindow>(text, title);
    const tw_rect r = m_message->rect();
    m_journal.note("message window at %d,%d size %dx%d", r.x, r.y, r.w, r.h);
}

void dexwindow::show(bool v) {
    tw_skinwindow::show(v);
    if (v && !m_shown_once)
        m_journal.note("window %d %d %d %d rows %d", m_rect.x, m_rect.y, m_rect.w, m_rect.h,
                       m_state.pokemon_index.count());
    if (v)
        m_shown_once = true;
    else
        m_journal.note("hidden");
    note_first_frame();
}

void dexwindow::on_platform_event(const platform_event& event) {
    tw_weak<dexwindow> self(this);
    tw_skinwindow::on_platform_event(event);
    if (self)
        note_first_frame();
}

// The first frame is on the screen once the window has presented while shown: at once as it
// shows, or at the system's first request for its pixels.
void dexwindow::note_first_frame() {
    if (!presented() || m_first_frame_noted || !m_journal.on())
        return;
    m_first_frame_noted = true;
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    m_journal.note("first frame %lld",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count()));
}

void dexwindow::note_menu(int kind) {
    if (tw_popupmenu* menu = m_menus.get()) {
        const tw_rect r = menu->rect();
        m_journal.note("menu %d open at %d,%d size %dx%d items %zu", kind, r.x, r.y, r.w, r.h, menu->items().size());
    }
}
