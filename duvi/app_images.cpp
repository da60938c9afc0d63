// Cursor and icon pictures. Pointers are white with a black outline, resize arrows black with
// a white outline, so both read on light and dark skins.
#include "duvi/app_images.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Draws the cursors and one icon in code and returns each as a square block of 32-bit pixels. An
// id selects a recipe, which starts from a new blank canvas and paints it with text art, single
// pixels or shapes given as inside tests. Later painting overwrites earlier painting, so the order
// of calls decides what stays visible. The coordinates in the cursor recipes have to agree with
// the two numbers after each id in the cursor table.
constexpr std::uint32_t clear = 0x00000000u;
constexpr std::uint32_t black = 0xFF000000u;
constexpr std::uint32_t white = 0xFFFFFFFFu;

// The table's order is the cursor table's (index 0 to 10), then the one resource the table
// leaves out.
constexpr cursor_resource cursors[] = {
    {104, 10, 5, "normal pointer of the whole interface"},
    {108, 12, 4, "hand: something that opens when pressed (evolution members)"},
    {106, 2, 1, "pointer with an hourglass: working, still usable"},
    {107, 2, 1, "pointer with a question mark: help"},
    {102, 2, 1, "pointer with a plus: add"},
    {109, 2, 1, "pointer with a no-entry sign: not possible here"},
    {105, 16, 15, "column sizing: a bar between two arrows (list captions)"},
    {111, 15, 15, "resize left and right (sizer on a side edge)"},
    {112, 15, 15, "resize up and down (sizer on the top or bottom edge)"},
    {113, 14, 14, "resize diagonally, top left to bottom right"},
    {114, 14, 16, "resize diagonally, top right to bottom left"},
    {103, 0, 0, "cross (monochrome; not in the cursor table)"},
};

// Pixels lie row by row from the top left, so (x, y) is at y * size + x and y grows downwards.
// put() drops points outside the square, so drawing past an edge never lands in another row.
struct canvas {
    int size;
    std::vector<std::uint32_t> pixels;
    explicit canvas(int s) : size(s), pixels(static_cast<std::size_t>(s) * s, clear) {}
    void put(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < size && y < size)
            pixels[static_cast<std::size_t>(y) * size + x] = c;
    }
    std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return clear;
        return pixels[static_cast<std::size_t>(y) * size + x];
    }
    // Text art: '#' black, '.' white, anything else left alone; (x, y) is the art's origin.
    void art(const std::vector<const char*>& rows, int x, int y) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; rows[r][c]; ++c) {
                if (rows[r][c] == '#')
                    put(x + static_cast<int>(c), y + static_cast<int>(r), black);
                else if (rows[r][c] == '.')
                    put(x + static_cast<int>(c), y + static_cast<int>(r), white);
            }
    }
    // Fills the pixels for which `inside` holds and rings them with `outline`.
    void shape(const std::function<bool(double, double)>& inside, std::uint32_t fill, std::uint32_t outline) {
        // The whole mask is computed before painting, because the ring test below also looks at
        // neighbours the loop has not reached yet. Samples are taken at pixel centres: pixel 15 is
        // tested at 15.5.
        std::vector<bool> in(pixels.size());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                in[static_cast<std::size_t>(y) * size + x] = inside(x + 0.5, y + 0.5);
        auto is_in = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < size && y < size && in[static_cast<std::size_t>(y) * size + x];
        };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The ring lies outside the filled area and covers direct neighbours only, so a
                // pixel touching the shape just by a corner stays as it was. A shape that reaches
                // the canvas edge gets no ring there.
                if (is_in(x, y))
                    put(x, y, fill);
                else if (is_in(x - 1, y) || is_in(x + 1, y) || is_in(x, y - 1) || is_in(x, y + 1))
                    put(x, y, outline);
            }
    }
    platform_image image() const { return {size, size, pixels}; }
};

const std::vector<const char*> arrow = {
    "#",            "##",           "#.#",          "#..#",         "#...#",        "#....#",       "#.....#",
    "#......#",     "#.......#",    "#........#",   "#.........#",  "#......#####", "#...#..#",     "#..##..#",
    "#.#  #..#",    "##   #..#",    "#     #..#",   "      #..#",   "       ##",
};

const std::vector<const char*> hand = {
    "     ##",         "    #..#",        "    #..#",      "    #..#",      "    #..###",    "    #..#..###",
    "    #..#..#..##", "    #..#..#..#.#", " ## #........#", "#..##........#", "#...#........#", " #...........#",
    "  #..........#",  "  #.........#",   "   #........#",  "   #.......#",   "    #......#",  "    #......#",
    "    ########",
};

const std::vector<const char*> hourglass = {"#########", "#.......#", " #.....# ", "  #...#  ", "   #.#   ",
                                            "  #...#  ", " #.....# ", "#.......#", "#########"};
const std::vector<const char*> question = {" ##### ", "##...##", "#.. #..#", "    #..#", "   #..# ",
                                           "  #..#  ", "  #..#  ", "   ##   ", "  #..#  ", "  #..#  ",
                                           "   ##   "};
const std::vector<const char*> plus = {"   ###   ", "   #.#   ", "   #.#   ", "####.####", "#.......#",
                                       "####.####", "   #.#   ", "   #.#   ", "   ###   "};
