// Hand-made learnsets for the move lists' tests: entries written as {move, code of cluster 1,
// code of cluster 2, ...} into a table of their own.
#pragma once

#include "dex/dex_table.h"
#include "dex_window/learnset_view.h"

#include <initializer_list>
#include <vector>

class learnset_fixture {
public:
    learnset_fixture(std::initializer_list<std::vector<int>> entries) { add(entries); }
    void add(std::initializer_list<std::vector<int>> entries) {
        for (const std::vector<int>& e : entries) {
            const int j = list_size(m_table, 1, dex_learnset_field);
            for (std::size_t k = 0; k < e.size(); ++k)
                set_list_value(m_table, 1, dex_learnset_field, j, static_cast<int>(k), e[k]);
        }
        if (!m_table.record(1))
            m_table.make_record(1);
    }
    learnset_view view() const { return learnset_view::of(m_table, 1); }

private:
    dex_table m_table;
};

// Eight clusters: 1 RB, 2 Y, 3 GS, 4 C, 5 RS, 6 E, 7 FR, 8 LG.
inline std::vector<int> same_everywhere(int move, int code) { return {move, code, code, code, code, code, code, code, code}; }
