// The detail page's picture in motion: the frames of the Pokémon's sprite (from the icon
// archive's frame table) shown one after another with the GIF's delays, on a toolkit timer,
// at the largest whole zoom that fits the picture's frame; and the picture's menu, whose
// check entry turns the animation on and off.
//
//   event                          | what the picture does
//   -------------------------------+--------------------------------------------------------
//   start(pokemon, version)        | first frame of the Pokémon's sprite at its zoom; the
//                                  | timer runs while there are more frames and it is enabled
//   timer                          | the next frame (after the last, the first again); the
//                                  | timer waits that frame's delay next
//   stop()                         | the timer ends; the frame shown stays
//   right click on the picture     | the menu with "Animate the picture" (checked when on)
//   that entry chosen              | on: from the first frame; off: stops on the first frame
//
// Unown plays its letters one after another; Deoxys shows the forme of the version row it
// is started with. A Pokémon without frames in the table (a build without sprites, a sprite
// that was refused) shows its one icon part at the zoom that fits it.
#pragma once

#include "dex_window/dex_window_part.h"
#include "ovui/sprite_table.h"

#include <vector>

// The picture's frame: "dPIC" of the basic-data tab.
inline constexpr int picture_frame_side = 144;

// Deoxys's forme in a version row of the version table (FireRed attack 1, LeafGreen defense
// 2, Emerald speed 3, every other row the normal forme 0). The stat page's per-forme stat
// sets pass their version here when they come.
int deoxys_form_of_version(int version_row);
// The largest whole zoom at which an icon of w x h fits a frame of frame_w x frame_h, at
// least 1.
int fitting_zoom(int frame_w, int frame_h, int w, int h);
// A GIF delay in milliseconds: as browsers do, below 2 hundredths means 100 ms.
int frame_delay_ms(int hundredths);
// The frames the picture plays for `species`: its plain sprite, Unown's letters in order,
// Deoxys's forme of `version_row`; the species' own part alone when the table has none.
std::vector<sprite_frame_ref> picture_frames(const std::vector<sprite_animation>& table, int species, int version_row);

class picture_animation : public dex_window_part {
public:
    picture_animation(tw_skinwindow& window, tw_menu_holder& menus, dex_window_state& state);
    ~picture_animation() override;

    // The invisible hotspot over "dPIC" that opens the picture's menu; after the detail page
    // made "dPIC".
    void build() override;
    // The picture moves while the basic-data tab shows it.
    void tab_shown(int tab) override;
    void detail_closed() override { stop(); }
    void start(int pokemon, int version_row);
    // The basic-data tab is no longer shown.
    void stop();
    void on_timer();

    void set_enabled(bool on);
    bool enabled() const { return m_enabled; }
    bool running() const { return m_running; }
    int part() const { return m_frames.empty() ? 0 : m_frames[m_frame].part; }
    int zoom() const { return m_zoom; }
    int frame() const { return static_cast<int>(m_frame); }
    int frame_count() const { return static_cast<int>(m_frames.size()); }

    // "dPIM" (the hotspot) opens the menu.
    bool on_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer) override;
    // Kind DEX_MENU_PICTURE.
    bool on_menu_notify(int msg, int kind, int id, void* ptr, tw_result& answer) override;

private:
    void show_frame();
    void arm_timer();
    void kill_timer();

    std::vector<sprite_frame_ref> m_frames;
    std::size_t m_frame = 0;
    int m_zoom = 1;
    bool m_enabled = true;
    bool m_running = false;
    bool m_active = false;
    int m_pokemon = -1, m_version = 0;  // what was started  // started and not stopped: the picture is on screen
    tw_result m_timer_window = 0;
};
