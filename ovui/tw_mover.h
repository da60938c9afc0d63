// Drag handles of the skinned windows, which have no system frame: in move mode a drag moves
// the whole top-level window live; in sizer mode it shows a rubber band on the screen and
// resizes the window to it at the release, within the owner's minimum size.
//
// | event        | move mode                                  | sizer mode                                        |
// |--------------|--------------------------------------------|---------------------------------------------------|
// | pointer move | MOUSEMOVE; not handled unless answered 1   | MOUSEMOVE; the edge's cursor unless answered 1    |
// | press        | takes the drag, notes the screen point     | takes the drag, measures the window, shows band   |
// | drag step    | moves the window with the pointer          | moves the band (GETMINWIDTH/GETMINHEIGHT limit)   |
// | release      | stays where the last step put it           | removes the band, resizes the window to it        |
// | cancel       | back where the drag began                  | removes the band, the window keeps its size       |
#pragma once

#include "duvi/control.h"
#include "duvi/skin_record.h"
#include "duvi/tw_interactive.h"

#include <memory>

struct element_context;

enum class mover_mode { move, size };

class tw_mover : public tw_interactive, public control {
public:
    explicit tw_mover(mover_mode mode = mover_mode::move);
    ~tw_mover() override;

    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;

    bool sizer() const { return m_sizer; }
    bool dragging() const { return m_dragging; }
    bool band_shown() const { return m_band_shown; }
    tw_rect band_rect() const { return m_band_rect; }

private:
    // (x, y) plus this window's place and that of every ancestor: a point on the screen.
    void to_screen(int& x, int& y);
    tw_rect sized_rect(int x, int y);
    void remove_band();

    bool m_sizer;
    int m_start_x = 0;
    int m_start_y = 0;
    int m_origin_x = 0;
    int m_origin_y = 0;
    bool m_dragging = false;
    tw_rect m_start_rect;
    tw_rect m_band_rect;
    int m_margin_w = 0;
    int m_margin_h = 0;
    bool m_band_shown = false;
};

// Element type 4: `bf` not 0 makes a sizer.
std::unique_ptr<triwindow> build_mover_element(const skin_record& record, const element_context& context);
