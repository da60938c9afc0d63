// Values, scales and drawing of the comparison chart, and its style menu.
#include "ovui/tw_comparechart.h"

#include "duvi/font.h"
#include "duvi/palette.h"
#include "ovui/tw_popupmenu.h"
#include "duvi/tw_toplevel.h"
#include "lang/lang_wrappers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int outline_entry = 5;
// Tick labels: in a dark entry of their scale's ramp, with a light halo that keeps them
// readable over bars and background alike, a few pixels from the chart's left edge and apart.
constexpr int tick_text_entry = 40;
constexpr tw_color tick_halo{244, 248, 236};
constexpr int tick_left = 3;
constexpr int tick_gap = 8;
constexpr int tick_text_rise = 14;  // from a gridline up to the top of its label

// The scale maximum of every series: the largest value, as an unsigned number, of all series
// with the same units; series with negative units have no scale.
std::vector<std::uint32_t> scale_maxima(const std::vector<chart_series>& series) {
    std::vector<std::uint32_t> own(series.size(), 0);
    for (std::size_t i = 0; i < series.size(); ++i)
        for (std::int32_t v : series[i].values)
            own[i] = std::max(own[i], static_cast<std::uint32_t>(v));
    std::vector<std::uint32_t> maxima(series.size(), 0);
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].units < 0)
            continue;
        for (std::size_t k = 0; k < series.size(); ++k)
            if (series[k].units == series[i].units)
                maxima[i] = std::max(maxima[i], own[k]);
    }
    return maxima;
}

// The palette of a series. The palette cache keeps a slot for every part number below the
// one asked for, so a mad part number from a notification would make it allocate gigabytes;
// no archive has that many parts, and such a series is drawn in the look of a missing palette.
const std::uint32_t* series_palette(const chart_series& s) {
    constexpr int part_limit = 65536;
    if (s.pal_part < 0 || s.pal_part >= part_limit)
        return bad_palette();
    return palette_get(s.pal_file, s.pal_part);
}

}  // namespace

int tw_comparechart::bar_height(std::uint32_t v, std::uint32_t m, int h, int style) {
    if (v == 0 || m == 0)
        return 0;
    if (h < 0)
        h = 0;
    // Values above the maximum only reach a chart through a caller that skipped the scale;
    // they are drawn full height.
    v = std::min(v, m);
    std::int64_t hb;
    if (style <= 0) {
        // 64-bit: the product of a tall chart and a large value does not fit 32 bits.
        hb = std::int64_t{h} * v / m;
    } else {
        const double s = style;
        hb = static_cast<std::int64_t>(h * std::log1p(s * v / m) / std::log1p(s));
    }
    return static_cast<int>(std::clamp<std::int64_t>(hb, 1, std::max(h, 1)));
}

std::uint32_t tw_comparechart::tick_value(std::uint32_t m, int quarter, int style) {
    if (m == 0 || quarter <= 0)
        return 0;
    if (quarter >= tick_count)
        return m;
    const double f = static_cast<double>(quarter) / tick_count;
    double v;
    if (style <= 0) {
        v = f * m;
    } else {
        // bar_height's h * ln(1 + s v / m) / ln(1 + s) = f h, solved for v.
        const double s = style;
        v = std::expm1(f * std::log1p(s)) * m / s;
    }
    return static_cast<std::uint32_t>(std::clamp(std::llround(v), 0LL, static_cast<long long>(m)));
}

std::int64_t tw_comparechart::group_width() const {
    return m_object_count > 0 ? (std::int64_t{m_rect.w} + 8) / m_object_count : 0;
}

std::int64_t tw_comparechart::bar_width() const {
    const std::int64_t group = group_width();
    const auto count = static_cast<std::int64_t>(m_series.size());
    // A chart too narrow for ten pixels a group still shows its bars, one pixel wide.
    return count == 0 ? 0 : group >= 10 ? (group - 10) / count + 1 : 1;
}

