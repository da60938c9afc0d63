// Banded regions: a list of horizontal bands, each a sorted list of runs. Combining two
// regions walks the bands of both at once and combines the runs of each pair with a sweep.
#include "duvi/tw_region.h"

#include <algorithm>
#include <cmath>

namespace {

// Shapes are produced row by row, equal neighbouring rows are merged into bands, and two band
// lists are combined by cutting the rows at every band edge of both and sweeping the run edges
// inside each stretch. The queries depend on the order this leaves behind: bands from top to
// bottom, runs from left to right, and no band without a run. Code that adds bands therefore has
// to work downward. Edges are kept in 64 bits until they have been cut to the clip.
bool apply(tw_region_op op, bool a, bool b) {
    switch (op) {
    case tw_region_op::unite: return a || b;
    case tw_region_op::intersect: return a && b;
    case tw_region_op::exclusive: return a != b;
    case tw_region_op::replace: return b;
    case tw_region_op::subtract: return a && !b;
    }
    return a;
}

}  // namespace

// Looks only at the last band, so callers must add rows from top to bottom without overlap. Rows
// without runs are dropped and become gaps between bands, which is why a stored band has at least
// one run.
void tw_region::push_row_band(std::int32_t y0, std::int32_t y1, std::vector<span> spans) {
    if (y1 <= y0 || spans.empty())
        return;
    // Rows that continue the band above with the same runs extend it.
    if (!m_bands.empty() && m_bands.back().y1 == y0 && m_bands.back().spans == spans) {
        m_bands.back().y1 = y1;
        return;
    }
    m_bands.push_back({y0, y1, std::move(spans)});
}

tw_region::edges tw_region::edges_of(tw_rect clip) {
    return {clip.x, clip.y, std::int64_t{clip.x} + clip.w, std::int64_t{clip.y} + clip.h};
}

// A box used as its own clip cuts nothing off, which lets the unclipped shapes share the code of
// the clipped ones.
tw_region::edges tw_region::edges_of_box(int x0, int y0, int x1, int y1) { return {x0, y0, x1, y1}; }

// Cuts in 64 bits and narrows afterwards. A run from 2 to 9 with clip columns 4 to 7 is stored as
// 4 to 7; a run wholly outside the clip adds nothing.
void tw_region::push_clipped_row(std::int64_t y, std::int64_t left, std::int64_t right, const edges& clip) {
    left = std::max(left, clip.x0);
    right = std::min(right, clip.x1);
    if (right > left)
        push_row_band(static_cast<std::int32_t>(y), static_cast<std::int32_t>(y + 1),
                      {{static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)}});
}

tw_region tw_region::rectangle(int x0, int y0, int x1, int y1) {
    return cut_rectangle(x0, y0, x1, y1, edges_of_box(x0, y0, x1, y1));
}

tw_region tw_region::rectangle(int x0, int y0, int x1, int y1, tw_rect clip) {
    return cut_rectangle(x0, y0, x1, y1, edges_of(clip));
}

tw_region tw_region::ellipse(int x0, int y0, int x1, int y1) {
    return cut_ellipse(x0, y0, x1, y1, edges_of_box(x0, y0, x1, y1));
}

tw_region tw_region::ellipse(int x0, int y0, int x1, int y1, tw_rect clip) {
    return cut_ellipse(x0, y0, x1, y1, edges_of(clip));
}

tw_region tw_region::rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h) {
    return cut_rounded_rectangle(x0, y0, x1, y1, w, h, edges_of_box(x0, y0, x1, y1));
}

tw_region tw_region::rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h, tw_rect clip) {
    return cut_rounded_rectangle(x0, y0, x1, y1, w, h, edges_of(clip));
}

tw_region tw_region::cut_rectangle(int x0, int y0, int x1, int y1, const edges& clip) {
    tw_region r;
    const std::int64_t left = std::max<std::int64_t>(x0, clip.x0), right = std::min<std::int64_t>(x1, clip.x1);
    const std::int64_t top = std::max<std::int64_t>(y0, clip.y0), bottom = std::min<std::int64_t>(y1, clip.y1);
    // A rectangle has the same run in every row, so one band is enough and no loop over rows is
    // needed.
    if (right > left && bottom > top)
        r.m_bands.push_back({static_cast<std::int32_t>(top), static_cast<std::int32_t>(bottom),
                             {{static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)}}});
    return r;
}

