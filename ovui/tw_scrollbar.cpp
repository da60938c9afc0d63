// Value handling, dragging, page jumps and drawing of scrollbars.
#include "ovui/tw_scrollbar.h"

#include "base/output_channel.h"
#include "duvi/element_fields.h"
#include "duvi/template_elements.h"
#include "ovui/int_clamp.h"
#include "ovui/move_if_changed.h"
#include "ovui/tw_ovback.h"

namespace {

// Keeps a scrollbar's value within 0 to its maximum and draws a thumb made of three tiled
// pictures, in a normal and a dragged look. Dragging, page jumps and owner messages all change the
// value through set_value, which clamps it, asks for a repaint and notifies the owner. The thumb's
// pieces are moved only when the bar is drawn, from the metrics of that moment. Hit tests use the
// positions of the normal look's pieces, and both looks must hold them in the order first, middle,
// last.
void add_piece(tw_template& look, const scrollbar_piece& p, int tile_w, int tile_h, tw_rect place) {
    auto* picture = new tw_ovback(tile_w, tile_h, p.file, p.part, p.pal_file, p.pal_part, p.mask_file, p.mask_part);
    look.link(picture);
    picture->move(place);
}

}  // namespace

// Builds both looks alike, so switching between them while dragging only changes pictures. The
// middle piece is a strip one pixel long, tiled along the axis; a bar 100 long with caps of 10
// gives it 80 pixels at first.
tw_scrollbar::tw_scrollbar(int width, int height, int cap_first, int cap_last, const scrollbar_pieces& normal,
                           const scrollbar_pieces& dragged, scrollbar_axis axis)
    : m_horizontal(axis == scrollbar_axis::horizontal), m_cap_first(cap_first), m_cap_last(cap_last) {
    const int length = m_horizontal ? width : height;
    const int middle = length - cap_first - cap_last;
    for (auto [look, pieces] : {std::pair{&m_look_normal, &normal}, std::pair{&m_look_dragged, &dragged}}) {
        if (m_horizontal) {
            add_piece(*look, pieces->first, cap_first, height, {0, 0, cap_first, height});
            add_piece(*look, pieces->middle, 1, height, {cap_first, 0, middle, height});
            add_piece(*look, pieces->last, cap_first, height, {length - cap_last, 0, cap_last, height});
        } else {
            add_piece(*look, pieces->first, width, cap_first, {0, 0, width, cap_first});
            add_piece(*look, pieces->middle, width, 1, {0, cap_first, width, middle});
            add_piece(*look, pieces->last, width, cap_first, {0, length - cap_last, width, cap_last});
        }
    }
    // The range comes before the value because set_value clamps to m_max; the starting 50 needs
    // the maximum of 100 in place.
    set_max(100);
    m_thumb = 25;
    invalidate_all();
    set_value(50);
}

// Taken afresh on each call, so a resized window or a changed range takes effect at the next draw
// or drag.
scrollbar_metrics tw_scrollbar::metrics() const {
    return {m_horizontal ? m_rect.w : m_rect.h, m_cap_first, m_cap_last, m_max, m_value, m_thumb};
}

// An unchanged value returns early without a notification, so an owner that answers by setting the
// same value causes no endless loop. The new value is stored before the owner is told, so a GETVAL
// from its handler already returns it.
void tw_scrollbar::set_value(int v) {
    if (v < 0)
        v = 0;
    if (v > m_max)
        v = m_max;
    if (v == m_value)
        return;
    m_value = v;
    invalidate_all();
    control2array(NOTIFY_TYPE_VALCHANGED, m_value, 0, 0, nullptr);
}

// The new limit is stored first and then the value is run through set_value again: lowering the
// maximum to 30 with a value of 50 gives 30 and notifies the owner. The repaint is needed even if
// the value stays, since the thumb's place depends on the maximum.
void tw_scrollbar::set_max(int m) {
    if (m == m_max)
        return;
    m_max = m < 0 ? 0 : m;
    set_value(m_value);
    if (m_thumb < 0)
        m_thumb = 0;
    invalidate_all();
}

// The thumb size is also the page step in on_ldragstart, so changing it alters both the drawing
// and the jumps.
void tw_scrollbar::set_thumb(int s) {
    m_thumb = s < 0 ? 0 : s;
    invalidate_all();
}

// The first piece whose rectangle holds the point decides. It is asked about that pixel in its own
// coordinates, so a transparent corner of a cap does not count as the thumb.
bool tw_scrollbar::on_thumb(int x, int y) {
    for (int i = 0; i < 3; ++i) {
        triwindow* piece = m_look_normal.children().get(i);
        if (!piece)
            continue;
        const tw_rect r = piece->rect();
        if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) {
            tw_rect point{x - r.x, y - r.y, 1, 1};
            return piece->message(TWM_ISTRANSPARENT, &point) == 0;
        }
    }
    return false;
}

bool tw_scrollbar::on_ldragstart(int, int, int x, int y) {
    if (on_thumb(x, y)) {
        // The pointer position and the value at the press are kept as the fixed base for on_ldrag,
        // and the value also serves to undo a cancelled drag.
        m_grab = along(x, y);
        m_grab_value = m_value;
        m_dragging = true;
        invalidate_all();
        output->print("--OVUI: Scrollbar move started\n");
        request(TWR_TAKELDRAG, this);
        return true;
    }
    const int c = along(x, y);
    const int position = scrollbar_thumb_position(metrics());
    // A press off the thumb jumps by one thumb size, the dividing line being where the middle
    // piece begins: with value 50 and thumb 25 it goes to 25 or 75. The sums are 64-bit so that
    // extreme values clamp instead of overflowing.
    if (std::int64_t{c} < std::int64_t{m_cap_first} + position)
        set_value(clamp_to_int(std::int64_t{m_value} - m_thumb));
    else
        set_value(clamp_to_int(std::int64_t{m_value} + m_thumb));
    return false;
}

