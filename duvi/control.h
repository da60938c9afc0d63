// The control mix-in: a four-character id and a link to one control array, through which a
// control reports what happened to it and receives what its owner sends to its id.
#pragma once

#include "duvi/notify_types.h"
#include "duvi/tw_messages.h"

class controlarray;
class triwindow;

// The default id of a control that has not been attached. attach() refuses this very
// constant (by identity), not an id that merely reads "****".
extern const char id4_default[5];

class control {
public:
    control();
    virtual ~control();
    control(const control&) = delete;
    control& operator=(const control&) = delete;

    // Called by the array for notifications sent to this control's id; -2 unless handled.
    virtual tw_result on_notify(int msg, int a, int x, int y, void* ptr);

    // Registers with `array` under the first four characters of `id4`. False (nothing
    // changes) for the default-id constant, when already attached, or for a null array.
    bool attach(controlarray* array, const char* id4);
    void detach();
    // Reports to the array's owner; -1 when not attached.
    tw_result control2array(int msg, int a, int x, int y, void* ptr);

    bool attached() const { return m_attached; }
    controlarray* array() const { return m_array; }
    const char* id4() const { return m_id4; }

protected:
    // What every control does with the notifications it has no case of: NOTIFY_TYPE_SHOW and
    // NOTIFY_TYPE_HIDE show and hide `window` (0), anything else is -2.
    static tw_result show_or_hide(triwindow& window, int msg);

private:
    friend class controlarray;
    bool m_attached = false;
    controlarray* m_array = nullptr;
    char m_id4[5] = {'*', '*', '*', '*', '\0'};
};
