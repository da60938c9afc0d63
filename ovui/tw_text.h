// One line of text in the skin font, exactly as wide as the text and 16 pixels high.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_background.h"
#include "duvi/tw_color.h"

#include <string>

class tw_text : public tw_background, public control {
public:
    explicit tw_text(const std::string& text, tw_color colour = {});
    // Null chars: no text.
    tw_text(const char* chars, int length, tw_color colour = {});

    // Stores the text and takes its width; the window keeps its place.
    void set_text(const std::string& text);
    // Repaints only when the colour changes.
    void set_color(tw_color colour);

    // Whatever size is asked, the window keeps the text's width and height.
    void set_rect(tw_rect r) override;
    void draw(bitmap* target, tw_rect clip, int ox, int oy) override;
    // SETCAPTION (a = length, or 0 for a NUL-terminated text at ptr); -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;

    const std::string& text() const { return m_text; }
    tw_color color() const { return m_color; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 16;
    std::string m_text;
    tw_color m_color;
};