bool tw_scrollbar::on_ldrag(int, int, int x, int y) {
    if (m_dragging) {
        std::int64_t v = 0;
        // Measured from the press, not from the previous move, so rounding does not add up and
        // returning to the starting point restores the starting value. If the calculation gives no
        // value, the current one stays.
        const std::int64_t offset = std::int64_t{along(x, y)} - m_grab;
        if (scrollbar_drag_value(metrics(), clamp_to_int(offset), m_grab_value, v))
            set_value(clamp_to_int(v));
    }
    return true;
}

bool tw_scrollbar::on_ldragend(int, int, int, int) {
    m_dragging = false;
    invalidate_all();
    output->print("--OVUI: Scrollbar move ended\n");
    return false;
}

// Puts back the value from before the drag, which notifies the owner again if the drag had changed
// it.
bool tw_scrollbar::on_ldragcancel(int, int) {
    m_dragging = false;
    invalidate_all();
    set_value(m_grab_value);
    output->print("--OVUI: Scrollbar move cancelled\n");
    return false;
}

bool tw_scrollbar::on_mousemove(int, int, int x, int y) {
    // The move counts as handled only when the owner answers exactly 1.
    return control2array(NOTIFY_TYPE_MOUSEMOVE, 0, x, y, nullptr) == 1;
}

// Lays the pieces end to end along the axis: with p = 40, a first cap of 10 and t = 30 they start
// at 40, 50 and 80. A vertical bar keeps each piece's own x and width.
void tw_scrollbar::place_pieces(tw_template& look) {
    const scrollbar_metrics m = metrics();
    const int p = scrollbar_thumb_position(m);
    const int t = scrollbar_thumb_length(m);
    triwindow* first = look.children().get(0);
    triwindow* middle = look.children().get(1);
    triwindow* last = look.children().get(2);
    if (m_horizontal) {
        move_if_changed(first, {p, 0, m_cap_first, m_rect.h});
        move_if_changed(middle, {p + m_cap_first, 0, t, m_rect.h});
        move_if_changed(last, {p + m_cap_first + t, 0, m_cap_last, m_rect.h});
    } else {
        if (first)
            move_if_changed(first, {first->rect().x, p, first->rect().w, first->rect().h});
        if (middle)
            move_if_changed(middle, {middle->rect().x, p + m_cap_first, middle->rect().w, t});
        if (last)
            move_if_changed(last, {last->rect().x, p + m_cap_first + t, last->rect().w, last->rect().h});
    }
}

void tw_scrollbar::draw(bitmap* target, tw_rect clip, int ox, int oy) {
    if (!m_visible)
        return;
    // Only the look about to be drawn is placed; the other one catches up when it is next used.
    tw_template& look = m_dragging ? m_look_dragged : m_look_normal;
    place_pieces(look);
    look.draw(target, clip, ox, oy);
}

tw_result tw_scrollbar::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_CHANGEVAL:
        // The change may be negative: from 10, a step of -25 gives -15, which set_value raises to
        // 0. As with SETVAL, the owner hears of a real change through VALCHANGED.
        set_value(clamp_to_int(std::int64_t{m_value} + a));
        return 0;
    case NOTIFY_TYPE_SETVAL:
        set_value(a);
        return 0;
    case NOTIFY_TYPE_SETMAX:
        set_max(a);
        return 0;
    case NOTIFY_TYPE_SETTHUMBSIZE:
        set_thumb(a);
        return 0;
    case NOTIFY_TYPE_GETVAL:
        return m_value;
    default:
        return NOTIFY_NOT_HANDLED;
    }
}

std::unique_ptr<triwindow> build_scrollbar_element(const skin_record& r, const element_context& context) {
    namespace s = scrollbar_fields;
    const int f = r.*s::file, first = r.*s::first, middle = r.*s::middle, last = r.*s::last;
    const int pf = r.*s::palette.file, pp = r.*s::palette.part;
    // Derives a piece from a base part number: `look` selects the normal or dragged picture, and a
    // negative `mask` means no mask, passed on as file 0, part 0. The caps use the same mask in
    // both looks.
    auto piece = [&](int part, int look, int mask) {
        return scrollbar_piece{f, part + look, mask < 0 ? 0 : f, mask < 0 ? 0 : part + mask, pf, pp};
    };
    scrollbar_pieces normal{piece(first, 0, s::cap_mask), piece(middle, 0, -1), piece(last, 0, s::cap_mask)};
    scrollbar_pieces dragged{piece(first, s::dragged_look, s::cap_mask), piece(middle, s::dragged_look, -1),
                             piece(last, s::dragged_look, s::cap_mask)};
    // Any record type other than the horizontal one gives a vertical bar.
    auto bar = std::make_unique<tw_scrollbar>(r.w, r.h, r.*s::first_length, r.*s::last_length, normal, dragged,
                                              r.tpe == ELEMENT_HSCROLLBAR ? scrollbar_axis::horizontal
                                                                          : scrollbar_axis::vertical);
    attach_element(*bar, r, context.ca);
    return bar;
}
