// Loading of a skin into a top-level window, centring, and its region.
#include "duvi/tw_skinwindow.h"

#include "base/output_channel.h"
#include "duvi/developer_files.h"
#include "duvi/region_builder.h"
#include "duvi/skin_record.h"
#include "duvi/tw_skinroot.h"
#include "duvi/tw_system.h"
#include "duvi/ui_data.h"

#include <algorithm>

tw_skinwindow::tw_skinwindow() = default;

// The window part is destroyed before the array part, so the controls of the tree detach
// themselves from an array that still exists.
tw_skinwindow::~tw_skinwindow() = default;

void tw_skinwindow::load_skin(int file, int part) {
    const std::string* data = ui_data_part(file, part);
    if (!data) {
        output->print("Can't load from template - file unavailable!\n");
        return;
    }
    if (data->size() < static_cast<std::size_t>(skin_header_size))
        return;
    auto* root = &tw_container::add<tw_skinroot>();
    root->show(true);
    m_root = root;
    root->build_from_template(reinterpret_cast<const std::uint8_t*>(data->data()), static_cast<int>(data->size()), 0,
                              this);
    const int w = root->rect().w;
    const int h = root->rect().h;
    const tw_rect area = tw_work_area();
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    const int x = std::max(0, (right - w) / 2);
    const int y = std::max(0, (bottom - h) / 2);
    move({x, y, w, h});
    root->set_id("MAIN");
    root->set_anchor(5);
    m_skin_w = w;
    m_skin_h = h;
}

void tw_skinwindow::set_region(int file, int part) {
    if (file == 0 && part == 0) {
        output->print_info("---- Debug functionality in region templates:");
        if (std::optional<std::string> raw = read_developer_file(developer_region_file)) {
            output->print_info("region from raw file ---\n");
            build_region(reinterpret_cast<const std::uint8_t*>(raw->data()), static_cast<int>(raw->size()));
        } else {
            output->print_info("file not found! ---\n");
        }
    } else {
        const std::string* data = ui_data_part(file, part);
        if (!data) {
            output->print("Can't load region - file unavailable!\n");
            return;
        }
        if (data->size() < static_cast<std::size_t>(skin_header_size))
            return;
        build_region(reinterpret_cast<const std::uint8_t*>(data->data()), static_cast<int>(data->size()));
    }
    m_region_file = file;
    m_region_part = part;
    m_region_on = true;
}

void tw_skinwindow::build_region(const std::uint8_t* data, int length) {
    const int dw = m_rect.w - m_skin_w;
    const int dh = m_rect.h - m_skin_h;
    built_region region = data ? combine_region_records(data, length, dw, dh, m_rect.w, m_rect.h) : built_region{};
    invalidate({0, 0, m_rect.w, m_rect.h});
    // The system repaints what the new outline uncovers by itself, so the outline is simply
    // handed over; without a usable shape the window keeps the outline it has.
    if (region.combined > 0)
        set_window_region(region.outline);
    invalidate({0, 0, m_rect.w, m_rect.h});
}

void tw_skinwindow::set_rect(tw_rect r) {
    tw_mainwindow::set_rect(r);
    if (m_region_on)
        set_region(m_region_file, m_region_part);
}

tw_result tw_skinwindow::message(int, void*) { return 0; }
