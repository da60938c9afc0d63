// The root class of every toolkit window: a rectangle in its parent with its own surface and
// the virtual operations through which input, painting, geometry and messages travel.
#pragma once

#include "duvi/bitmap.h"
#include "duvi/tw_messages.h"
#include "duvi/tw_rect.h"

class triwindow {
public:
    triwindow();
    virtual ~triwindow();
    triwindow(const triwindow&) = delete;
    triwindow& operator=(const triwindow&) = delete;

    // [SECTION] Virtual operations, in slot order. Mouse coordinates are relative to this
    // window's top-left corner; a true answer means "handled".
    virtual bool on_ldown(int x, int y);
    virtual bool on_lup(int x, int y);
    virtual bool on_lclick(int x, int y);
    virtual bool on_rdown(int x, int y);
    virtual bool on_rup(int x, int y);
    virtual bool on_rclick(int x, int y);
    virtual bool on_ldragstart(int x0, int y0, int x, int y);
    virtual bool on_rdragstart(int x0, int y0, int x, int y);
    virtual bool on_ldrag(int x0, int y0, int x, int y);
    virtual bool on_rdrag(int x0, int y0, int x, int y);
    virtual bool on_ldragcancel(int x, int y);
    virtual bool on_rdragcancel(int x, int y);
    virtual bool on_ldragend(int x0, int y0, int x, int y);
    virtual bool on_rdragend(int x0, int y0, int x, int y);
    virtual bool on_mousemove(int x0, int y0, int x, int y);
    // Downward to this window and its descendants (TWM_ codes).
    virtual tw_result message(int code, void* data);
    // Upward through the ancestors to the top-level window (TWR_ codes).
    virtual tw_result request(int code, void* data);
    // Invalidates the old area, sets the rectangle, invalidates the new area.
    virtual void move(tw_rect r);
    // arrange(r) with the old rectangle still stored, store r, resize the surface (cleared),
    // on_rect_changed().
    virtual void set_rect(tw_rect r);
    virtual void arrange(tw_rect r);
    // `r` in own coordinates: clipped to the window, added to `dirty` and passed up.
    virtual void invalidate(tw_rect r);
    // Paints into `target` through `clip` (target coordinates); (ox, oy) is where this
    // window's top-left corner lies in the target.
    virtual void draw(bitmap* target, tw_rect clip, int ox, int oy);
    virtual void show(bool v);
    virtual void on_rect_changed();
    virtual void set_title(const char* text);
    // Called on the root of the tree while a window below it is being destroyed, so that a
    // root that keeps pointers into its tree (the drag receivers of a top-level window) drops
    // them before they dangle.
    virtual void on_descendant_destroyed(const triwindow* window);

    // [SECTION] Fields
    // The topmost ancestor (this window when it has no parent).
    triwindow* root();
    int anchor() const { return m_anchor; }
    void set_anchor(int anchor) { m_anchor = anchor; }
    triwindow* parent() const { return m_parent; }
    // Containers set it when linking; a window that adds a child by other means sets it too.
    void set_parent(triwindow* parent) { m_parent = parent; }
    bool visible() const { return m_visible; }
    const tw_rect& rect() const { return m_rect; }
    const tw_rect& dirty() const { return m_dirty; }
    bitmap& surface() { return m_surface; }
    const bitmap& surface() const { return m_surface; }
    // Four identification characters (for logs); a NUL-terminated copy of at most four.
    const char* id() const { return m_id; }
    void set_id(const char* id);

protected:
    // The invalidation rule of every window: clip to the own area, add it to `dirty`.
    tw_rect add_dirty(tw_rect r);

    int m_anchor = 0;
    triwindow* m_parent = nullptr;
    bool m_visible = true;
    tw_rect m_rect;
    tw_rect m_dirty;
    bitmap m_surface{1, 1};
    char m_id[5] = "[tw]";
};
