// Press, hold, release and latching of buttons, their repeat timer and their looks.
#include "ovui/tw_button.h"

#include "base/output_channel.h"
#include "duvi/element_fields.h"
#include "duvi/template_elements.h"
#include "duvi/tw_system.h"
#include "ovui/tw_ovback.h"

namespace {

// Widens through intptr_t first, so a negative int keeps its sign on its way into the
// pointer-sized message argument.
void* int_data(int v) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(v)); }

}  // namespace

tw_button::tw_button() = default;

// The timer callbacks capture `this`, so a timer still running must be stopped before the object
// goes.
tw_button::~tw_button() { kill_timer(); }

void tw_button::set_state(int s) {
    if (s < BUTTON_STATE_UP || s > BUTTON_STATE_HOVER || s == m_state)
        return;
    // The group is released before the new state is stored. A release that comes back to this
    // button puts it UP in message(), which would undo a latch already made.
    if (s == BUTTON_STATE_DOWN && (m_style & BUTTON_STYLE_RADIO))
        release_group();
    m_state = s;
    invalidate_all();
}

void tw_button::release_group() {
    if (m_parent)
        m_parent->message(TWM_RELEASE, nullptr);
}

// The shape is that of the first picture in the up look, whichever look is on screen. With
// template looks, or without a picture, the whole rectangle counts as opaque.
bool tw_button::transparent(int x, int y) {
    if (m_style & BUTTON_STYLE_TEMPLATE_LOOKS)
        return false;
    triwindow* picture = m_look_up.children().get(0);
    if (!picture)
        return false;
    tw_rect point{x, y, 1, 1};
    return picture->message(TWM_ISTRANSPARENT, &point) != 0;
}

// The left column and the top row count as outside.
bool tw_button::inside(int x, int y) { return x > 0 && x < m_rect.w && y > 0 && y < m_rect.h && !transparent(x, y); }

// An id of 0 means that no timer runs, so calling this twice is harmless. first_repeat() relies on
// the same mark to see that the press has ended.
void tw_button::kill_timer() {
    if (m_timer_hwnd && m_timer_id)
        tw_kill_timer(m_timer_hwnd, m_timer_id);
    m_timer_id = 0;
}

bool tw_button::on_lclick(int, int) { return true; }
bool tw_button::on_rclick(int, int) { return true; }

bool tw_button::on_ldragstart(int, int, int x, int y) {
    if (transparent(x, y))
        return false;
    request(TWR_TAKELDRAG, this);
    kill_timer();
    m_timer_hwnd = request(TWR_GETHWND, nullptr);
    // The button's own address serves as the id, which keeps it distinct from that of any other
    // live button on the same window.
    const std::uintptr_t id = reinterpret_cast<std::uintptr_t>(this);
    if (tw_set_timer(m_timer_hwnd, id, button_first_repeat_ms, [this] { first_repeat(); }))
        m_timer_id = id;
    // Repeats report this press point, not where the pointer has moved to since.
    m_press_x = x;
    m_press_y = y;
    control2array(NOTIFY_TYPE_TMRPRESSED, x, y, 0, nullptr);
    return true;
}

// Runs when the long first delay is over and swaps it for the short one under the same id and
// window. A press at 0 ms with the pointer held inside reports at about 0, 500, 550 and 600 ms.
void tw_button::first_repeat() {
    if (m_repeat_inside)
        control2array(NOTIFY_TYPE_TMRPRESSED, m_press_x, m_press_y, 0, nullptr);
    // The receiver may have released the press meanwhile; then there is no timer to renew.
    if (m_timer_id == 0)
        return;
    tw_kill_timer(m_timer_hwnd, m_timer_id);
    tw_set_timer(m_timer_hwnd, m_timer_id, button_repeat_ms, [this] { repeat(); });
}

void tw_button::repeat() {
    if (m_repeat_inside)
        control2array(NOTIFY_TYPE_TMRPRESSED, m_press_x, m_press_y, 0, nullptr);
}

bool tw_button::on_ldrag(int, int, int x, int y) {
    const bool in = inside(x, y);
    // Set before the sticky test below, so a latched sticky button also pauses its repeats while
    // the pointer is outside; only its look stays unchanged.
    m_repeat_inside = in;
    const bool latched_sticky = (m_style & BUTTON_STYLE_TOGGLE) && (m_style & BUTTON_STYLE_STICKY) &&
                                m_state == BUTTON_STATE_DOWN;
    if (latched_sticky)
        return true;
    m_held_inside = in;
    invalidate_all();
    return true;
}

bool tw_button::on_ldragend(int, int, int x, int y) {
    kill_timer();
    if (!inside(x, y)) {
        on_ldragcancel(x, y);
        return true;
    }
    m_held_inside = false;
    m_repeat_inside = false;
    if (!(m_style & BUTTON_STYLE_TOGGLE)) {
        // A push button can still be DOWN here through SETVAL or its initial style. It goes back
        // UP without an UNPRESSED report.
        if (m_state != BUTTON_STATE_UP) {
            m_state = BUTTON_STATE_UP;
            invalidate_all();
        }
        control2array(NOTIFY_TYPE_PRESSED, 0, x, y, nullptr);
    } else if (m_state == BUTTON_STATE_UP) {
        if (m_style & BUTTON_STYLE_RADIO)
            release_group();
        // Stored before PRESSED goes out, so a receiver that asks GETVAL in its handler already
        // reads 1.
        m_state = BUTTON_STATE_DOWN;
        invalidate_all();
        control2array(NOTIFY_TYPE_PRESSED, 0, x, y, nullptr);
    } else if (!(m_style & BUTTON_STYLE_STICKY)) {
        // A latched sticky toggle enters none of these branches: it stays DOWN and reports
        // nothing. It comes up by SETVAL 0, set_state or, for a radio button, TWM_RELEASE.
        m_state = BUTTON_STATE_UP;
        invalidate_all();
        control2array(NOTIFY_TYPE_UNPRESSED, 0, x, y, nullptr);
    }
    invalidate_all();
    return false;
}

