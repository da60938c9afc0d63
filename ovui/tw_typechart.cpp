// Building the type chart's cells and strips from the effect tables.
#include "ovui/tw_typechart.h"

#include "ovui/tw_ovback.h"

#include <cstdint>
#include <limits>

namespace {

// The pictures of the chart (UI file 2, palette 2:34, all shaped by mask 2:33) and the ability
// marker (UI file 1 through built-in ramp 14).
enum effect_picture : int {
    PICTURE_NONE = 35,
    PICTURE_QUARTER = 36,
    PICTURE_HALF = 37,
    PICTURE_DOUBLE = 38,
    PICTURE_QUADRUPLE = 39,
    PICTURE_EIGHTH = 46,
};
constexpr int effect_file = 2;
constexpr int effect_palette = 34;
constexpr int effect_mask = 33;
constexpr int marker_file = 1;
constexpr int marker_part = 125;
constexpr int marker_ramp = 14;
constexpr int marker_mask_one_ability = 126;
constexpr int marker_mask_two_abilities = 124;

// The combined effect of two cells on a type combination, from no effect to quadruple.
enum combined_kind : int {
    COMBINED_NONE = 0,
    COMBINED_QUARTER = 1,
    COMBINED_HALF = 2,
    COMBINED_NORMAL = 3,
    COMBINED_DOUBLE = 4,
    COMBINED_QUADRUPLE = 5,
};

// The pictures of the combined kinds, and of the kinds halved by an ability; 0 = none.
constexpr int combined_picture[6] = {PICTURE_NONE,   PICTURE_QUARTER, PICTURE_HALF,
                                     0,              PICTURE_DOUBLE,  PICTURE_QUADRUPLE};
// Indexed by the kind before the ability is applied. A quadruple effect halved shows the double
// picture, while a double effect halved is normal and so has no picture.
constexpr int halved_picture[6] = {PICTURE_NONE, PICTURE_EIGHTH, PICTURE_QUARTER, PICTURE_HALF, 0, PICTURE_DOUBLE};

// The result indexes combined_picture and halved_picture. Two doubles give 1 + 1 + 3 = 5,
// quadruple; half with double gives -1 + 1 + 3 = 3, normal. No effect overrides the other cell and
// fits no power of two, so it is answered first.
int combine(int c1, int c2) {
    if (c1 == TYPE_EFFECT_NONE || c2 == TYPE_EFFECT_NONE)
        return COMBINED_NONE;
    // Half, normal and double are the powers -1, 0 and 1 of two; the kinds count from a
    // quarter (-2) upwards.
    return (c1 - TYPE_EFFECT_NORMAL) + (c2 - TYPE_EFFECT_NORMAL) + COMBINED_NORMAL;
}

void add_picture(tw_container* bar, int part, int x, int y) {
    if (part == 0)
        return;
    bar->add<tw_ovback>(tw_typechart::cell, tw_typechart::cell, effect_file, part, effect_file, effect_palette,
                        effect_file, effect_mask)
        .move({x, y, tw_typechart::cell, tw_typechart::cell});
}

// The whole bar is invalidated, not just the cells drawn next, because a picture that is not added
// again must vanish from the screen too.
void empty(tw_container* bar) {
    bar->invalidate({0, 0, bar->rect().w, bar->rect().h});
    bar->children().destroy_all();
}

// The second ability travels as the pointer argument; a value beyond int counts as no
// ability rather than being cut down to one that happens to exist.
int ability_from_pointer(void* ptr) {
    // The pointer is a number in disguise and is never dereferenced. The -1 for an oversized value
    // has no modifier row, so ability_changes_types answers false for it.
    const auto value = reinterpret_cast<std::intptr_t>(ptr);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(value);
}

tw_container* add_bar(tw_typechart& chart, tw_rect place) {
    auto& bar = chart.add<tw_container>();
    bar.move(place);
    return &bar;
}

}  // namespace

// The three bars must exist before set_mode runs, since it empties the grid and, through
// set_types, both strips.
tw_typechart::tw_typechart() {
    fill_chart(0, m_chart);
    m_grid = add_bar(*this, {0, 0, grid_size, grid_size});
    m_combo_bar = add_bar(*this, {0, combo_y, grid_size, cell});
    m_ability_bar = add_bar(*this, {0, ability_y, grid_size, cell});
    set_mode(0);
}