bool tw_comparechart::bar_at(int x, int y, int& subject, int& series) const {
    const std::int64_t group = group_width(), bar = bar_width();
    if (x < 0 || y < 0 || x >= m_rect.w || y >= m_rect.h || group <= 0 || bar <= 0)
        return false;
    const std::int64_t s = x / group, i = (x - s * group) / bar;
    if (s >= m_object_count || i >= static_cast<std::int64_t>(m_series.size()))
        return false;
    const chart_series& c = m_series[static_cast<std::size_t>(i)];
    if (c.values[static_cast<std::size_t>(s)] == 0 || scale_maxima(m_series)[static_cast<std::size_t>(i)] == 0)
        return false;
    subject = static_cast<int>(s);
    series = static_cast<int>(i);
    return true;
}

std::vector<tw_comparechart::scale_ticks> tw_comparechart::ticks() const {
    std::vector<scale_ticks> out;
    const std::vector<std::uint32_t> maxima = scale_maxima(m_series);
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const std::int32_t u = m_series[i].units;
        if (u < 0 || maxima[i] == 0)
            continue;
        if (std::any_of(out.begin(), out.end(), [u](const scale_ticks& t) { return t.units == u; }))
            continue;
        scale_ticks t;
        t.units = u;
        t.first_series = i;
        for (int q = 1; q <= tick_count; ++q)
            t.values[static_cast<std::size_t>(q - 1)] = tick_value(maxima[i], q, m_style);
        out.push_back(t);
    }
    return out;
}

void tw_comparechart::set_value_format(value_format format) {
    m_format = std::move(format);
    invalidate_all();
}

void tw_comparechart::draw_ticks(bitmap& target, tw_rect clip, int ox, int oy) const {
    const font_set* font = font_get(0);
    if (!font)
        return;
    // An origin this far off puts no label on any bitmap (and would overflow the sums below).
    constexpr int far_off = 1 << 24;
    if (ox < -far_off || ox > far_off || oy < -far_off || oy > far_off)
        return;
    const int h = m_rect.h;
    const tw_rect area = tw_intersect(clip, {0, 0, target.width(), target.height()});
    // Each scale's labels stand in a column of their own, as wide as its widest label.
    int x = ox + tick_left;
    for (const scale_ticks& t : ticks()) {
        const std::uint32_t* palette = series_palette(m_series[t.first_series]);
        const tw_color ink = tw_color_of_pixel(palette[tick_text_entry]);
        int widest = 0;
        for (int q = 1; q <= tick_count; ++q) {
            const std::uint32_t v = t.values[static_cast<std::size_t>(q - 1)];
            const std::string text = m_format ? m_format(t.units, v) : std::to_string(v);
            // At the height of a bar of the value shown: the gridline's, but for rounding.
            const int line = h - bar_height(v, t.values[tick_count - 1], h, m_style);
            const int y = oy + std::max(1, line - tick_text_rise);
            for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                draw_text(target, area, x + dx, y + dy, text, tick_halo, *font);
            widest = std::max(widest, draw_text(target, area, x, y, text, ink, *font));
        }
        x += widest + tick_gap;
    }
}

bool tw_comparechart::on_mousemove(int, int, int x, int y) {
    int subject = -1, series = -1, value = 0;
    if (bar_at(x, y, subject, series))
        value = m_series[static_cast<std::size_t>(series)].values[static_cast<std::size_t>(subject)];
    else
        subject = series = -1;
    control2array(NOTIFY_TYPE_MOUSEMOVE, subject, series, value, nullptr);
    return true;
}

void draw_chart_bar(bitmap& target, tw_rect clip, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                    const std::uint32_t* palette) {
    if (w <= 0 || h <= 0)
        return;
    const tw_rect area = tw_intersect(clip, {0, 0, target.width(), target.height()});
    if (tw_rect_empty(area))
        return;
    const std::int64_t left = std::max<std::int64_t>(x, area.x);
    const std::int64_t right = std::min<std::int64_t>(x + w, std::int64_t{area.x} + area.w);
    const std::int64_t top = std::max<std::int64_t>(y, area.y);
    const std::int64_t bottom = std::min<std::int64_t>(y + h, std::int64_t{area.y} + area.h);
    if (left >= right || top >= bottom)
        return;
    const int vis_x = static_cast<int>(left), vis_y = static_cast<int>(top);
    const int vis_w = static_cast<int>(right - left), vis_h = static_cast<int>(bottom - top);
    for (int c = 0; c < vis_w; ++c) {
        const std::int64_t column = left + c - x;
        const int entry = 255 - static_cast<int>(255 * column / w);
        target.setvline(vis_x + c, vis_y, vis_h, tw_color_of_pixel(palette[entry]));
    }
    const tw_color edge = tw_color_of_pixel(palette[outline_entry]);
    if (y >= top)
        target.sethline(vis_x, vis_y, vis_w, edge);
    if (y + h <= bottom)
        target.sethline(vis_x, vis_y + vis_h - 1, vis_w, edge);
    if (x >= left)
        target.setvline(vis_x, vis_y, vis_h, edge);
    if (x + w <= right)
        target.setvline(vis_x + vis_w - 1, vis_y, vis_h, edge);
}