// Each row's run is computed from the whole shape, then cut: the rows inside the clip are
// exactly those of the uncut shape.
tw_region tw_region::cut_ellipse(int x0, int y0, int x1, int y1, const edges& clip) {
    tw_region r;
    // Besides giving the empty region, this keeps the half axes above zero, and the row formula
    // divides by one of them.
    if (x1 <= x0 || y1 <= y0)
        return r;
    // The factor of double{1} moves the arithmetic to floating point before the addition, so large
    // coordinates cannot overflow an int.
    double cx = (double{1} * x0 + x1) / 2, cy = (double{1} * y0 + y1) / 2;
    double a = (double{1} * x1 - x0) / 2, b = (double{1} * y1 - y0) / 2;
    const std::int64_t first = std::max<std::int64_t>(y0, clip.y0), last = std::min<std::int64_t>(y1, clip.y1);
    for (std::int64_t y = first; y < last; ++y) {
        // A row is measured at its middle, hence the 0.5. In a 4 x 4 box at the origin, row 0 has
        // dy -0.75 and half about 1.32, giving the run 1 to 3; row 1 has dy -0.25 and half about
        // 1.94, giving 0 to 4.
        double dy = (static_cast<double>(y) + 0.5 - cy) / b;
        double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        r.push_clipped_row(y, std::lround(cx - half), std::lround(cx + half), clip);
    }
    return r;
}

tw_region tw_region::cut_rounded_rectangle(int x0, int y0, int x1, int y1, int w, int h, const edges& clip) {
    tw_region r;
    if (x1 <= x0 || y1 <= y0)
        return r;
    // The width and height of the corner ellipse are held between 0 and the box, then halved to
    // radii, so opposite corners can meet but not overlap.
    double rx = std::clamp<double>(w, 0, double{1} * x1 - x0) / 2;
    double ry = std::clamp<double>(h, 0, double{1} * y1 - y0) / 2;
    // Corners under half a pixel in either direction are treated as square; this also keeps a zero
    // ry out of the divisions below.
    if (rx < 0.5 || ry < 0.5)
        return cut_rectangle(x0, y0, x1, y1, clip);
    const std::int64_t first = std::max<std::int64_t>(y0, clip.y0), last = std::min<std::int64_t>(y1, clip.y1);
    for (std::int64_t y = first; y < last; ++y) {
        double row = static_cast<double>(y) + 0.5;
        // Distance into the corner zone, measured from the corner ellipses' centre line.
        double dy = 0;
        // With y0 at 0 and both radii 4, row 0 has its middle at 0.5, so dy is 0.875 and the inset
        // about 2.06, which moves each side in by 2. Rows between the corner zones keep dy at 0
        // and span the full width.
        if (row < y0 + ry)
            dy = (y0 + ry - row) / ry;
        else if (row > y1 - ry)
            dy = (row - (y1 - ry)) / ry;
        double inset = rx - rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        r.push_clipped_row(y, std::lround(x0 + inset), std::lround(x1 - inset), clip);
    }
    return r;
}

// The hint only moves forward, so one hint must be used with rising y values; in return a whole
// walk passes each band once. Null means that row y lies in a gap or outside the bands.
const std::vector<tw_region::span>* tw_region::spans_at(std::int32_t y, std::size_t& hint) const {
    while (hint < m_bands.size() && m_bands[hint].y1 <= y)
        ++hint;
    if (hint < m_bands.size() && m_bands[hint].y0 <= y)
        return &m_bands[hint].spans;
    return nullptr;
}