// Ends the hold but leaves m_state alone, so a latched toggle stays latched.
bool tw_button::on_ldragcancel(int, int) {
    kill_timer();
    m_held_inside = false;
    m_repeat_inside = false;
    invalidate_all();
    return true;
}

bool tw_button::on_mousemove(int, int, int x, int y) {
    if (transparent(x, y))
        return false;
    return control2array(NOTIFY_TYPE_MOUSEMOVE, 0, x, y, nullptr) == 1;
}

tw_result tw_button::message(int code, void* data) {
    if (code != TWM_RELEASE)
        return tw_interactive::message(code, data);
    if (!(m_style & BUTTON_STYLE_RADIO))
        return 0;
    if (m_state != BUTTON_STATE_UP) {
        m_state = BUTTON_STATE_UP;
        invalidate_all();
    }
    // Sent even when the button was already UP, so receivers must expect UNPRESSED from unlatched
    // members of a group. The point (-1, -1) marks a report without a pointer position.
    control2array(NOTIFY_TYPE_UNPRESSED, 0, -1, -1, nullptr);
    return 1;
}

void tw_button::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    // The hold is tested first, so it hides the latched look until the release or cancel.
    tw_template* look = &m_look_up;
    if (m_held_inside)
        look = &m_look_hover;
    else if (m_state == BUTTON_STATE_DOWN)
        look = &m_look_down;
    else if (m_state == BUTTON_STATE_HOVER)
        look = &m_look_hover;
    look->draw(target, clip, ox, oy);
}

tw_result tw_button::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_SETVAL:
        // SETVAL reports on every call, even when the state stays the same, and does so before
        // changing the state: GETVAL from within the handler still gives the old value.
        if (a == 0) {
            control2array(NOTIFY_TYPE_UNPRESSED, 0, -1, -1, nullptr);
            if (m_state != BUTTON_STATE_UP) {
                m_state = BUTTON_STATE_UP;
                invalidate_all();
            }
        } else {
            control2array(NOTIFY_TYPE_PRESSED, 0, -1, -1, nullptr);
            if (m_state != BUTTON_STATE_DOWN) {
                if (m_style & BUTTON_STYLE_RADIO)
                    release_group();
                m_state = BUTTON_STATE_DOWN;
                invalidate_all();
            }
        }
        return 0;
    case NOTIFY_TYPE_GETVAL:
        // HOVER set through set_state also reads as 1.
        return m_state != BUTTON_STATE_UP ? 1 : 0;
    case NOTIFY_TYPE_SETPAL:
        for (tw_template* look : {&m_look_up, &m_look_hover, &m_look_down}) {
            if (triwindow* first = look->children().get(0)) {
                first->message(TWM_SETPALFILE, int_data(a));
                first->message(TWM_SETPALPART, int_data(x));
            }
        }
        invalidate_all();
        return 0;
    default:
        return show_or_hide(*this, msg);
    }
}

std::unique_ptr<triwindow> build_button_element(const skin_record& r, const element_context& context) {
    auto button = std::make_unique<tw_button>();
    attach_element(*button, r, context.ca);
    // The order is up, hover, down, as in the record's parts. It differs from the state numbers,
    // where DOWN is 1 and HOVER is 2, so `i` must not be used as a state.
    tw_template* looks[3] = {&button->look_up(), &button->look_hover(), &button->look_down()};
    namespace b = button_fields;
    const int file = r.*b::file, style = r.*b::style;
    const int parts[3] = {r.*b::looks[0], r.*b::looks[1], r.*b::looks[2]};
    if (style & BUTTON_STYLE_TEMPLATE_LOOKS) {
        for (int i = 0; i < 3; ++i) {
            if (i == 0)
                output->print("{\nLoading Template Container '%s:BUTTON_STATE_UP':\n", r.id4);
            else if (i == 1)
                output->print("}{\nLoading Template Container '%s:BUTTON_STATE_HOVER':\n", r.id4);
            else
                output->print("}{\nLoading Template Container '%s:BUTTON_STATE_DOWN':\n", r.id4);
            auto* nested = new tw_template(file, parts[i], context.depth, context.ca);
            looks[i]->link(nested);
            nested->move({0, 0, r.w, r.h});
        }
        output->print("} -");
    } else {
        for (int i = 0; i < 3; ++i) {
            auto* picture =
                new tw_ovback(r.w, r.h, file, parts[i], r.*b::palette.file, r.*b::palette.part, file, r.*b::mask);
            looks[i]->link(picture);
            picture->move({0, 0, r.w, r.h});
        }
    }
    // m_style is still 0 here, so set_state latches an initially down radio button without
    // releasing its group. Setting the style first would send that release during building.
    button->set_state(style & BUTTON_STYLE_INITIALLY_DOWN ? BUTTON_STATE_DOWN : BUTTON_STATE_UP);
    button->set_style(static_cast<std::uint32_t>(style));
    return button;
}
