// The state of the Pokédex window that its parts share: the Pokémon list's index and
// selection, the Pokémon on the detail page, the tab, the family of the evolution view and the
// one answer buffer for the lists' questions. The parts' own state lives in the parts.
#pragma once

#include "duvi/tw_messages.h"
#include "dex_list/index_list.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct dex_window_state {
    index_list pokemon_index;  // record numbers of the Pokémon table shown in "LIST"
    int full_count = 0;        // rows of the unfiltered index, taken once at construction
    int selected_row = -1;     // row of "LIST"; -1 = none
    int current_pokemon = -1;  // record chosen for the detail page; -1 = none
    int displayed_pokemon = -1;  // record the detail page was last filled for; -1 = none
    int current_tab = 0;       // the row of dex_tabs; -1 = detail panel closed
    bool detail_open = false;  // the window is in its wide shape, with the detail panel
    int search_column = 0;     // column kind 0..4 of the first column of "LIST"
    int stat_set = 0;          // the alternative stat set the stat page shows (list field 0x250)
    std::string search_text;   // the incremental search text
    std::vector<int> family;   // records of the evolution scheme shown, stage by stage
    // What the list's filter shows, for the list's hint ("the fathers that pass ..."); empty
    // for a filter that says only how many rows are left. Every new filter or reset clears it.
    std::string list_filter_hint;

    // The Pokémon the detail page shows, else the one selected in the list (-1 none).
    int chosen_record() const { return current_pokemon >= 0 ? current_pokemon : pokemon_index.item(selected_row); }

    // The lists read the answer text before they ask again, so one buffer serves every
    // question: at most 255 characters are kept.
    static constexpr std::size_t answer_limit = 255;
    tw_result answer(std::string_view text) {
        m_answer.assign(text.substr(0, answer_limit));
        return reinterpret_cast<tw_result>(m_answer.c_str());
    }

private:
    std::string m_answer;
};