void tw_region::combine(const tw_region& other, tw_region_op op) {
    if (op == tw_region_op::replace) {
        m_bands = other.m_bands;
        return;
    }
    // Every band edge of either region starts a stretch of rows in which both are constant.
    std::vector<std::int32_t> edges;
    // Bands over rows 0 to 10 and 5 to 15 give the edges 0, 5, 10 and 15, so three stretches: the
    // first region alone, both, the second alone.
    for (const tw_region* region : {static_cast<const tw_region*>(this), &other})
        for (const band& b : region->m_bands) {
            edges.push_back(b.y0);
            edges.push_back(b.y1);
        }
    std::sort(edges.begin(), edges.end());
    // Duplicates go so that each stretch has at least one row.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Collected apart from m_bands, because the loop still reads this region's bands, and `other`
    // may be this same region.
    tw_region result;
    std::size_t hint_a = 0, hint_b = 0;
    static const std::vector<span> none;
    // Written as i + 1 rather than size() - 1, which would wrap when both regions are empty.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        std::int32_t y0 = edges[i], y1 = edges[i + 1];
        const std::vector<span>* a = spans_at(y0, hint_a);
        const std::vector<span>* b = other.spans_at(y0, hint_b);
        const std::vector<span>& sa = a ? *a : none;
        const std::vector<span>& sb = b ? *b : none;
        // Sweep the run edges of both, switching "inside" as each edge passes.
        std::vector<std::pair<std::int32_t, int>> marks;  // x, which (0 a, 1 b)
        for (const span& s : sa) {
            marks.emplace_back(s.x0, 0);
            marks.emplace_back(s.x1, 0);
        }
        for (const span& s : sb) {
            marks.emplace_back(s.x0, 1);
            marks.emplace_back(s.x1, 1);
        }
        // Only the order by x matters; marks at the same x are all taken before a decision is
        // made.
        std::sort(marks.begin(), marks.end());
        std::vector<span> out;
        bool in_a = false, in_b = false, inside = false;
        std::int32_t start = 0;
        for (std::size_t k = 0; k < marks.size();) {
            std::int32_t x = marks[k].first;
            // Consuming every edge at this x first keeps touching runs together: uniting 0 to 5
            // with 5 to 9 stays inside at 5 and yields one run from 0 to 9.
            while (k < marks.size() && marks[k].first == x) {
                if (marks[k].second == 0)
                    in_a = !in_a;
                else
                    in_b = !in_b;
                ++k;
            }
            // Subtracting 3 to 5 from 0 to 10 turns inside on at 0, off at 3, on at 5 and off at
            // 10, leaving the runs 0 to 3 and 5 to 10. After the last mark both flags are false,
            // and every operation then answers false, so an open run is always closed.
            bool now = apply(op, in_a, in_b);
            if (now && !inside)
                start = x;
            else if (!now && inside && x > start) {
                if (!out.empty() && out.back().x1 == start)
                    out.back().x1 = x;
                else
                    out.push_back({start, x});
            }
            inside = now;
        }
        result.push_row_band(y0, y1, std::move(out));
    }
    m_bands = std::move(result.m_bands);
}

// Everything moves by the same amount, so the order of bands and runs is kept and nothing has to
// be merged again.
void tw_region::offset(int dx, int dy) {
    for (band& b : m_bands) {
        b.y0 += dy;
        b.y1 += dy;
        for (span& s : b.spans) {
            s.x0 += dx;
            s.x1 += dx;
        }
    }
}

bool tw_region::contains(int x, int y) const {
    for (const band& b : m_bands) {
        // Bands are sorted, so once one starts below y no later band can hold the row.
        if (y < b.y0)
            return false;
        if (y >= b.y1)
            continue;
        for (const span& s : b.spans)
            if (x >= s.x0 && x < s.x1)
                return true;
        // Bands do not overlap: if the band holding this row has no run at x, the point is
        // outside.
        return false;
    }
    return false;
}

tw_rect tw_region::bounds() const {
    if (m_bands.empty())
        return {};
    // Taking front and back unchecked relies on no band being without runs. Top and bottom come
    // from the first and last band, but the sides can be widest anywhere, so every band is visited
    // for them.
    std::int32_t left = m_bands.front().spans.front().x0, right = m_bands.front().spans.back().x1;
    for (const band& b : m_bands) {
        left = std::min(left, b.spans.front().x0);
        right = std::max(right, b.spans.back().x1);
    }
    return {left, m_bands.front().y0, right - left, m_bands.back().y1 - m_bands.front().y0};
}

std::vector<tw_rect> tw_region::rectangles() const {
    std::vector<tw_rect> out;
    for (const band& b : m_bands)
        for (const span& s : b.spans)
            out.push_back({s.x0, b.y0, s.x1 - s.x0, b.y1 - b.y0});
    return out;
}
