// The detail page's animated picture and its menu.
#include "dex_window/picture_animation.h"
#include "dex/dex_fields.h"

#include "base/output_channel.h"
#include "dex_window/dex_ids.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_menu_kinds.h"
#include "dex_window/dex_tabs.h"
#include "dex_window/dex_window_state.h"
#include "dex/dex_table.h"
#include "duvi/notify_types.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/tw_system.h"
#include "duvi/ui_data.h"
#include "lang/lang_wrappers.h"
#include "ovui/icon_part.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_menu_holder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {


constexpr int icon_file = 7;
constexpr int unown = 201;
constexpr int deoxys = 386;

// Over the picture: a right click asks for the picture's menu; everything else passes.
class picture_hotspot : public tw_hotspot {
public:
    bool on_lclick(int, int) override { return false; }
    bool on_mousemove(int, int, int, int) override { return false; }
    bool on_rclick(int x, int y) override {
        control2array(NOTIFY_TYPE_PRESSED, 0, x, y, nullptr);
        return true;
    }
};

// DUVI_ANIMATION: "off" (or "0") starts with the picture still; "on", "1" or nothing animates.
bool animation_from_environment() {
    const char* value = std::getenv("DUVI_ANIMATION");
    if (!value || !*value || std::strcmp(value, "on") == 0 || std::strcmp(value, "1") == 0)
        return true;
    if (std::strcmp(value, "off") == 0 || std::strcmp(value, "0") == 0)
        return false;
    output->print("--OVUI: DUVI_ANIMATION=%.40s is neither on nor off; the picture is animated\n", value);
    return true;
}

// The size of an icon part, 0 x 0 when it cannot be read.
void icon_size_of(int part, int& w, int& h) {
    w = h = 0;
    const std::string* bytes = ui_data_part(icon_file, part);
    if (!bytes || bytes == bad_part_data())
        return;
    icon_view icon;
    if (decode_icon(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), icon) == icon_problem::none) {
        w = icon.width;
        h = icon.height;
    }
}

}  // namespace

int deoxys_form_of_version(int version_row) {
    switch (version_row) {
    case 17: return 1;  // FireRed: attack
    case 18: return 2;  // LeafGreen: defense
    case 15: return 3;  // Emerald: speed
    default: return 0;
    }
}

int fitting_zoom(int frame_w, int frame_h, int w, int h) {
    if (w <= 0 || h <= 0)
        return 1;
    return std::max(1, std::min(frame_w / w, frame_h / h));
}

int frame_delay_ms(int hundredths) { return hundredths < 2 ? 100 : hundredths * 10; }

std::vector<sprite_frame_ref> picture_frames(const std::vector<sprite_animation>& table, int species, int version_row) {
    std::vector<sprite_frame_ref> frames;
    const int form = species == deoxys ? deoxys_form_of_version(version_row) : 0;
    for (const sprite_animation& e : table) {
        if (e.species != species)
            continue;
        // Unown steps through its letters (forms 1 to 28, in the table's order).
        const bool wanted = species == unown ? e.form > 0 && e.form != sprite_card_form : e.form == form;
        if (wanted)
            frames.insert(frames.end(), e.frames.begin(), e.frames.end());
    }
    if (frames.empty() && form != 0)
        return picture_frames(table, species, 0);
    if (frames.empty())
        frames.push_back({species, 0});
    return frames;
}

picture_animation::picture_animation(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state)
    : dex_window_part(window, menus, state), m_enabled(animation_from_environment()) {}

picture_animation::~picture_animation() { kill_timer(); }

