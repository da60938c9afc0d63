// Search submenu items.
#include "dex_list/submenu_items.h"

#include "dex_list/cell_texts.h"
#include "dex_list/column_kinds.h"
#include "lang/lang_wrappers.h"

#include <limits>

namespace {

// Adds 1 and raises a counter below `first` to `first` (a counter at the top of the range
// stays there, which every submenu reads as its end).
int advance(int& counter, int first) {
    if (counter < first - 1)
        counter = first;
    else if (counter < std::numeric_limits<int>::max())
        ++counter;
    return counter;
}

// Marker items take the id of the item they stand before plus this offset.
constexpr int marker_offset = 0xFFFF;
constexpr int abilities_per_column = 20;

}  // namespace

std::string submenu_no_items(int& counter) {
    ++counter;
    return {};
}

std::string submenu_letters(int& counter) {
    const int n = advance(counter, 0);
    if (n > 25)
        return {};
    return std::string(1, static_cast<char>('A' + n)) + "\t.....";
}

std::string submenu_types(int& counter) {
    const int n = advance(counter, 1);
    if (n > 17)
        return {};
    std::string label = lang_get_type(n) + "   \t" + type_glyph(n);
    if (n == 17)
        label += ' ';
    return label;
}

std::string submenu_abilities(int& counter) {
    int n = advance(counter, 1);
    if (n > marker_offset) {
        // The call after a marker: back to the plain number of the item it announced.
        n -= marker_offset + 1;
        counter = n;
    } else if (n > 1 && (n - 1) % abilities_per_column == 0) {
        if (lang_get_ability(n, 0).empty())
            return {};
        counter = n + marker_offset;
        return std::string(submenu_marker_label, sizeof submenu_marker_label);
    }
    return lang_get_ability(n, 0);
}

std::string submenu_colours(int& counter) {
    const int n = advance(counter, 0);
    if (n > 9)
        return {};
    return lang_get_color(n);
}

std::string submenu_egg_groups(int& counter) {
    const int n = advance(counter, 1);
    if (n > 15)
        return {};
    return lang_get_text(text_ids::egg_group_name.id(n)) + "     \t" + egg_group_char(n);
}

std::string submenu_genders(int& counter) {
    const int n = advance(counter, 1);
    if (n > 4)
        return {};
    std::string label = lang_get_text(text_ids::gender_choice.nth(n - 1));
    if (n == 4)
        label += ' ';
    return label;
}
