// The one toolkit window that owns a system window: it turns the system's events into the
// window tree's operations, answers the tree's requests, and paints the tree into its surface
// and from there to the screen.
#pragma once

#include "duvi/tw_interactive.h"
#include "duvi/tw_weak.h"
#include "platform/platform.h"

class tw_region;

class tw_toplevel : public tw_interactive, public platform_window_handler {
public:
    tw_toplevel();
    ~tw_toplevel() override;

    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_rdrag(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_rdragcancel(int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_rdragend(int x0, int y0, int x, int y) override;
    tw_result request(int code, void* data) override;
    // The rectangle is in screen coordinates; the system window follows it.
    void move(tw_rect r) override;
    void invalidate(tw_rect r) override;
    void show(bool v) override;
    // The caption of the system window (text in the program's character set).
    void set_title(const char* text) override;

    // An owned window stays above its owner and has no taskbar entry; null undoes it.
    void set_owner(tw_toplevel* owner);
    // The system window; 0 when it could not be created.
    platform_window hwnd() const { return m_hwnd; }
    // Paints what is dirty now, as the system's update call does.
    void update();

    // [SECTION] The system window's outline (window regions)
    // Points outside the region are not part of the window, clicks included. Nothing outside
    // it shows either, so the window's surface reaches only as far right and down as the
    // region's box (a Pokédex window that shows its list half alone paints and keeps that
    // half); the surface is made anew, and painted whole, at the next paint after the region
    // or the window's size changed.
    void set_window_region(const tw_region& region);
    void clear_window_region();
    // The bounding box of the region in window coordinates; false when there is none.
    bool window_region_box(tw_rect& box);
    // Where the system window is, in screen coordinates.
    tw_rect window_rect();

    // [SECTION] State, for those that look (tests, the demo)
    bool pressed() const { return m_pressed; }
    bool dragging() const { return m_dragging; }
    int button() const { return m_button; }
    int cursor_no() const { return m_cursor_no; }
    bool busy() const { return m_busy; }
    int list_index() const { return m_list_index; }
    triwindow* ldrag_receiver() const { return m_ldrag_receiver; }
    triwindow* rdrag_receiver() const { return m_rdrag_receiver; }

    // A window of this tree is being destroyed: it must never be called again.
    void on_descendant_destroyed(const triwindow* window) override;

    // Ends when the window is destroyed: owners that keep a pointer to a top-level window
    // (a menu may close itself) keep a `tw_weak` to it and ask it before they use or destroy
    // the window.
    const tw_lifetime& lifetime() const { return m_lifetime; }

    void on_platform_event(const platform_event& event) override;

    // Whether the window has presented its pixels while shown, so that its first frame is on
    // the screen (for start-up measures).
    bool presented() const { return m_presented; }

    // The system window class is registered by the first window; this forgets it (tests).
    static void forget_window_class();

protected:
    void repaint(const platform_rect& area);

    bool m_presented = false;

    // Ended by the destructor (derived windows end it first thing in theirs): code that calls
    // out to handlers that may destroy this window holds a `tw_weak` to itself and stops when
    // it reads null.
    tw_lifetime m_lifetime;

private:
    void press(int b, const platform_event& event);
    void release(int b, int x, int y);
    void mouse_move(const platform_event& event);
    void broadcast(int code);
    void cancel_drag(int b, int x, int y);
    // Coordinates of the tree's top-left corner moved into `receiver`'s own space.
    void to_receiver(const triwindow* receiver, int& x, int& y) const;
    // A drag step for the window that took one button's drags, in its coordinates; the end
    // and the cancel also take the drags back from it (`receiver` is then null).
    using drag_handler = bool (triwindow::*)(int, int, int, int);
    using point_handler = bool (triwindow::*)(int, int);
    bool forward_drag(triwindow* receiver, drag_handler step, int x0, int y0, int x, int y) const;
    bool forward_drag_end(triwindow*& receiver, drag_handler end, int x0, int y0, int x, int y);
    bool forward_drag_cancel(triwindow*& receiver, point_handler cancel, int x, int y);
    // The size the surface needs for the window and its region.
    void surface_size(int& w, int& h) const;
    // Gives the surface that size; true when it changed (the pixels are then gone).
    bool fit_surface();
    // Makes the whole window dirty when its surface needs another size, so that the next
    // paint makes and paints it.
    void refit_surface();

    platform_window m_hwnd = 0;
    int m_last_x = 0;
    int m_last_y = 0;
    int m_press_x = 0;
    int m_press_y = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_button = 0;
    triwindow* m_ldrag_receiver = nullptr;
    triwindow* m_rdrag_receiver = nullptr;
    int m_wheel_rest = 0;
    int m_list_index = -1;
    int m_cursor_no = 0;
    bool m_busy = false;
    // The right and bottom edges of the region's box; -1 without a region.
    int m_region_right = -1;
    int m_region_bottom = -1;
};
