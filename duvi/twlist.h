// Lists of windows with stable indexes: removing an item empties its slot, and only clearing
// the whole list compacts it. `twlist` owns its windows; `tw_window_refs` (the list of all
// top-level windows) only refers to them.
#pragma once

#include "duvi/tw_messages.h"

#include <memory>
#include <vector>

class triwindow;

class twlist {
public:
    twlist();
    // Deletes the remaining windows, last first.
    ~twlist();
    twlist(const twlist&) = delete;
    twlist& operator=(const twlist&) = delete;

    // Appends and returns the new index (size - 1).
    int add(std::unique_ptr<triwindow> window);
    int add(triwindow* window);
    // Null for an index out of range or an emptied slot.
    triwindow* get(int index) const;
    // Deletes the window at a valid index and empties its slot.
    void remove(int index);
    // Takes the window out of its slot without deleting it (the slot becomes empty).
    std::unique_ptr<triwindow> release(int index);
    // Deletes every window from the last index to the first, logging before and after, and
    // empties the list.
    void destroy_all();
    // message(code, data) to every window from the last index to the first, except the one
    // at `skip` (-1 skips none).
    void broadcast(int code, void* data, int skip);
    // Slots, emptied ones included.
    int size() const { return static_cast<int>(m_items.size()); }
    // The index of a window, or -1.
    int index_of(const triwindow* window) const;

private:
    void delete_all_quietly();
    std::vector<std::unique_ptr<triwindow>> m_items;
};

class tw_window_refs {
public:
    int add(triwindow* window);
    triwindow* get(int index) const;
    // Empties the slot; the window itself is not touched.
    void remove(int index);
    void broadcast(int code, void* data, int skip);
    int size() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<triwindow*> m_items;
};
