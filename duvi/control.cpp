// Attaching, detaching and sending of a control.
#include "duvi/control.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/controlarray.h"
#include "duvi/triwindow.h"

#include <cstring>

// Ties a control to one controlarray under a four-character id. attach stores the array and
// registers there, control2array hands reports to the array's on_control_notify, and detach or the
// destructor withdraws the registration. The array clears m_attached itself when it drops a
// control, so a later detach then leaves the array alone.
const char id4_default[5] = "****";

control::control() = default;

control::~control() { detach(); }

tw_result control::on_notify(int, int, int, int, void*) { return NOTIFY_NOT_HANDLED; }

tw_result control::show_or_hide(triwindow& window, int msg) {
    if (msg != NOTIFY_TYPE_SHOW && msg != NOTIFY_TYPE_HIDE)
        return NOTIFY_NOT_HANDLED;
    window.show(msg == NOTIFY_TYPE_SHOW);
    return 0;
}

bool control::attach(controlarray* array, const char* id4) {
    if (id4 == id4_default || !id4 || m_attached || !array)
        return false;
    m_array = array;
    std::memset(m_id4, 0, sizeof m_id4);
    // A shorter id is padded with zeros, and the fifth byte stays zero from the memset, so m_id4
    // is terminated.
    std::strncpy(m_id4, id4, 4);
    array->add(this, m_id4);
    m_attached = true;
    return true;
}

void control::detach() {
    if (m_attached && m_array)
        m_array->remove(this, m_id4);
    m_attached = false;
}

tw_result control::control2array(int msg, int a, int x, int y, void* ptr) {
    if (!m_attached || !m_array)
        return NOTIFY_NO_RECEIVER;
    DUVI_TRACE("control2array from %4.4s msg=0x%02X (%s) a=0x%08X x=0x%08X y=0x%08X ptr=%p\n", m_id4,
               static_cast<unsigned>(msg), notify_type_name(msg), static_cast<unsigned>(a), static_cast<unsigned>(x),
               static_cast<unsigned>(y), ptr);
    return m_array->on_control_notify(m_id4, msg, a, x, y, ptr);
}
