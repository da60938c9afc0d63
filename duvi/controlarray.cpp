// Registration and delivery of notifications by id.
#include "duvi/controlarray.h"

#include "base/byte_reader.h"
#include "base/output_channel.h"
#include "base/settings.h"

#include <cstring>
#include <exception>

// Keeps raw control pointers under keys packed from their ids and carries notifications down to
// them through array2control, while on_control_notify is what an owner overrides to hear from
// them. add appends a slot; remove empties one and drops the id once no slot is filled. Controls
// are not owned or deleted here, so each must leave by detach, or be let go by release_all, before
// it dies.
std::uint32_t controlarray::key_of(const char* id4) {
    // Four unsigned bytes, the first most significant: the map's order is byte-wise.
    unsigned char b[4] = {};
    if (id4)
        for (int i = 0; i < 4 && id4[i]; ++i)
            b[i] = static_cast<unsigned char>(id4[i]);
    // "AB" becomes the bytes 41 42 00 00 and so key 0x41420000; a null or empty id gives key 0.
    return byte_reader(b, sizeof b).u32_or(0);
}

void controlarray::release_all(same_id4_array& controls) {
    for (control*& c : controls) {
        // Clearing the flag keeps the control's own detach from calling back into an array that no
        // longer lists it.
        if (c)
            c->m_attached = false;
        c = nullptr;
    }
}

controlarray::~controlarray() {
    for (auto& [key, controls] : m_ids)
        if (controls)
            release_all(*controls);
    m_ids.clear();
}

tw_result controlarray::on_control_notify(const char*, int, int, int, int, void*) { return NOTIFY_NOT_HANDLED; }

bool controlarray::add(control* c, const char* id4) {
    std::shared_ptr<same_id4_array>& controls = m_ids[key_of(id4)];
    if (!controls)
        controls = std::make_shared<same_id4_array>();
    controls->push_back(c);
    return true;
}

bool controlarray::remove(control* c, const char* id4) {
    auto it = m_ids.find(key_of(id4));
    if (it == m_ids.end() || !it->second)
        return false;
    DUVI_TRACE("--OVUI [controlarray]: Removing control %p from array {\n", static_cast<void*>(c));
    same_id4_array& controls = *it->second;
    DUVI_TRACE("--OVUI [controlarray]: Removing control %p {\n", static_cast<void*>(c));
    bool found = false;
    for (control*& slot : controls)
        if (slot == c) {
            // Emptying the slot instead of erasing it keeps the indexes steady for an
            // array2control loop that may be running over this vector.
            slot = nullptr;
            found = true;
            break;
        }
    if (found)
        DUVI_TRACE("--OVUI [controlarray]: } Found & removed.\n");
    else
        DUVI_TRACE("--OVUI [controlarray]: } Not found, not removed.\n");
    DUVI_TRACE("--OVUI [controlarray]:   Control removed\n");
    bool any = false;
    for (control* slot : controls)
        any = any || slot;
    // With slots A and B, removing A leaves null and B, and the id stays; removing B then drops
    // the id.
    if (!any) {
        DUVI_TRACE("--OVUI [controlarray]:   Deleting controls of same id4 {\n");
        release_all(controls);
        DUVI_TRACE("--OVUI [controlarray]:     Deleted, going to erase\n");
        // This frees the vector unless a delivery still holds it, so neither the iterator nor the
        // reference may be used afterwards.
        m_ids.erase(it);
        DUVI_TRACE("--OVUI [controlarray]:   } same id4 array removed\n");
    }
    DUVI_TRACE("--OVUI [controlarray]: } Control removed from array\n");
    return true;
}

tw_result controlarray::array2control(const char* to, int msg, int a, int x, int y, void* ptr) {
    DUVI_TRACE("array2control to   %4.4s msg=0x%02X (%s) a=0x%08X x=0x%08X y=0x%08X ptr=%p\n", to ? to : "",
               static_cast<unsigned>(msg), notify_type_name(msg), static_cast<unsigned>(a), static_cast<unsigned>(x),
               static_cast<unsigned>(y), ptr);
    auto it = m_ids.find(key_of(to));
    if (it == m_ids.end() || !it->second) {
        output->print_info("Zprava pro objekt '%.4s' nema prijemce (msg=0x%X (%s) a=0x%X x=0x%X y=0x%X ptr=%p)\n",
                           to ? to : "", static_cast<unsigned>(msg), notify_type_name(msg), static_cast<unsigned>(a),
                           static_cast<unsigned>(x), static_cast<unsigned>(y), ptr);
        return NOTIFY_NO_RECEIVER;
    }
    // Kept alive here even if a handler makes the array forget this id.
    std::shared_ptr<same_id4_array> controls = it->second;
    try {
        // Handled here alone: the controls are marked not attached and their on_notify is not
        // called.
        if (msg == NOTIFY_TYPE_REMOVE) {
            DUVI_TRACE("The same-id4 array is going to be deleted\n");
            release_all(*controls);
            DUVI_TRACE("The same-id4 array is going to be erased\n");
            m_ids.erase(it);
            DUVI_TRACE("            -- message was processed at a high level, returning OK\n");
            return 0;
        }
        tw_result answer = NOTIFY_NOT_HANDLED;
        // The size is read again on each pass because a handler may add a control under this id;
        // that one is reached in the same delivery.
        for (std::size_t i = 0; i < controls->size(); ++i)
            if (control* c = (*controls)[i])
                answer = c->on_notify(msg, a, x, y, ptr);
        DUVI_TRACE("            -- message was proccessed with code 0x%08X\n", static_cast<unsigned>(answer));
        return answer;
    } catch (...) {
        output->print_info("CHYBA!! Vyjimka pri posilani zpravy objektu '%.4s'! (msg=0x%X a=0x%X x=0x%X y=0x%X ptr=%p)\n",
                           to ? to : "", static_cast<unsigned>(msg), static_cast<unsigned>(a),
                           static_cast<unsigned>(x), static_cast<unsigned>(y), ptr);
        // A throw ends the delivery, so controls in later slots do not get this message.
        return NOTIFY_EXCEPTION;
    }
}