const std::vector<const char*> no_entry = {"  #####  ", " #.....# ", "#..#####.#", "#.#.....#.#", "#.#.###..#",
                                           "#..#...#.#", " #.#####.#", "  #.....# ", "   #####  "};

// A double-headed arrow through (cx, cy) along the direction of `angle` (radians).
bool double_arrow(double x, double y, double cx, double cy, double angle, double half) {
    double dx = std::cos(angle), dy = std::sin(angle);
    double u = (x - cx) * dx + (y - cy) * dy, v = -(x - cx) * dy + (y - cy) * dx;
    double au = std::abs(u), av = std::abs(v);
    if (au > half)
        return false;
    const double head = 5.0;
    // au is the distance from the centre along the arrow, av the distance across it. With half =
    // 12 the head starts at au = 7, where av may reach 5.5, and narrows to 0.5 at the tip, au =
    // 12.
    if (au >= half - head)
        return av <= (half - au) + 0.5;
    return av <= 1.0;
}

// The arrow's tip lands on (2, 1), the point the table gives for the four ids drawn this way. The
// extra picture starts at (13, 18), clear of the arrow's tail, which ends at x = 10 on row 19.
platform_image pointer_with(const std::vector<const char*>* extra) {
    canvas c(32);
    c.art(arrow, 2, 1);
    if (extra)
        c.art(*extra, 13, 18);
    return c.image();
}

// cx and cy must be the table's point plus 0.5, the centre of that pixel: id 114 has (14, 16) in
// the table and passes 14.5 and 16.5.
platform_image resize_cursor(double cx, double cy, double angle, double half, bool bar) {
    canvas c(32);
    c.shape(
        [&](double x, double y) {
            if (bar && std::abs(x - cx) <= 1.5 && std::abs(y - cy) <= 8)
                return true;
            return double_arrow(x, y, cx, cy, angle, half);
        },
        black, white);
    return c.image();
}

}  // namespace

const cursor_resource* find_cursor_resource(int id) {
    for (const auto& c : cursors)
        if (c.id == id)
            return &c;
    return nullptr;
}

// A cursor added to the table needs a case here too, or it gets the value-initialised picture of
// the default branch.
platform_image cursor_resource_image(int id) {
    constexpr double pi = 3.14159265358979;
    switch (id) {
    case 104: {
        canvas c(32);
        c.art(arrow, 10, 5);
        return c.image();
    }
    case 108: {
        canvas c(32);
        // The fingertip begins at column 5 of the art's top row, so the origin (7, 4) puts it on
        // the table's point (12, 4).
        c.art(hand, 7, 4);
        return c.image();
    }
    case 106: return pointer_with(&hourglass);
    case 107: return pointer_with(&question);
    case 102: return pointer_with(&plus);
    case 109: return pointer_with(&no_entry);
    case 105: return resize_cursor(16.5, 15.5, 0, 12, true);
    case 111: return resize_cursor(15.5, 15.5, 0, 12, false);
    case 112: return resize_cursor(15.5, 15.5, pi / 2, 12, false);
    case 113: return resize_cursor(14.5, 14.5, pi / 4, 11, false);
    // Since y grows downwards, the negative angle points up to the right.
    case 114: return resize_cursor(14.5, 16.5, -pi / 4, 11, false);
    case 103: {
        canvas c(32);
        for (int i = 0; i < 16; ++i) {
            c.put(i, 0, black);
            c.put(0, i, black);
        }
        c.put(1, 1, black);
        return c.image();
    }
    default: return {};
    }
}

platform_image icon_resource_image(int id, int size) {
    if (id != 101 || size < 8 || size > 256)
        return {};
    // A red, rounded book of facts with a round blue lens and a small green light.
    canvas c(size);
    // The measures below are for a 32-pixel icon and s scales them: at size 16, s is 0.5 and the
    // book spans 1 to 15, which leaves one pixel around it for the ring.
    double s = size / 32.0;
    auto rounded = [&](double x, double y) {
        double left = 2 * s, right = 30 * s, top = 2 * s, bottom = 30 * s, r = 6 * s;
        // (qx, qy) is the nearest point of the rectangle inset by r, so limiting the distance to r
        // rounds the corners and keeps the sides straight.
        double qx = std::clamp(x, left + r, right - r), qy = std::clamp(y, top + r, bottom - r);
        return (x - qx) * (x - qx) + (y - qy) * (y - qy) <= r * r && x >= left && x <= right && y >= top && y <= bottom;
    };
    c.shape(rounded, 0xFFD02828u, black);
    auto circle = [&](double cx, double cy, double r, std::uint32_t fill, std::uint32_t ring) {
        c.shape([&](double x, double y) { return (x - cx * s) * (x - cx * s) + (y - cy * s) * (y - cy * s) <= r * s * r * s; },
                fill, ring);
    };
    circle(11, 11, 6, 0xFF40A0F0u, white);
    // This highlight must come after the lens, which would paint over it. Its ring has the lens
    // colour and so merges into it.
    circle(9.5, 9.5, 1.8, white, 0xFF40A0F0u);
    circle(23, 8, 2, 0xFF40D040u, black);
    for (int x = static_cast<int>(5 * s); x < static_cast<int>(27 * s); ++x)
        c.put(x, static_cast<int>(20 * s), black);
    for (int x = static_cast<int>(5 * s); x < static_cast<int>(20 * s); ++x)
        c.put(x, static_cast<int>(24 * s), black);
    return c.image();
}
