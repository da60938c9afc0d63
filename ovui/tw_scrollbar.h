// The skin's scrollbar: a vertical or horizontal strip whose draggable thumb shows the
// visible share of a range. It draws only the thumb; the track is a picture of the skin and
// the arrows are auto-repeating buttons that the owner turns into CHANGEVAL.
#pragma once

#include "duvi/control.h"
#include "duvi/skin_record.h"
#include "duvi/tw_interactive.h"
#include "duvi/tw_template.h"
#include "ovui/scrollbar_geometry.h"

#include <memory>

struct element_context;

// One thumb piece: picture, mask and palette references.
struct scrollbar_piece {
    int file = 0;
    int part = 0;
    int mask_file = 0;
    int mask_part = 0;
    int pal_file = 0;
    int pal_part = 0;
};

struct scrollbar_pieces {
    scrollbar_piece first;
    scrollbar_piece middle;
    scrollbar_piece last;
};

enum class scrollbar_axis { vertical, horizontal };

class tw_scrollbar : public tw_interactive, public control {
public:
    tw_scrollbar(int width, int height, int cap_first, int cap_last, const scrollbar_pieces& normal,
                 const scrollbar_pieces& dragged, scrollbar_axis axis);

    // Clamped to 0 .. max; a change repaints and reports VALCHANGED.
    void set_value(int v);
    // A negative maximum becomes 0; the value is clamped to it.
    void set_max(int m);
    // A negative size becomes 0; no report.
    void set_thumb(int s);

    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // CHANGEVAL, SETVAL, SETMAX, SETTHUMBSIZE, GETVAL; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    bool horizontal() const { return m_horizontal; }
    int value() const { return m_value; }
    int max() const { return m_max; }
    int thumb() const { return m_thumb; }
    bool dragging() const { return m_dragging; }
    tw_template& look_normal() { return m_look_normal; }
    tw_template& look_dragged() { return m_look_dragged; }
    // The thumb arithmetic for the present size and values.
    scrollbar_metrics metrics() const;

private:
    bool on_thumb(int x, int y);
    void place_pieces(tw_template& look);
    void invalidate_all() { invalidate({0, 0, m_rect.w, m_rect.h}); }
    int along(int x, int y) const { return m_horizontal ? x : y; }

    bool m_horizontal;
    tw_template m_look_normal;
    tw_template m_look_dragged;
    int m_max = 0;
    int m_value = 0;
    int m_thumb = 0;
    bool m_dragging = false;
    int m_cap_first;
    int m_cap_last;
    int m_grab = 0;
    int m_grab_value = 0;
};

// Element types 5 (vertical) and 6 (horizontal).
std::unique_ptr<triwindow> build_scrollbar_element(const skin_record& record, const element_context& context);