// Type numbers arrive unchecked through set_types, so the bounds are tested here. A missing second
// type is 0, whose column stays normal, so combined then gives the first type's effect alone.
int tw_typechart::effect(int attacking, int defending) const {
    if (attacking < 0 || attacking >= type_chart_size || defending < 0 || defending >= type_chart_size)
        return TYPE_EFFECT_NORMAL;
    return m_chart[attacking][defending];
}

int tw_typechart::combined(int attacking) const {
    return combine(effect(attacking, m_type1), effect(attacking, m_type2));
}

// Ability 0 has a row of blanks, so with the answer 0 set_types draws no marker and leaves the
// ability strip empty.
int tw_typechart::ability_in_force() const {
    if (m_mode != 0)
        return 0;
    int in_force = 0;
    if (ability_changes_types(m_ability1))
        in_force = m_ability1;
    if (ability_changes_types(m_ability2))
        in_force = m_ability2;
    return in_force;
}

// The mode and the chart are replaced before set_types is called, because the strips read both
// through ability_in_force and combined. The stored types and abilities survive a change of mode.
void tw_typechart::set_mode(int m) {
    m_mode = m;
    empty(m_grid);
    fill_chart(m, m_chart);
    for (int a = 1; a <= type_count; ++a) {
        for (int d = 1; d <= type_count; ++d) {
            int part = 0;
            switch (m_chart[a][d]) {
            case TYPE_EFFECT_NONE: part = PICTURE_NONE; break;
            case TYPE_EFFECT_HALF: part = PICTURE_HALF; break;
            case TYPE_EFFECT_DOUBLE: part = PICTURE_DOUBLE; break;
            default: break;
            }
            // Attackers run along x and defenders along y: attacker 2 against defender 5 is double
            // in mode 0, so that picture goes to x = 16, y = 64.
            add_picture(m_grid, part, cell * (a - 1), cell * (d - 1));
        }
    }
    set_types(m_type1, m_type2, m_ability1, m_ability2);
}

// Rebuilds both strips from the stored chart; the grid does not depend on the types and is left
// alone.
void tw_typechart::set_types(int t1, int t2, int a1, int a2) {
    m_type1 = t1;
    m_type2 = t2;
    m_ability1 = a1;
    m_ability2 = a2;
    empty(m_combo_bar);
    empty(m_ability_bar);

    const int in_force = ability_in_force();
    for (int a = 1; a <= type_count; ++a) {
        const int x = cell * (a - 1);
        const int kind = combined(a);
        add_picture(m_combo_bar, combined_picture[kind], x, 0);

        const char modifier = ability_modifier(in_force, a);
        if (modifier == ' ')
            continue;
        m_combo_bar
            ->add<tw_ovback>(cell, cell, marker_file, marker_part, 0, marker_ramp, marker_file,
                             a2 == 0 ? marker_mask_one_ability : marker_mask_two_abilities)
            .move({x, 0, cell, cell});
        // 'X' shows no effect whatever the combination was, while '-' starts from the combined
        // kind. With ability 47 and types 5 and 6, attacker 2 is quadruple in the upper strip and
        // double in the lower one.
        if (modifier == 'X')
            add_picture(m_ability_bar, PICTURE_NONE, x, 0);
        else if (modifier == '-')
            add_picture(m_ability_bar, halved_picture[kind], x, 0);
    }
}

// The column and row count from 1, like the type numbers: x = 40, y = 20 reports 3 and 2. The
// owner's answer is not used.
bool tw_typechart::on_mousemove(int, int, int x, int y) {
    if (y >= grid_size)
        return false;
    control2array(NOTIFY_TYPE_VALCHANGED, 0, x / cell + 1, y / cell + 1, nullptr);
    return false;
}

tw_result tw_typechart::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_CHANGEVAL:
        set_mode(a);
        return 0;
    case NOTIFY_TYPE_SETVAL:
        set_types(x, y, a, ability_from_pointer(ptr));
        return 0;
    case NOTIFY_TYPE_GETVAL:
        return m_mode;
    case NOTIFY_TYPE_GETX:
        return m_rect.x;
    case NOTIFY_TYPE_GETY:
        return m_rect.y;
    case NOTIFY_TYPE_GETW:
        return m_rect.w;
    case NOTIFY_TYPE_GETH:
        return m_rect.h;
    case NOTIFY_TYPE_SIZE:
        move({m_rect.x, m_rect.y, x, y});
        return 0;
    default:
        return NOTIFY_NOT_HANDLED;
    }
}
