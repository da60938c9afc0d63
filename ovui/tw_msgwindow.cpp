// The message window.
#include "ovui/tw_msgwindow.h"

#include "duvi/duvi_log.h"
#include "duvi/palette.h"
#include "duvi/tw_region.h"
#include "duvi/tw_system.h"
#include "ovui/menu_frame.h"
#include "ovui/tw_button.h"
#include "ovui/tw_label.h"
#include "ovui/tw_mover.h"
#include "ovui/tw_ovback.h"

#include <algorithm>
#include <cstring>

namespace {

// The constructor does nearly all the work: it measures the texts, derives the window size from
// them, fills a frame container with the parts, and shapes and shows the window. After that,
// Escape, an outside press and the key each merely hide it, so the object lives until its owner
// deletes it. Window messages arrive in message, while the key reports through on_control_notify
// because the constructor attaches it to this object.
constexpr int body_x = 16;
constexpr int body_y = 38;
constexpr int title_x = 4;
constexpr int title_y = 4;
constexpr int title_room = 140;   // the title is this much narrower than the window
constexpr int title_extra = 150;  // the window is at least this much wider than the title
constexpr int body_extra_w = 32;
constexpr int body_extra_h = 54;
constexpr int title_bar_h = 28;
constexpr int corner_round = 20;
constexpr int escape = 27;

// The "QUIT" key: three looks and their mask in UI file 1.
constexpr int quit_w = 20, quit_h = 16;
constexpr int quit_part_up = 15, quit_part_hover = 16, quit_part_down = 17, quit_part_mask = 18;

constexpr int style_title = LABEL_CENTRE | LABEL_SCROLL;
constexpr int style_body = LABEL_MULTILINE;

}  // namespace

tw_msgwindow::tw_msgwindow(const std::string& text, const std::string& title) {
    duvi_lifecycle("*tw_msgwindow");
    auto* frame = &tw_container::add<tw_container>();

    // The text decides the size: laid out as wide as the window may become, then measured.
    auto body = std::make_unique<tw_label>(text, style_body);
    auto title_label = std::make_unique<tw_label>(title, style_title);
    m_body = body.get();
    m_title = title_label.get();
    const int widest_body = msgwindow_max_width - body_extra_w;
    m_body->move({body_x, body_y, widest_body, 1 << 20});
    m_title->move({title_x, title_y, 1, 16});
    const int w = std::min(msgwindow_max_width, std::max(m_body->content_w() + body_extra_w,
                                                         m_title->content_w() + title_extra));
    const int h = m_body->content_h() + body_extra_h;

    const tw_rect work = tw_work_area();
    tw_toplevel::move({work.x + (work.w - w) / 2, work.y + (work.h - h) / 2, w, h});
    frame->move({0, 0, w, h});

    menu_layout outline;
    outline.width = w;
    outline.height = h;
    outline.columns.push_back({0, w - menu_slot_extra});
    add_menu_background(*frame, w, h);
    add_menu_frame_under(*frame, outline, true);
    add_menu_frame_over(*frame, outline);

    frame->adopt(std::move(body));
    m_body->move({body_x, body_y, std::max(1, m_body->content_w()), std::max(16, m_body->content_h())});
    frame->add<tw_mover>(mover_mode::move).move({0, 0, w, title_bar_h});
    frame->adopt(std::move(title_label));
    m_title->move({title_x, title_y, std::max(1, w - title_room), 16});
    tw_color light = tw_color_of_pixel(palette_get(0, menu_ramp)[menu_title_entry]);
    m_title->message(TWM_SETCOLOR, &light);

    auto quit = std::make_unique<tw_button>();
    m_quit = quit.get();
    tw_template* looks[3] = {&m_quit->look_up(), &m_quit->look_hover(), &m_quit->look_down()};
    const int parts[3] = {quit_part_up, quit_part_hover, quit_part_down};
    for (int i = 0; i < 3; ++i) {
        looks[i]->add<tw_ovback>(quit_w, quit_h, menu_ui_file, parts[i], 0, menu_ramp, menu_ui_file, quit_part_mask)
            .move({0, 0, quit_w, quit_h});
    }
    frame->adopt(std::move(quit));
    m_quit->move({w - quit_w - 10, 6, quit_w, quit_h});
    m_quit->attach(this, "QUIT");

    tw_region region = tw_region::rounded_rectangle(0, 0, w, h, corner_round, corner_round);
    region.combine(tw_region::rounded_rectangle(0, 0, w, title_bar_h, corner_round / 2, corner_round / 2),
                   tw_region_op::unite);
    set_window_region(region);
    set_title(title.c_str());
    show(true);
}

tw_msgwindow::~tw_msgwindow() {
    m_lifetime.end();
    duvi_lifecycle("~tw_msgwindow");
}

tw_result tw_msgwindow::message(int code, void* data) {
    switch (code) {
    case TWM_ISVISIBLE:
        return m_visible ? 1 : 0;
    case TWM_CHAR:
        // Every character ends here: those other than Escape are swallowed and do not reach
        // tw_menu.
        if (data && *static_cast<const std::uint32_t*>(data) == escape)
            show(false);
        return 0;
    case TWM_OTHERPRESS: {
        // The window belongs to whoever made it (the application's window list, usually),
        // so an outside press hides it instead of destroying it.
        auto* where = static_cast<tw_toplevel*>(data);
        // Null counts as a press outside every menu.
        if (!where || where->message(TWM_ISMENU, nullptr) == 0)
            show(false);
        return 0;
    }
    default:
        return tw_menu::message(code, data);
    }
}

tw_result tw_msgwindow::on_control_notify(const char* from, int msg, int, int, int, void*) {
    if (from && std::strncmp(from, "QUIT", 4) == 0 && msg == NOTIFY_TYPE_PRESSED) {
        show(false);
        return 0;
    }
    return -3;
}
