// Layout, scrolling and notifications of text labels.
#include "ovui/tw_label.h"

#include "duvi/tw_system.h"
#include "ovui/label_tokens.h"

#include <algorithm>

namespace {

constexpr int line_height = 16;
constexpr int marquee_period_ms = 50;
constexpr std::uint32_t marquee_pause_ms = 1000;
constexpr tw_color text_black{0, 0, 0};
constexpr tw_color marquee_grey{20, 20, 20};

// The label's address serves as timer id, which keeps the timers of living labels apart.
std::uintptr_t timer_id_of(const tw_label* label) { return reinterpret_cast<std::uintptr_t>(label); }

}  // namespace

tw_label::tw_label(const char* text, int style) : m_style(style) {
    if (text)
        set_text(text);
}

tw_label::tw_label(const std::string& text, int style) : m_style(style) { set_text(text); }

// The timer callback captures this and must not outlive the label.
tw_label::~tw_label() { stop_timer(); }

void tw_label::stop_timer() {
    if (m_timer_on) {
        tw_kill_timer(m_timer_hwnd, timer_id_of(this));
        m_timer_on = false;
    }
}

void tw_label::set_text(const std::string& text) {
    if (text == m_text)
        return;
    m_text = text;
    invalidate({0, 0, m_rect.w, m_rect.h});
    m_text_child = nullptr;
    m_children.destroy_all();
    if (!(m_style & LABEL_MULTILINE)) {
        m_text_child = &add<tw_text>(m_text, text_black);
    }
    on_rect_changed();
}

void tw_label::set_caption(const char* text) {
    if (text)
        set_text(text);
}

void tw_label::set_caption(const char* text, int length) {
    // With a length the text need not end in a zero byte; a null pointer or a negative length
    // leaves the old text.
    if (text && length >= 0)
        set_text(std::string(text, static_cast<std::size_t>(length)));
}

void tw_label::on_rect_changed() { relayout(); }

void tw_label::relayout() {
    if (m_style & LABEL_MULTILINE)
        layout_lines();
    else
        layout_single_line();
}

void tw_label::layout_single_line() {
    if (!m_text_child)
        return;
    const int tw = m_text_child->width();
    m_text_w = tw;
    m_text_h = line_height;
    // Every layout starts afresh: a text that now fits must stop moving, and the old timer has to
    // be killed before its window handle is replaced.
    stop_timer();
    if (m_rect.w < tw && (m_style & LABEL_SCROLL)) {
        m_timer_hwnd = request(TWR_GETHWND, nullptr);
        // Direction 0 means resting; the text first stands at its beginning for the pause time.
        m_scroll_dir = 0;
        m_pause_start = tw_milliseconds();
        // Outside a window tree there is no system window yet: the text stands still until a
        // later layout starts the timer.
        m_timer_on = tw_set_timer(m_timer_hwnd, timer_id_of(this), marquee_period_ms, [this] { marquee_tick(); });
        m_text_child->move({0, 0, 0, 0});
        m_text_child->set_color(marquee_grey);
        return;
    }
    int x = 0;
    // Without LABEL_SCROLL a text wider than the label gets a negative x: 120 pixels in a label of
    // 100 start at -20 when right-aligned, cutting the beginning, and at -10 when centred, cutting
    // both ends.
    if (m_style & LABEL_RIGHT)
        x = m_rect.w - tw;
    else if (m_style & LABEL_CENTRE)
        x = (m_rect.w - tw) / 2;
    m_text_child->move({x, 0, 0, 0});
    m_text_child->set_color(text_black);
}

void tw_label::layout_lines() {
    invalidate({0, 0, m_rect.w, m_rect.h});
    m_text_child = nullptr;
    m_children.destroy_all();
    int x = 0, y = 0;
    m_text_w = 0;
    for (const label_token& token : label_tokens(m_text)) {
        if (token.line_break) {
            m_text_w = std::max(m_text_w, x);
            y += line_height;
            x = 0;
            continue;
        }
        tw_text* piece = &add<tw_text>(token.text, text_black);
        const int index = m_children.size() - 1;
        if (x + piece->width() > m_rect.w) {
            m_text_w = std::max(m_text_w, x);
            y += line_height;
            x = 0;
            if (y > m_rect.h) {
                piece->invalidate({0, 0, piece->rect().w, piece->rect().h});
                m_children.remove(index);
                break;
            }
        }
        m_text_child = piece;
        piece->move({x, y, 0, 0});
        x += piece->width();
        piece->show(true);
    }
    m_text_w = std::max(m_text_w, x);
    m_text_h = y + line_height;
}

// Moves the text one pixel per tick between 0 and limit, which is negative, resting at both ends.
// A text of 160 pixels in a label of 100 has the limit -60: it rests a second, takes 60 ticks
// (about 3 seconds) to the left, rests and returns.
void tw_label::marquee_tick() {
    triwindow* text = m_children.size() > 0 ? m_children.get(0) : nullptr;
    if (!text)
        return;
    const tw_rect r = text->rect();
    int nx = r.x + m_scroll_dir;
    const int limit = m_rect.w - r.w;
    if (m_scroll_dir == 0) {
        const std::uint32_t now = tw_milliseconds();
        if (now - m_pause_start < marquee_pause_ms)
            return;
        // The position tells which end the text rests at: left of 0 it has to come back to the
        // right, otherwise it sets off to the left.
        m_scroll_dir = nx < 0 ? 1 : -1;
    }
    if (nx >= 0 && m_scroll_dir > 0) {
        m_pause_start = tw_milliseconds();
        m_scroll_dir = 0;
    }
    if (nx <= limit && m_scroll_dir < 0) {
        m_pause_start = tw_milliseconds();
        m_scroll_dir = 0;
    }
    text->move({nx, 0, r.w, r.h});
}

bool tw_label::on_lclick(int x, int y) {
    control2array(NOTIFY_TYPE_PRESSED, 0, x, y, nullptr);
    // The click is reported but not claimed as handled, whatever the receiver answers; a pointer
    // move counts as handled when the receiver answers 1.
    return false;
}

bool tw_label::on_mousemove(int, int, int x, int y) { return control2array(NOTIFY_TYPE_MOUSEMOVE, 0, x, y, nullptr) == 1; }

tw_result tw_label::message(int code, void* data) {
    if (code == TWM_SETCOLOR) {
        // data must point to a tw_color; without one, or without a text piece, nothing changes and
        // the answer is still 0.
        if (m_text_child && data)
            m_text_child->set_color(*static_cast<const tw_color*>(data));
        return 0;
    }
    return tw_interactive::message(code, data);
}

tw_result tw_label::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_SETCAPTION:
        // a is the length of the text at ptr; 0 means that the text ends at its zero byte.
        if (a != 0)
            set_caption(static_cast<const char*>(ptr), a);
        else
            set_caption(static_cast<const char*>(ptr));
        return 0;
    default:
        return show_or_hide(*this, msg);
    }
}
