// The plain top-level window that applications create; it ignores what other top-level
// windows report about presses and moves.
#pragma once

#include "duvi/tw_toplevel.h"

class tw_mainwindow : public tw_toplevel {
public:
    tw_mainwindow();
    ~tw_mainwindow() override;

    tw_result message(int code, void* data) override;
};
