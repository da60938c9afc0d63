// The move lists' column sorts and the version filter.
#include "dex_window/move_sort.h"

#include "base/output_channel.h"
#include "dex/dex_move_fields.h"
#include "dex/dex_table.h"
#include "dex_window/move_cell_text.h"
#include "dex_window/move_columns.h"
#include "dex_window/version_table.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Turns a column id into a comparison of two learnset rows and sorts the list with it, or drops
// the rows that a version does not teach. sort_move_list is the way in for sorting: it takes an
// order from move_column_order, adds a tie-break and hands both to sort_move_rows. The orders
// share one sign convention, where a result below 0 puts the second row in front, so an ascending
// order is key(b) minus key(a). Rows are entry numbers into the learnset, so rows and view must
// belong to the same Pokémon.
constexpr const char* sort_failed =
    "--DEX: Chyba!! Pri razeni seznamu utoku doslo k vyjimce! Seznam utoku nebyl serazen!\n";

// Position 0 holds the move number, so the search starts at 1. Codes 0, 0, 26 give 26, and a row
// without codes gives 0.
int first_code(const learnset_view& learnset, int r) {
    for (int k = 1; k < learnset.values(r); ++k)
        if (const int code = learnset.code(r, k); code != 0)
            return code;
    return 0;
}

// Move names are looked up once per entry rather than once per comparison.
move_row_order name_order(const learnset_view& learnset, bool descending) {
    // Shared, because copying a std::function copies its captures: copies of the order then use
    // one vector of names.
    auto names = std::make_shared<std::vector<std::string>>();
    names->reserve(static_cast<std::size_t>(learnset.size()));
    for (int r = 0; r < learnset.size(); ++r)
        names->push_back(move_name(learnset.code(r, 0)));
    const int sign = descending ? -1 : 1;
    return [names, sign](int a, int b) -> std::int64_t {
        const auto at = [&](int r) -> const std::string& {
            // Static, so that the reference returned for a row out of range outlives the call.
            static const std::string none;
            return r >= 0 && r < static_cast<int>(names->size()) ? (*names)[static_cast<std::size_t>(r)] : none;
        };
        return sign * at(b).compare(at(a));
    };
}

// The sort key of a move data column. A move that never misses (accuracy 0) is surer than one
// of accuracy 100, so it sorts above it; moves outside the move table read as 0.
std::int64_t move_data_key(int move, int column) {
    if (move <= 0 || move >= record_count(move_table))
        return 0;
    switch (column) {
    case move_column_type:
        return get_int(move_table, move, dex_move_type_field);
    case move_column_power:
        return get_int(move_table, move, dex_move_power_field);
    case move_column_accuracy: {
        const int accuracy = get_int(move_table, move, dex_move_accuracy_field);
        return accuracy == 0 ? 101 : accuracy;
    }
    case move_column_pp:
        return get_int(move_table, move, dex_move_pp_field);
    // Stands for the damage class only because move_column_order admits nothing but move data
    // columns.
    default:
        return get_int(move_table, move, dex_move_class_field);
    }
}

// Keys are looked up once per entry rather than once per comparison.
move_row_order move_data_order(const learnset_view& learnset, int column, bool descending) {
    auto keys = std::make_shared<std::vector<std::int64_t>>();
    keys->reserve(static_cast<std::size_t>(learnset.size()));
    for (int r = 0; r < learnset.size(); ++r)
        keys->push_back(move_data_key(learnset.code(r, 0), column));
    const std::int64_t sign = descending ? -1 : 1;
    return [keys, sign](int a, int b) -> std::int64_t {
        const auto at = [&](int r) -> std::int64_t {
            return r >= 0 && r < static_cast<int>(keys->size()) ? (*keys)[static_cast<std::size_t>(r)] : 0;
        };
        return sign * (at(b) - at(a));
    };
}

}  // namespace

bool sort_move_rows(std::vector<int>& rows, const move_row_order& order) {
    try {
        std::vector<int> sorted = rows;
        // Lists of no or one row skip the loop. The inner loop ends at j = 0, before the unsigned
        // j - 1 could wrap.
        for (std::size_t i = 1; i < sorted.size(); ++i)
            for (std::size_t j = i; j >= 1; --j) {
                // Stopping at 0 as well keeps equal rows in their earlier order.
                if (order(sorted[j - 1], sorted[j]) >= 0)
                    break;
                std::swap(sorted[j - 1], sorted[j]);
            }
        // The rows are replaced only here, after the last comparison, so an order that throws
        // leaves them untouched.
        rows = std::move(sorted);
        return true;
    } catch (...) {
        output->print_info("%s", sort_failed);
        return false;
    }
}

// With ascending entry numbers, 7 before 3 gives 3 - 7 = -4 and they swap; descending gives 4 and
// they stay.
move_row_order move_column_order(const learnset_view& learnset, int column, bool descending) {
    const std::int64_t sign = descending ? -1 : 1;
    switch (column) {
    case move_column_entry:
        return [sign](int a, int b) { return sign * (std::int64_t{b} - a); };
    case move_column_move:
        return [learnset, sign](int a, int b) {
            return sign * (std::int64_t{learnset.code(b, 0)} - learnset.code(a, 0));
        };
    // Unlike in the version columns, a row without any code counts as 0 here and comes first when
    // ascending.
    case move_column_machine:
        return [learnset, sign](int a, int b) {
            return sign * (std::int64_t{first_code(learnset, b)} - first_code(learnset, a));
        };
    case move_column_name:
        return name_order(learnset, descending);
    default:
        break;
    }
    if (is_move_data_column(column))
        return move_data_order(learnset, column, descending);
    if (!is_version_column(column))
        return nullptr;
    const int cluster = version_at(column).cluster;
    return [learnset, cluster, sign](int a, int b) -> std::int64_t {
        const std::int64_t va = learnset.code(a, cluster);
        const std::int64_t vb = learnset.code(b, cluster);
        // Left without the sign, so the direction cannot move untaught rows up: codes 0 and 5 give
        // -5 and swap, 5 and 0 give 5 and stay, and two zeros tie.
        if (va == 0 || vb == 0)
            return va - vb;
        return sign * (vb - va);
    };
}

bool sort_move_list(std::vector<int>& rows, const learnset_view& learnset, int column, bool descending) {
    if (column == move_column_row) {
        // Works on the order the rows have now, so a second descending call would turn them back.
        if (descending)
            std::reverse(rows.begin(), rows.end());
        return true;
    }
    const move_row_order order = move_column_order(learnset, column, descending);
    // Has to come before the order is wrapped below: calling an empty std::function throws, which
    // would be logged as a failed sort.
    if (!order)
        return true;
    // Rows that the column ranks alike are ordered by their move, so that the rows of one move
    // (Mega Punch by Emerald's tutor, FireRed's tutor and TM01) stand together wherever the
    // column does not set them apart.
    return sort_move_rows(rows, [learnset, order](int a, int b) -> std::int64_t {
        if (const std::int64_t d = order(a, b); d != 0)
            return d;
        return std::int64_t{learnset.code(b, 0)} - learnset.code(a, 0);
    });
}

std::vector<int> filter_by_version(const std::vector<int>& rows, const learnset_view& learnset, int version) {
    const int cluster = version_at(version).cluster;
    std::vector<int> kept;
    // Cluster 0 is refused because code 0 of a row is its move number, which would pass as taught;
    // such a version keeps no rows.
    for (int r : rows)
        if (cluster != 0 && learnset.code(r, cluster) != 0)
            kept.push_back(r);
    return kept;
}
