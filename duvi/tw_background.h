// A window that only stands behind others; its extra operation takes a picture and does
// nothing here.
#pragma once

#include "duvi/triwindow.h"

class tw_background : public triwindow {
public:
    tw_background();
    ~tw_background() override;

    virtual void put_bitmap(bitmap picture, int a, int b, int c, int d, int e, int f);
};