void picture_animation::build() {
    auto hotspot = std::make_unique<picture_hotspot>();
    if (send("dPIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, hotspot.get()) != 1)
        return;  // no picture to lie over: no menu either
    picture_hotspot* spot = hotspot.release();  // the picture's container owns it now
    spot->attach(&m_window, "dPIM");
}

void picture_animation::start(int pokemon, int version_row) {
    // The window shows its tab again for many reasons; the picture playing goes on.
    if (m_active && pokemon == m_pokemon && version_row == m_version)
        return;
    kill_timer();
    m_active = true;
    m_pokemon = pokemon;
    m_version = version_row;
    m_frames = picture_frames(icon_frame_table(), pokemon, version_row);
    m_frame = 0;
    // One zoom for the whole sequence (Unown's letters differ in size): the largest icon fits.
    int w = 0, h = 0, seen_w = 0, seen_h = 0;
    int last_size_part = -1;
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        // The frames of one sprite share its size: its first frame, after the start of a
        // sprite or a jump in the part numbers, stands for the rest.
        const int part = m_frames[i].part;
        if (i == 0 || part != last_size_part + 1) {
            icon_size_of(part, w, h);
            seen_w = std::max(seen_w, w);
            seen_h = std::max(seen_h, h);
        }
        last_size_part = part;
    }
    m_zoom = fitting_zoom(picture_frame_side, picture_frame_side, seen_w, seen_h);
    show_frame();
    if (m_journal)
        m_journal->note("picture record %d frames %zu zoom %d animated %d", pokemon, m_frames.size(), m_zoom,
                        m_enabled && m_frames.size() > 1 ? 1 : 0);
    if (m_enabled && m_frames.size() > 1)
        arm_timer();
}

void picture_animation::tab_shown(int tab) {
    if (tab != tab_index(dex_tab::basic_data)) {
        stop();
        return;
    }
    // The form follows the stat set the stat page shows (Deoxys's sets stand under the version
    // rows of their games); a Pokémon without sets is shown as itself.
    const int p = m_state.current_pokemon;
    const int version_row = list_size(pokemon_table, p, dex_stat_sets_field) > m_state.stat_set
                                ? get_list_value(pokemon_table, p, dex_stat_sets_field, m_state.stat_set, 0)
                                : 0;
    start(p, version_row);
}

void picture_animation::stop() {
    kill_timer();
    m_active = false;
}

void picture_animation::kill_timer() {
    if (m_running)
        tw_kill_timer(m_timer_window, reinterpret_cast<std::uintptr_t>(this));
    m_running = false;
}

void picture_animation::on_timer() {
    if (!m_running || m_frames.empty())
        return;
    m_frame = (m_frame + 1) % m_frames.size();
    show_frame();
    arm_timer();
}

void picture_animation::show_frame() {
    if (!m_frames.empty())
        send("dPIC", NOTIFY_TYPE_SWITCHFILE, icon_file, m_frames[m_frame].part, m_zoom);
}

void picture_animation::arm_timer() {
    m_timer_window = m_window.request(TWR_GETHWND, nullptr);
    m_running = tw_set_timer(m_timer_window, reinterpret_cast<std::uintptr_t>(this),
                             frame_delay_ms(m_frames[m_frame].delay), [this] { on_timer(); });
}

void picture_animation::set_enabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (m_journal)
        m_journal->note("picture animated %d", on ? 1 : 0);
    kill_timer();
    if (!m_active)
        return;
    m_frame = 0;
    show_frame();
    if (on && m_frames.size() > 1)
        arm_timer();
}

bool picture_animation::on_notify(const char* from, int msg, int, int, int, void*, tw_result& answer) {
    if (!is(from, "dPIM"))
        return false;
    if (msg == NOTIFY_TYPE_PRESSED) {
        menu_items items;
        items.push_back(make_menu_item(1, MENU_ITEM_CHECK | (m_enabled ? MENU_ITEM_CHECKED : 0u),
                                       lang_get_text(text_ids::menu_animate_picture)));
        m_menus.open(items, 0, DEX_MENU_PICTURE, &m_window, &m_window, -1, -1);
    }
    answer = 0;
    return true;
}

bool picture_animation::on_menu_notify(int msg, int kind, int id, void*, tw_result& answer) {
    if (kind != DEX_MENU_PICTURE)
        return false;
    if (msg == NOTIFY_TYPE_MENU && id == 1)
        set_enabled(!m_enabled);
    else if (msg == NOTIFY_TYPE_MENU_MOUSEOVER)
        hint(lang_get_text(text_ids::hint_animate_picture));
    answer = 0;
    return true;
}
