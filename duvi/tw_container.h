// A window with owned children: routes mouse input to the topmost child under the pointer,
// paints its children over itself, and re-places them by their anchors when it is resized.
#pragma once

#include "duvi/triwindow.h"
#include "duvi/twlist.h"

#include <memory>
#include <utility>

class tw_container : public triwindow {
public:
    tw_container();
    ~tw_container() override;

    bool on_ldown(int x, int y) override;
    bool on_lup(int x, int y) override;
    bool on_lclick(int x, int y) override;
    bool on_rdown(int x, int y) override;
    bool on_rup(int x, int y) override;
    bool on_rclick(int x, int y) override;
    bool on_ldragstart(int x0, int y0, int x, int y) override;
    bool on_rdragstart(int x0, int y0, int x, int y) override;
    bool on_ldrag(int x0, int y0, int x, int y) override;
    bool on_rdrag(int x0, int y0, int x, int y) override;
    bool on_ldragcancel(int x, int y) override;
    bool on_rdragcancel(int x, int y) override;
    bool on_ldragend(int x0, int y0, int x, int y) override;
    bool on_rdragend(int x0, int y0, int x, int y) override;
    bool on_mousemove(int x0, int y0, int x, int y) override;
    // TWM_GETCHILD answers the child at index (int)data; other codes go to every child.
    tw_result message(int code, void* data) override;
    // Passed to the parent; -1 without one.
    tw_result request(int code, void* data) override;
    void arrange(tw_rect r) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;

    // Takes ownership: sets the child's parent, invalidates it, appends it; the index, or -1
    // for a null child.
    virtual int link(triwindow* child);
    // Builds a child of type T in this container and links it: the container owns it from
    // the start, and the reference stays valid as long as the child is linked.
    template <class T, class... A>
    T& add(A&&... args);
    // Links a child that had to be set up before it joined the tree (or came from a
    // factory); `child` must not be null.
    template <class T>
    T& adopt(std::unique_ptr<T> child);

    twlist& children() { return m_children; }
    const twlist& children() const { return m_children; }

protected:
    // Tries the visible children under (x, y), topmost first, with the point moved into each
    // child's space; true as soon as one answers true.
    template <typename Call>
    bool route(int x, int y, Call call);

    twlist m_children;
};

// The new rectangle of a child with `anchor` when its parent grows by (dw, dh).
tw_rect tw_anchored(tw_rect child, int anchor, int dw, int dh);

template <class T, class... A>
T& tw_container::add(A&&... args) {
    return adopt(std::make_unique<T>(std::forward<A>(args)...));
}

template <class T>
T& tw_container::adopt(std::unique_ptr<T> child) {
    T& added = *child;
    link(child.release());
    return added;
}

template <typename Call>
bool tw_container::route(int x, int y, Call call) {
    for (int i = m_children.size() - 1; i >= 0; --i) {
        triwindow* child = m_children.get(i);
        if (!child || !child->visible())
            continue;
        const tw_rect r = child->rect();
        if (tw_rect_contains(r, x, y) && call(child, r.x, r.y))
            return true;
    }
    return false;
}
