// A Pokémon icon: a picture part that carries its own palette, drawn magnified and centred.
#pragma once

#include "ovui/tw_ovpalwnd.h"

#include <string>

class tw_ovico : public tw_ovpalwnd {
public:
    // A zoom of 0 is stored as 1.
    tw_ovico(int file, int part, int zoom);

    // A damaged part prints its message on every repaint and leaves the area as it is.
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // SWITCHFILE, then as every picture window.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    // Every argument that is not 0 replaces its field; then a repaint is asked for.
    void switch_file(int file, int part, int zoom);

    int file() const { return m_file; }
    int part() const { return m_part; }
    int zoom() const { return m_zoom; }

private:
    int m_file;
    int m_part;
    int m_zoom;
};

// Draws an icon part magnified by `zoom` with its top-left corner at (ox, oy), through `clip`
// (inside `target`). The message texts name `id`, `file` and `part`; false when the part
// was refused.
bool draw_icon_part(bitmap& target, tw_rect clip, int ox, int oy, const std::string& part_bytes, int zoom,
                    int window_w, int window_h, const char* id, int file, int part);
