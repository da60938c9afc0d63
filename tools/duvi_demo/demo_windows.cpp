// The demo's windows.
#include "tools/duvi_demo/demo_windows.h"

#include "duvi/font.h"
#include "platform/png_writer.h"
#include "tools/tool_support/output_file.h"

#include <cstdarg>

namespace {

// Shows a small set of windows and reports to one log what they receive. The panels' pointer
// handlers offer each event to `tw_interactive` first and log it only when the base declines it;
// cursor requests on moves are not logged. The handle turns its drag into moves of the root
// window, working in screen coordinates. The top-level window logs keys, characters, the wheel and
// paints, and still passes every message on to its base class. The log goes through the shared
// `log_file`, so a log file has to be set before the events it is to hold.
std::FILE* log_file = stdout;

// A point of `window` moved by the window's place and that of every ancestor: a point on the
// screen.
void to_screen(const triwindow* window, int& x, int& y) {
    // The walk starts with the window itself and ends after the topmost one: point 3,4 in a child
    // at 10,5 of a window at 120,90 becomes 133,99.
    for (const triwindow* w = window; w; w = w->parent()) {
        x += w->rect().x;
        y += w->rect().y;
    }
}

}  // namespace

// Null selects standard output, so `demo_log` has a stream in either case. The file is only
// borrowed: it has to stay open until another one is set.
void set_demo_log(std::FILE* file) { log_file = file ? file : stdout; }

// The newline is added here, so formats come without one. The flush after each line keeps the log
// complete up to the last event even if the process then dies.
void demo_log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(log_file, format, args);
    va_end(args);
    std::fputc('\n', log_file);
    std::fflush(log_file);
}

demo_panel::demo_panel(std::string name, tw_color colour, tw_color clicked, int cursor)
    : m_name(std::move(name)), m_colour(colour), m_clicked(clicked), m_cursor(cursor) {}

