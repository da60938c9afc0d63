// The ids of the Pokédex window's controls that more than one part names, the four lists with
// the stems of their companions, and the one comparison of ids. An id is four characters; the
// template may give a control a longer name, so ids compare on their first four only.
#pragma once

#include <cstring>
#include <string>

namespace dex_ids {

inline constexpr const char* pokemon_list = "LIST";
inline constexpr const char* level_moves = "LstM";
inline constexpr const char* egg_moves = "LstE";
inline constexpr const char* machine_moves = "LstT";
inline constexpr const char* status_bar = "SBAR";
inline constexpr const char* detail_panel = "DATA";
inline constexpr const char* right_edge = "RGHT";

}  // namespace dex_ids

// Whether `from` (null for a control without an id) names the control `id`.
inline bool is(const char* from, const char* id) { return from && std::strncmp(from, id, 4) == 0; }

// A list and the stem of its companions: stem "|" vertical and stem "-" horizontal scrollbar,
// stem "^" "v" "<" ">" arrows, stem "~" column menu, stem "X" reset key.
struct list_stem {
    const char* list;
    const char* stem;
};
inline constexpr list_stem list_stems[] = {{dex_ids::pokemon_list, "LST"},
                                           {dex_ids::level_moves, "LsM"},
                                           {dex_ids::egg_moves, "LsE"},
                                           {dex_ids::machine_moves, "LsT"}};

// The stem whose companion `from` is (its first three characters), else null.
inline const list_stem* stem_of_companion(const char* from) {
    for (const list_stem& s : list_stems)
        if (from && std::strncmp(from, s.stem, 3) == 0)
            return &s;
    return nullptr;
}

// The entry of the list `from` names, else null.
inline const list_stem* stem_of_list(const char* from) {
    for (const list_stem& s : list_stems)
        if (is(from, s.list))
            return &s;
    return nullptr;
}

// The companion `c` of a list: companion("LST", '|') is "LST|".
inline std::string companion(const char* stem, char c) { return std::string(stem, 3) + c; }
