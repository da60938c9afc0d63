// Reading the type chart's strips and grid back: the pictures a container holds at a place,
// named by their part ("35" no effect ... "46" eighth) or, for the ability marker, "m" and
// its mask part ("m126" one ability, "m124" two).
#pragma once

#include "duvi/tw_container.h"
#include "ovui/tw_ovback.h"

#include <string>
#include <vector>

inline std::vector<std::string> pictures_at(const tw_container* bar, int x, int y = 0) {
    std::vector<std::string> names;
    for (int i = 0; i < bar->children().size(); ++i) {
        const auto* picture = dynamic_cast<const tw_ovback*>(bar->children().get(i));
        if (!picture || picture->rect().x != x || picture->rect().y != y)
            continue;
        names.push_back(picture->file() == 1 ? "m" + std::to_string(picture->mask_part())
                                             : std::to_string(picture->part()));
    }
    return names;
}

// What the combination (or ability) strip holds for attacking type a.
inline std::vector<std::string> strip_for(const tw_container* bar, int attacking) {
    return pictures_at(bar, 16 * (attacking - 1));
}

// The grid cell of attacking type a (column) against defending type d (row).
inline std::vector<std::string> cell_of(const tw_container* grid, int attacking, int defending) {
    return pictures_at(grid, 16 * (attacking - 1), 16 * (defending - 1));
}

inline int picture_count(const tw_container* bar) {
    int n = 0;
    for (int i = 0; i < bar->children().size(); ++i)
        n += bar->children().get(i) != nullptr;
    return n;
}
