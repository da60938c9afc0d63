// The skinned top-level window: a main window that is also the control array of its
// controls, built from a window template, centred on the work area and cut to the outline of
// a region template that follows its size.
#pragma once

#include "duvi/controlarray.h"
#include "duvi/tw_mainwindow.h"

#include <cstdint>

class tw_skinroot;

class tw_skinwindow : public controlarray, public tw_mainwindow {
public:
    tw_skinwindow();
    ~tw_skinwindow() override;

    // Builds the whole skin from template `part` of UI file `file` into a new root container
    // (id "MAIN", stretching with the window) and centres the window on the work area.
    void load_skin(int file, int part);
    // Shapes the window with region `part` of UI file `file` and keeps doing so after every
    // size change; file and part 0 read the developer's raw region file.
    void set_region(int file, int part);
    // Combines the region records into the window's outline at its present size.
    void build_region(const std::uint8_t* data, int length);

    // The rectangle of every window, then the region again for the new size.
    void set_rect(tw_rect r) override;
    // 0 to every code; windows made from it answer what they need.
    tw_result message(int code, void* data) override;

    bool region_on() const { return m_region_on; }
    int region_file() const { return m_region_file; }
    int region_part() const { return m_region_part; }
    int skin_w() const { return m_skin_w; }
    int skin_h() const { return m_skin_h; }
    // The root container made by load_skin, or null before.
    tw_skinroot* skin_root() const { return m_root; }

private:
    bool m_region_on = false;
    int m_region_file = 0;
    int m_region_part = 0;
    int m_skin_w = 0;
    int m_skin_h = 0;
    tw_skinroot* m_root = nullptr;  // owned through the children
};
