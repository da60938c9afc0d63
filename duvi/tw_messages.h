// The codes that travel through the window tree: messages downward (TWM_), requests upward
// (TWR_). The numbers are fixed; several are shared between a message and a request.
#pragma once

#include <cstdint>

// Result of `message` and `request`: an integer answer, or a window or text pointer for the
// codes that answer one (so it is as wide as a pointer).
using tw_result = std::intptr_t;

enum tw_message_code : int {
    TWM_RELEASE = 1,
    TWM_ISVISIBLE = 4,
    TWM_ISTRANSPARENT = 5,
    TWM_GETCHILD = 7,
    TWM_ISMENU = 8,
    TWM_KEYPRESS = 9,
    TWM_KEYDOWN = 10,
    TWM_KEYUP = 11,
    TWM_CHAR = 12,
    TWM_SYSCHAR = 13,
    TWM_WHEEL = 14,
    TWM_SETCOLOR = 15,
    TWM_OTHERPRESS = 17,
    TWM_OTHERMOVE = 18,
    TWM_BUSY = 19,
    TWM_IDLE = 20,
    TWM_SETPALFILE = 21,
    TWM_SETPALPART = 22,
};

enum tw_request_code : int {
    TWR_TAKELDRAG = 2,
    TWR_TAKERDRAG = 3,
    TWR_GETHWND = 6,
    TWR_SETCURSOR = 16,
    TWR_BUSY = 19,
    TWR_IDLE = 20,
};

// Virtual-key numbers of the keys the program reacts to (the original platform's values,
// which the backends produce).
enum tw_virtual_key : int {
    TW_VK_BACK = 0x08,
    TW_VK_TAB = 0x09,
    TW_VK_RETURN = 0x0D,
    TW_VK_SHIFT = 0x10,
    TW_VK_CONTROL = 0x11,
    TW_VK_MENU = 0x12,
    TW_VK_ESCAPE = 0x1B,
    TW_VK_SPACE = 0x20,
    TW_VK_PRIOR = 0x21,
    TW_VK_NEXT = 0x22,
    TW_VK_END = 0x23,
    TW_VK_HOME = 0x24,
    TW_VK_LEFT = 0x25,
    TW_VK_UP = 0x26,
    TW_VK_RIGHT = 0x27,
    TW_VK_DOWN = 0x28,
    TW_VK_INSERT = 0x2D,
    TW_VK_DELETE = 0x2E,
    TW_VK_F1 = 0x70,
    TW_VK_F5 = 0x74,
    TW_VK_F6 = 0x75,
    TW_VK_F7 = 0x76,
    TW_VK_F12 = 0x7B,
};
