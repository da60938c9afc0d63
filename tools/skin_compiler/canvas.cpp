// Drawing library: shape coverage by supersampling, gradients and Porter-Duff "over".
#include "tools/skin_compiler/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

rgba mix(rgba a, rgba b, double t) {
    return {to_byte(a.r + (b.r - a.r) * t), to_byte(a.g + (b.g - a.g) * t), to_byte(a.b + (b.b - a.b) * t),
            to_byte(a.a + (b.a - a.a) * t)};
}

bool in_round_rect(double px, double py, double x, double y, double w, double h, double r) {
    if (px < x || py < y || px >= x + w || py >= y + h)
        return false;
    // Capping the radius at half the shorter side keeps the clamp bounds below in order: a radius
    // of 7 on a 10 x 4 box becomes 2.
    r = std::min({r, w / 2, h / 2});
    // (cx, cy) is the nearest point of the box shrunk by r. Beside the straight edges the distance
    // to it is at most r, so the circle test can reject points only in the corners.
    double cx = std::clamp(px, x + r, x + w - r);
    double cy = std::clamp(py, y + r, y + h - r);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

bool in_ellipse(double px, double py, double x, double y, double w, double h) {
    // A ring asks for an inner ellipse of w - 2 * width, which may be zero or negative. Rejecting
    // it avoids dividing by zero and leaves so thick a ring filled solid.
    if (w <= 0 || h <= 0)
        return false;
    double dx = (px - (x + w / 2)) / (w / 2), dy = (py - (y + h / 2)) / (h / 2);
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace

// fill can pass a position outside 0..1 for pixels at the rim of the box or far from a radial
// focus; clamping gives them the end colour.
rgba paint::at(double t) const { return mix(from, to, std::clamp(t, 0.0, 1.0)); }

shape rect_shape(double x, double y, double w, double h) {
    return {x, y, w, h, [=](double px, double py) { return px >= x && py >= y && px < x + w && py < y + h; }};
}

shape round_rect_shape(double x, double y, double w, double h, double radius) {
    return {x, y, w, h, [=](double px, double py) { return in_round_rect(px, py, x, y, w, h, radius); }};
}

shape ellipse_shape(double x, double y, double w, double h) {
    return {x, y, w, h, [=](double px, double py) { return in_ellipse(px, py, x, y, w, h); }};
}

shape polygon_shape(const std::vector<double>& points) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        x0 = std::min(x0, points[i]);
        x1 = std::max(x1, points[i]);
        y0 = std::min(y0, points[i + 1]);
        y1 = std::max(y1, points[i + 1]);
    }
    // Fewer than three points enclose nothing. The result still carries a callable test, since
    // fill calls contains without checking it.
    if (points.size() < 6)
        return {0, 0, 0, 0, [](double, double) { return false; }};
    // The points are captured by value because the shape may outlive the caller's vector.
    return {x0, y0, x1 - x0, y1 - y0, [points](double px, double py) {
                bool inside = false;
                std::size_t n = points.size() / 2;
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    double xi = points[2 * i], yi = points[2 * i + 1];
                    double xj = points[2 * j], yj = points[2 * j + 1];
                    // Counts the edges crossed by a ray going right from the point. The first
                    // condition also rules out horizontal edges, so yj - yi is not zero, and its
                    // one-sided comparison counts a vertex shared by two edges once.
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                        inside = !inside;
                }
                return inside;
            }};
}

shape round_ring_shape(double x, double y, double w, double h, double radius, double width) {
    return {x, y, w, h, [=](double px, double py) {
                return in_round_rect(px, py, x, y, w, h, radius) &&
                       !in_round_rect(px, py, x + width, y + width, w - 2 * width, h - 2 * width,
                                      std::max(0.0, radius - width));
            }};
}

shape ellipse_ring_shape(double x, double y, double w, double h, double width) {
    return {x, y, w, h, [=](double px, double py) {
                return in_ellipse(px, py, x, y, w, h) &&
                       !in_ellipse(px, py, x + width, y + width, w - 2 * width, h - 2 * width);
            }};
}

shape line_shape(double x0, double y0, double x1, double y1, double width) {
    double r = width / 2;
    double bx = std::min(x0, x1) - r, by = std::min(y0, y1) - r;
    return {bx, by, std::abs(x1 - x0) + width, std::abs(y1 - y0) + width, [=](double px, double py) {
                double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
                // t is the nearest position along the segment; clamping it makes the round ends.
                // For a stroke from (0, 0) to (10, 0) of width 2, the point (12, 0) gets t = 1 and
                // lies 2 away, outside the radius of 1. A stroke of zero length becomes a disc.
                double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
                double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
                return ex * ex + ey * ey <= r * r;
            }};
}

