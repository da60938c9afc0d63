// Bounds-checked reads of a learnset.
#include "dex_window/learnset_view.h"

// Finds the learnset list of a record and reads it by entry and value, answering 0 for whatever
// lies outside it.
learnset_view learnset_view::of(const dex_table& table, int record) {
    const dex_record* rec = table.record(record);
    if (!rec)
        return {};
    const auto found = rec->lists.find(learnset_field);
    return found == rec->lists.end() ? learnset_view{} : learnset_view{&found->second};
}

int learnset_view::values(int r) const {
    if (r < 0 || r >= size())
        return 0;
    return static_cast<int>((*m_entries)[static_cast<std::size_t>(r)].size());
}

// A bad r needs no test here: values(r) is then 0, which rules out every k.
int learnset_view::code(int r, int k) const {
    if (k < 0 || k >= values(r))
        return 0;
    return (*m_entries)[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
}
