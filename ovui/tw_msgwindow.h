// A small message window of the toolkit: a title, a wrapped text and a "QUIT" key, framed
// like the menus. It is one of the application's main windows while it is shown.
#pragma once

#include "duvi/controlarray.h"
#include "ovui/tw_menu.h"

#include <string>

class tw_label;
class tw_button;

inline constexpr int msgwindow_max_width = 600;

class tw_msgwindow : public tw_menu, public controlarray {
public:
    // Builds the window, centred in the work area, and shows it.
    tw_msgwindow(const std::string& text, const std::string& title);
    ~tw_msgwindow() override;

    // TWM_ISVISIBLE answers the visibility; Escape (TWM_CHAR 27) and a press outside every
    // menu hide the window; the rest as every menu.
    tw_result message(int code, void* data) override;
    // "QUIT" pressed hides the window (0); anything else -3.
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;

    tw_label* body() const { return m_body; }
    tw_label* title_label() const { return m_title; }
    tw_button* quit_button() const { return m_quit; }

private:
    tw_label* m_body = nullptr;   // owned through the children
    tw_label* m_title = nullptr;
    tw_button* m_quit = nullptr;
};