void tw_comparechart::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible || !target || m_object_count <= 0 || m_series.empty())
        return;
    const std::int64_t h = m_rect.h;
    const std::int64_t count = static_cast<std::int64_t>(m_series.size());
    const std::int64_t group = group_width(), bar = bar_width();
    const std::vector<std::uint32_t> maxima = scale_maxima(m_series);
    for (std::int64_t i = 0; i < count; ++i) {
        const chart_series& s = m_series[static_cast<std::size_t>(i)];
        const std::uint32_t m = maxima[static_cast<std::size_t>(i)];
        if (m == 0)
            continue;
        const std::uint32_t* palette = series_palette(s);
        for (std::size_t x = 0; x < s.values.size(); ++x) {
            const auto v = static_cast<std::uint32_t>(s.values[x]);
            if (v == 0)
                continue;
            const int hb = bar_height(v, m, static_cast<int>(h), m_style);
            draw_chart_bar(*target, clip, std::int64_t{ox} + static_cast<std::int64_t>(x) * group + i * bar,
                           std::int64_t{oy} + h - hb, bar, hb, palette);
        }
    }
    draw_ticks(*target, clip, ox, oy);
}

tw_result tw_comparechart::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_SETVAL:
        if (a < 0 || x < 0 || y < 0 || y >= static_cast<int>(m_series.size()) || x >= m_object_count)
            return -4;
        m_series[static_cast<std::size_t>(y)].values[static_cast<std::size_t>(x)] = a;
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_SETPAL:
        if (y >= 0 && y < static_cast<int>(m_series.size())) {
            m_series[static_cast<std::size_t>(y)].pal_file = a;
            m_series[static_cast<std::size_t>(y)].pal_part = x;
            invalidate_all();
        }
        return 0;
    case NOTIFY_TYPE_SETOBJECTNO:
        m_object_count = std::clamp(a, 0, max_objects);
        for (chart_series& s : m_series)
            s.values.resize(static_cast<std::size_t>(m_object_count), 0);
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_SETUNITS:
        if (x < 0)
            return 0;
        if (a != 0) {
            if (x >= max_series)
                return 0;
            while (static_cast<int>(m_series.size()) <= x)
                m_series.push_back({0, 0, 0, std::vector<std::int32_t>(static_cast<std::size_t>(m_object_count), 0)});
            m_series[static_cast<std::size_t>(x)].units = a;
        } else if (x < static_cast<int>(m_series.size())) {
            m_series.resize(static_cast<std::size_t>(x));
        }
        invalidate_all();
        return 0;
    case NOTIFY_TYPE_SETSTYLE:
        m_style = a;
        invalidate_all();
        return 0;
    default:
        return control::on_notify(msg, a, x, y, ptr);
    }
}

bool tw_comparechart::on_rclick(int, int) {
    menu_items items;
    const auto entry = [&](text_ids::text_id text, int id) {
        menu_item item;
        item.item_id = id;
        item.item_flags = MENU_ITEM_RADIO | (id == m_style ? MENU_ITEM_CHECKED : 0u);
        item.text = lang_get_text(text);
        items.push_back(std::move(item));
    };
    entry(text_ids::menu_scale_linear, chart_style_linear);
    entry(text_ids::menu_scale_log_mild, chart_style_log_mild);
    entry(text_ids::menu_scale_log_strong, chart_style_log_strong);
    tw_toplevel* owner = nullptr;
    for (triwindow* w = parent(); w && !owner; w = w->parent())
        owner = dynamic_cast<tw_toplevel*>(w);
    m_menu.open(items, 0, chart_style_menu_kind, array(), owner, -1, -1);
    return true;
}
