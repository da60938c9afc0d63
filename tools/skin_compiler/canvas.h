// The skin tool's drawing library: an RGBA canvas with anti-aliased shapes, gradients,
// bevels and compositing, from which pictures, masks and icons are made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const rgba&, const rgba&) = default;
};

// What fills a shape: one colour or a gradient across the shape's bounding box.
struct paint {
    enum class kind { solid, vertical, horizontal, radial };
    kind how = kind::solid;
    rgba from, to;
    // Radial gradients: the focus as a fraction of the box (0.5, 0.5 is the centre).
    double fx = 0.5, fy = 0.5;

    static paint solid(rgba c) { return {kind::solid, c, c}; }
    rgba at(double t) const;
};

// How a shape meets what is already drawn.
enum class blend_mode {
    over,   // ordinary painting
    cut,    // erases: the shape's coverage removes opacity
    inside  // paints only where the canvas is already opaque (keeps its alpha)
};

// A closed shape given by its coverage test; the box bounds the pixels it can touch.
struct shape {
    double x = 0, y = 0, w = 0, h = 0;
    std::function<bool(double, double)> contains;
};

shape rect_shape(double x, double y, double w, double h);
shape round_rect_shape(double x, double y, double w, double h, double radius);
shape ellipse_shape(double x, double y, double w, double h);
// A polygon (even-odd rule), points as x0, y0, x1, y1, ...
shape polygon_shape(const std::vector<double>& points);
// A band along a rounded rectangle's edge, `width` pixels thick, inside the shape.
shape round_ring_shape(double x, double y, double w, double h, double radius, double width);
shape ellipse_ring_shape(double x, double y, double w, double h, double width);
// A straight stroke with round ends.
shape line_shape(double x0, double y0, double x1, double y1, double width);

class canvas {
public:
    canvas() = default;
    canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    rgba pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    void set_pixel(int x, int y, rgba c) { m_pixels[static_cast<std::size_t>(y) * m_width + x] = c; }

    void clear(rgba c);
    // Fills `s` with `p`, 4 x 4 samples per pixel at its edges.
    void fill(const shape& s, const paint& p, blend_mode mode = blend_mode::over);
    // Composites `source` with its top-left corner at (x, y).
    void draw(const canvas& source, int x, int y, blend_mode mode = blend_mode::over);
    // Coverage-weighted mix of one pixel (coverage 0..1).
    void blend_pixel(int x, int y, rgba c, double coverage, blend_mode mode);
    // Deterministic grain: each opaque pixel's lightness moves by up to +-amount.
    void grain(int amount, std::uint32_t seed);

private:
    int m_width = 0, m_height = 0;
    std::vector<rgba> m_pixels;
};
