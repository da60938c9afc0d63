// Measuring and drawing of single text lines.
#include "ovui/tw_text.h"

#include "duvi/font.h"

// Keeps a window exactly as large as its one line of text. set_text measures the string and moves
// the window to the new size, and set_rect swaps any size it is given for the measured one. When
// drawing uses another width than was measured, that width replaces it. A caption notification
// ends in set_text as well.
tw_text::tw_text(const std::string& text, tw_color colour) : m_color(colour) { set_text(text); }

tw_text::tw_text(const char* chars, int length, tw_color colour) : m_color(colour) {
    set_text(chars && length > 0 ? std::string(chars, static_cast<std::size_t>(length)) : std::string());
}

void tw_text::set_text(const std::string& text) {
    m_text = text;
    m_width = text_width(m_text);
    m_height = 16;
    move({m_rect.x, m_rect.y, m_width, m_height});
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void tw_text::set_color(tw_color colour) {
    if (colour_equal(colour, m_color))
        return;
    m_color = colour;
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void tw_text::set_rect(tw_rect r) { tw_background::set_rect({r.x, r.y, m_width, m_height}); }

void tw_text::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible || !target)
        return;
    // Cut to the bitmap, so that a clip reaching past its edges cannot make the text write outside
    // it.
    clip = tw_intersect(clip, {0, 0, target->width(), target->height()});
    if (tw_rect_empty(clip))
        return;
    int drawn = draw_text(*target, clip, ox, oy, m_text, m_color);
    // The window follows the text as actually drawn.
    if (drawn != m_width) {
        m_width = drawn;
        move(m_rect);
    }
}

tw_result tw_text::on_notify(int msg, int a, int x, int y, void* ptr) {
    if (msg != NOTIFY_TYPE_SETCAPTION)
        return NOTIFY_NOT_HANDLED;
    const char* chars = static_cast<const char*>(ptr);
    // A negative length or a null pointer leaves the old text in place; a = 3 with "Water" sets
    // "Wat".
    if (a != 0) {
        if (chars && a > 0)
            set_text(std::string(chars, static_cast<std::size_t>(a)));
    } else if (chars) {
        set_text(std::string(chars));
    }
    return 0;
}
