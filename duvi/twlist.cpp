// Window lists. Every walk re-reads the size and the slot, because a window called from a
// walk may add windows, or delete itself or others.
#include "duvi/twlist.h"

#include "base/output_channel.h"
#include "duvi/triwindow.h"

// Hands out an index for each added window and keeps it valid by nulling slots instead of erasing
// them, so lookups return null for a departed window and broadcasts pass over it. One list deletes
// what it holds; the other needs remove() before a window dies, or its next broadcast calls a
// dangling pointer.
twlist::twlist() = default;

twlist::~twlist() { delete_all_quietly(); }

int twlist::add(std::unique_ptr<triwindow> window) {
    m_items.push_back(std::move(window));
    return size() - 1;
}

// Ownership passes to the list here, so the caller must not delete the window afterwards.
int twlist::add(triwindow* window) { return add(std::unique_ptr<triwindow>(window)); }

triwindow* twlist::get(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void twlist::remove(int index) {
    if (index < 0 || index >= size())
        return;
    // Out of the slot before the delete, so the window's destructor sees an empty slot.
    std::unique_ptr<triwindow> gone = std::move(m_items[static_cast<std::size_t>(index)]);
}

std::unique_ptr<triwindow> twlist::release(int index) {
    if (index < 0 || index >= size())
        return nullptr;
    return std::move(m_items[static_cast<std::size_t>(index)]);
}

void twlist::delete_all_quietly() {
    for (int i = size() - 1; i >= 0; --i) {
        // A destructor run by this loop can re-enter and shrink the list, leaving i past its end.
        if (i >= size())
            continue;
        std::unique_ptr<triwindow> gone = std::move(m_items[static_cast<std::size_t>(i)]);
    }
    // Also destroys windows appended during the walk, which lie above i; the next add returns 0
    // again.
    m_items.clear();
}

void twlist::destroy_all() {
    output->print("--DUVI: Destroying all items in a twlist {\n");
    delete_all_quietly();
    output->print("--DUVI: } All items of a twlist deleted.\n");
}

void twlist::broadcast(int code, void* data, int skip) {
    for (int i = size() - 1; i >= 0; --i)
        if (i != skip)
            if (triwindow* w = get(i))
                w->message(code, data);
}

int twlist::index_of(const triwindow* window) const {
    // Emptied slots hold null, so without the window test a null argument would match the first of
    // them instead of giving -1.
    for (int i = 0; i < size(); ++i)
        if (m_items[static_cast<std::size_t>(i)].get() == window && window)
            return i;
    return -1;
}

int tw_window_refs::add(triwindow* window) {
    m_items.push_back(window);
    return size() - 1;
}

triwindow* tw_window_refs::get(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void tw_window_refs::remove(int index) {
    if (index >= 0 && index < size())
        m_items[static_cast<std::size_t>(index)] = nullptr;
}

void tw_window_refs::broadcast(int code, void* data, int skip) {
    for (int i = size() - 1; i >= 0; --i)
        if (i != skip)
            if (triwindow* w = get(i))
                w->message(code, data);
}