// A true from the base means the event is already dealt with, so nothing is logged. The panel
// answers true either way. The other button and drag handlers follow the same pattern.
bool demo_panel::on_ldown(int x, int y) {
    if (tw_interactive::on_ldown(x, y))
        return true;
    demo_log("%s ldown %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_lup(int x, int y) {
    if (tw_interactive::on_lup(x, y))
        return true;
    demo_log("%s lup %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_lclick(int x, int y) {
    if (tw_interactive::on_lclick(x, y))
        return true;
    demo_log("%s lclick %d,%d", m_name.c_str(), x, y);
    // Only a click that the base declined flips the colour; presses and releases leave it alone.
    // The new colour shows once the invalidated area is drawn again.
    m_toggled = !m_toggled;
    // The area is in the panel's own coordinates, hence 0,0 and not the place in the parent that
    // `m_rect` holds.
    invalidate({0, 0, m_rect.w, m_rect.h});
    return true;
}
bool demo_panel::on_rdown(int x, int y) {
    if (tw_interactive::on_rdown(x, y))
        return true;
    demo_log("%s rdown %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_rup(int x, int y) {
    if (tw_interactive::on_rup(x, y))
        return true;
    demo_log("%s rup %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_rclick(int x, int y) {
    if (tw_interactive::on_rclick(x, y))
        return true;
    demo_log("%s rclick %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_ldragstart(int x0, int y0, int x, int y) {
    if (tw_interactive::on_ldragstart(x0, y0, x, y))
        return true;
    demo_log("%s ldragstart %d,%d %d,%d", m_name.c_str(), x0, y0, x, y);
    return true;
}
bool demo_panel::on_ldrag(int x0, int y0, int x, int y) {
    if (tw_interactive::on_ldrag(x0, y0, x, y))
        return true;
    demo_log("%s ldrag %d,%d %d,%d", m_name.c_str(), x0, y0, x, y);
    return true;
}
bool demo_panel::on_ldragend(int x0, int y0, int x, int y) {
    if (tw_interactive::on_ldragend(x0, y0, x, y))
        return true;
    demo_log("%s ldragend %d,%d %d,%d", m_name.c_str(), x0, y0, x, y);
    return true;
}
bool demo_panel::on_ldragcancel(int x, int y) {
    if (tw_interactive::on_ldragcancel(x, y))
        return true;
    demo_log("%s ldragcancel %d,%d", m_name.c_str(), x, y);
    return true;
}
bool demo_panel::on_mousemove(int x0, int y0, int x, int y) {
    if (tw_interactive::on_mousemove(x0, y0, x, y))
        return true;
    // The cursor number travels in the pointer value itself, so the receiver has to cast it back
    // and not dereference it. The step through `intptr_t` widens it to pointer size first.
    request(TWR_SETCURSOR, reinterpret_cast<void*>(static_cast<std::intptr_t>(m_cursor)));
    return true;
}

void demo_panel::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    tw_color c = m_toggled ? m_clicked : m_colour;
    // Only the clip is filled, as a repaint may cover just a part of the panel.
    target->setrect(clip.x, clip.y, clip.w, clip.h, c);
    // A frame one pixel inside the edge, so the edges are plain in a screenshot.
    tw_color edge{static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2),
                  static_cast<std::uint8_t>(c.b / 2)};
    // Limits the two edge rows to the part being repainted: a panel at `ox` 10, 50 wide, with a
    // clip from 30 to 129, gives columns 30 to 59. Each row is also tested against the clip, as
    // either may lie outside it.
    tw_rect inner = tw_intersect({ox, oy, m_rect.w, m_rect.h}, clip);
    for (int x = inner.x; x < inner.x + inner.w; ++x)
        for (int y : {oy, oy + m_rect.h - 1})
            if (y >= inner.y && y < inner.y + inner.h)
                target->setpixel(x, y, tw_pixel(edge));
    // Comes after the fill, which would otherwise paint over whatever the base draws.
    tw_container::draw(target, clip, ox, oy);
}

void demo_text::set_text(std::string text) {
    m_text = std::move(text);
    // The whole strip is repainted, since a shorter text must also clear the tail of the longer
    // one before it.
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void demo_text::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    target->setrect(clip.x, clip.y, clip.w, clip.h, {236, 232, 220});
    draw_text(*target, clip, ox + 4, oy + 2, m_text, {20, 20, 60});
}

bool demo_handle::on_ldragstart(int, int, int x, int y) {
    if (m_parent)
        m_parent->request(TWR_TAKELDRAG, this);
    triwindow* top = root();
    // The pointer arrives relative to the handle; `to_screen` then converts the stored pair in
    // place.
    m_start_x = x, m_start_y = y;
    to_screen(this, m_start_x, m_start_y);
    m_origin_x = top->rect().x;
    m_origin_y = top->rect().y;
    m_dragging = true;
    demo_log("handle dragstart");
    return true;
}

bool demo_handle::on_ldrag(int, int, int x, int y) {
    if (!m_dragging)
        return false;
    // The place is worked out from the values kept at the start, not from the previous step, so no
    // error adds up. With the window at 120,90 and the drag begun at screen point 150,100, a
    // pointer at 170,95 puts it at 140,85. Screen coordinates are needed because the handle moves
    // along with the window.
    triwindow* top = root();
    to_screen(this, x, y);
    top->move({m_origin_x + x - m_start_x, m_origin_y + y - m_start_y, top->rect().w, top->rect().h});
    return true;
}

bool demo_handle::on_ldragend(int x0, int y0, int x, int y) {
    // Applies the last pointer position. The flag has to be cleared afterwards, because `on_ldrag`
    // does nothing without it.
    on_ldrag(x0, y0, x, y);
    m_dragging = false;
    demo_log("handle dragend %d,%d", root()->rect().x, root()->rect().y);
    return true;
}

bool demo_handle::on_ldragcancel(int, int) {
    // The window stays where the last step put it; the stored origin is not restored.
    m_dragging = false;
    demo_log("handle dragcancel");
    return true;
}

void demo_handle::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    target->setrect(clip.x, clip.y, clip.w, clip.h, {40, 60, 120});
    draw_text(*target, clip, ox + 24, oy + 3, "DUVI", {255, 255, 255});
    tw_interactive::draw(target, clip, ox, oy);
}

tw_result demo_window::message(int code, void* data) {
    // For the logged codes `data` points to a 32-bit number; null reads as 0.
    auto value = [&] { return data ? *static_cast<std::int32_t*>(data) : 0; };
    switch (code) {
    case TWM_KEYPRESS: demo_log("keypress %d", value()); break;
    case TWM_KEYDOWN:
        demo_log("keydown %d", value());
        if (value() == TW_VK_F12 && !m_frame_path.empty()) {
            platform_image frame{m_surface.width(), m_surface.height(), {}};
            // The cast comes before the multiplication, so the product is formed in `size_t`.
            frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
            // Copies row by row from the top, setting the top byte of every pixel to 0xFF.
            for (int y = 0; y < frame.height; ++y)
                for (int x = 0; x < frame.width; ++x)
                    frame.pixels[static_cast<std::size_t>(y) * frame.width + x] = 0xFF000000u | m_surface.pixel(x, y);
            std::string reason;
            demo_log(write_output_file(m_frame_path, png_encode(frame), reason) ? "frame written" : "frame not written");
        }
        break;
    case TWM_KEYUP: demo_log("keyup %d", value()); break;
    case TWM_CHAR:
        demo_log("char %d", value());
        // Escape hides the window and leaves the status line as it was. Other characters replace
        // the text, so 65 shows "typed: A".
        if (value() == 27)
            show(false);
        else if (status)
            status->set_text("typed: " + std::string(1, static_cast<char>(value())));
        break;
    case TWM_SYSCHAR: demo_log("syschar %d", value()); break;
    case TWM_WHEEL: demo_log("wheel %d", value()); break;
    default: break;
    }
    // The cases above break instead of returning, so the base class sees each message too and its
    // result is the answer.
    return tw_mainwindow::message(code, data);
}

void demo_window::on_platform_event(const platform_event& event) {
    // The base goes first, so the "painted" line appears after it has handled the event.
    tw_mainwindow::on_platform_event(event);
    if (event.type == platform_event_type::paint)
        demo_log("painted %d,%d %dx%d", event.area.x, event.area.y, event.area.w, event.area.h);
}
