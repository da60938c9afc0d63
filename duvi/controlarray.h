// The owner side of notifications: controls registered by four-character id (several may
// share one), delivery to every control of an id, and the owner's receiving operation.
#pragma once

#include "duvi/control.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class controlarray {
public:
    controlarray() = default;
    // Every control still registered is marked not attached (not deleted, not told).
    virtual ~controlarray();
    controlarray(const controlarray&) = delete;
    controlarray& operator=(const controlarray&) = delete;

    // Called when one of this array's controls sends; -2 unless an owner handles it.
    virtual tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr);

    bool add(control* c, const char* id4);
    bool remove(control* c, const char* id4);
    // Delivers to every control of `to` in the order of registration; the last one's answer,
    // -1 without a receiver, -5 when a handler threw. NOTIFY_TYPE_REMOVE forgets the id.
    tw_result array2control(const char* to, int msg, int a, int x, int y, void* ptr);

    // How many ids are known (for tests and logs).
    std::size_t id_count() const { return m_ids.size(); }

private:
    // The controls of one id; slots are emptied on removal, never compacted. Shared so that
    // a delivery in progress keeps it alive when a handler makes the array forget the id.
    using same_id4_array = std::vector<control*>;
    static std::uint32_t key_of(const char* id4);
    static void release_all(same_id4_array& controls);

    std::map<std::uint32_t, std::shared_ptr<same_id4_array>> m_ids;
};