canvas::canvas(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height) {}

void canvas::clear(rgba c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

void canvas::blend_pixel(int x, int y, rgba c, double coverage, blend_mode mode) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
        return;
    rgba& d = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    double sa = c.a / 255.0 * std::min(coverage, 1.0);
    if (mode == blend_mode::cut) {
        // Only the alpha shrinks: half coverage of an opaque colour takes 255 to 128.
        d.a = to_byte(d.a * (1.0 - sa));
        return;
    }
    if (mode == blend_mode::inside) {
        sa *= d.a / 255.0;
        d = {to_byte(d.r + (c.r - d.r) * sa), to_byte(d.g + (c.g - d.g) * sa), to_byte(d.b + (c.b - d.b) * sa), d.a};
        return;
    }
    double da = d.a / 255.0;
    // oa is the combined opacity. The channels are divided by it because the stored colours are
    // not premultiplied; on an empty pixel this yields the source colour itself, without a dark
    // fringe.
    double oa = sa + da * (1.0 - sa);
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    auto channel = [&](double s, double t) { return (s * sa + t * da * (1.0 - sa)) / oa; };
    d = {to_byte(channel(c.r, d.r)), to_byte(channel(c.g, d.g)), to_byte(channel(c.b, d.b)), to_byte(oa * 255.0)};
}

void canvas::fill(const shape& s, const paint& p, blend_mode mode) {
    int x0 = std::max(0, static_cast<int>(std::floor(s.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(s.y)) - 1);
    int x1 = std::min(m_width, static_cast<int>(std::ceil(s.x + s.w)) + 1);
    int y1 = std::min(m_height, static_cast<int>(std::ceil(s.y + s.h)) + 1);
    constexpr int n = 4;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // A pixel whose corners and centre all lie inside is covered whole; every other
            // pixel of the box is sampled 16 times, so that thin shapes between the test
            // points are not lost.
            int hits = 0;
            bool corners[4] = {s.contains(x + 0.01, y + 0.01), s.contains(x + 0.99, y + 0.01),
                               s.contains(x + 0.01, y + 0.99), s.contains(x + 0.99, y + 0.99)};
            bool all = corners[0] && corners[1] && corners[2] && corners[3] && s.contains(x + 0.5, y + 0.5);
            if (all) {
                hits = n * n;
            } else {
                for (int sy = 0; sy < n; ++sy)
                    for (int sx = 0; sx < n; ++sx)
                        hits += s.contains(x + (sx + 0.5) / n, y + (sy + 0.5) / n) ? 1 : 0;
            }
            if (hits == 0)
                continue;
            double t = 0;
            // Gradient positions are measured at the pixel's centre as fractions of the shape's
            // box, not of the canvas.
            double u = s.w > 0 ? (x + 0.5 - s.x) / s.w : 0, v = s.h > 0 ? (y + 0.5 - s.y) / s.h : 0;
            switch (p.how) {
            case paint::kind::solid: t = 0; break;
            case paint::kind::vertical: t = v; break;
            case paint::kind::horizontal: t = u; break;
            case paint::kind::radial: {
                double dx = u - p.fx, dy = v - p.fy;
                // 0.7071 is the distance from the centre of a unit box to its corner, so a centred
                // gradient reaches its end colour exactly there.
                t = std::sqrt(dx * dx + dy * dy) / 0.7071;
                break;
            }
            }
            blend_pixel(x, y, p.at(t), static_cast<double>(hits) / (n * n), mode);
        }
    }
}

void canvas::draw(const canvas& source, int x, int y, blend_mode mode) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            rgba c = source.pixel(sx, sy);
            if (c.a == 0)
                continue;
            // The source's alpha travels as coverage, so the colour is made opaque first;
            // otherwise blend_pixel would apply the alpha twice.
            rgba opaque = c;
            opaque.a = 255;
            blend_pixel(x + sx, y + sy, opaque, c.a / 255.0, mode);
        }
}

void canvas::grain(int amount, std::uint32_t seed) {
    std::uint32_t state = seed * 2654435761u + 1u;
    for (rgba& p : m_pixels) {
        // The generator advances for transparent pixels too, so the grain at a position does not
        // depend on what is drawn elsewhere.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        if (p.a == 0)
            continue;
        // An amount of 3 takes the remainder by 7 and gives -3..3. One delta serves all three
        // channels, which shifts brightness rather than tint.
        int delta = static_cast<int>(state % static_cast<std::uint32_t>(2 * amount + 1)) - amount;
        p.r = to_byte(p.r + delta);
        p.g = to_byte(p.g + delta);
        p.b = to_byte(p.b + delta);
    }
}
