// The flat list store of a Dex table and the record's index of its lists.
#include "dex/dex_list_store.h"

#include <algorithm>
#include <cstring>

std::int64_t dex_list_store::add_list() {
    if (m_lists.size() >= dex_max_lists)
        return -1;
    m_lists.push_back(dex_list_span{});
    return static_cast<std::int64_t>(m_lists.size() - 1);
}

bool dex_list_store::store_uniform(dex_list_span& list, std::uint32_t first, std::uint32_t count,
                                   const std::int32_t* values) {
    const std::uint32_t width = list.width;
    const std::uint32_t end = std::max(list.size, first + count);
    if (end > list.capacity) {
        const std::size_t room = dex_max_list_values - m_values.size();
        const bool at_end = list.capacity > 0 && list.first + std::size_t{list.capacity} * width == m_values.size();
        if (at_end) {
            // The last range of the value array grows where it is.
            if (std::size_t{end - list.capacity} * width > room)
                return false;
            m_values.resize_for_overwrite(list.first + std::size_t{end} * width);
        } else {
            // Elsewhere it moves to the end with room to double.
            std::size_t capacity = std::max<std::size_t>(end, std::size_t{list.size} * 2);
            if (capacity * width > room)
                capacity = end;
            if (capacity * width > room)
                return false;
            // Values past the list's size are written before they are ever read.
            const auto at = static_cast<std::uint32_t>(m_values.size());
            m_values.resize_for_overwrite(m_values.size() + capacity * width);
            std::copy_n(m_values.begin() + list.first, std::size_t{list.size} * width, m_values.begin() + at);
            list.first = at;
            list.capacity = static_cast<std::uint32_t>(capacity);
        }
        if (at_end)
            list.capacity = end;
    }
    std::memcpy(m_values.data() + list.first + std::size_t{first} * width, values,
                std::size_t{count} * width * sizeof(std::int32_t));
    list.size = end;
    return true;
}

bool dex_list_store::to_entry_ranges(dex_list_span& list, std::uint32_t size) {
    if (list.width == 0)
        return true;
    // Room for the entries asked for, and to double, so that appending after this is cheap.
    std::size_t capacity = std::max<std::size_t>(size, std::size_t{list.size} * 2);
    const std::size_t room = dex_max_list_entries - m_entries.size();
    if (capacity > room)
        capacity = std::max(size, list.size);
    if (capacity > room)
        return false;
    const auto at = static_cast<std::uint32_t>(m_entries.size());
    m_entries.resize(m_entries.size() + capacity, dex_entry_span{});
    for (std::uint32_t j = 0; j < list.size; ++j)
        m_entries[at + j] = dex_entry_span{list.first + j * list.width, list.width};
    list = dex_list_span{at, list.size, static_cast<std::uint32_t>(capacity), 0};
    return true;
}

bool dex_list_store::grow_list(dex_list_span& list, std::uint32_t size) {
    if (size <= list.size)
        return true;
    if (size > list.capacity) {
        const bool at_end = list.first + list.capacity == m_entries.size();
        if (at_end && list.capacity > 0) {
            // The last list of the array grows where it is.
            if (size - list.capacity > dex_max_list_entries - m_entries.size())
                return false;
            m_entries.resize(list.first + size, dex_entry_span{});
            list.capacity = size;
        } else {
            // Elsewhere it moves to the end with room to double, so that a list that keeps
            // growing between other lists moves only log n times.
            std::uint32_t capacity = std::max<std::uint32_t>(size, list.size * 2);
            const std::size_t room = dex_max_list_entries - m_entries.size();
            if (capacity > room)
                capacity = size;
            if (capacity > room)
                return false;
            const auto first = static_cast<std::uint32_t>(m_entries.size());
            m_entries.resize(m_entries.size() + capacity, dex_entry_span{});
            std::copy_n(m_entries.begin() + list.first, list.size, m_entries.begin() + first);
            list.first = first;
            list.capacity = capacity;
        }
    }
    // Entries between the old end and the new one are empty, also in reused room.
    std::fill(m_entries.begin() + list.first + list.size, m_entries.begin() + list.first + size, dex_entry_span{});
    list.size = size;
    return true;
}

bool dex_list_store::grow_entry(dex_entry_span& entry, std::uint32_t size) {
    if (size <= entry.size)
        return true;
    const std::size_t room = dex_max_list_values - m_values.size();
    if (entry.size > 0 && entry.first + entry.size == m_values.size()) {
        // The last entry of the array grows where it is.
        if (size - entry.size > room)
            return false;
        m_values.resize(entry.first + size, 0);
    } else {
        if (size > room)
            return false;
        const auto first = static_cast<std::uint32_t>(m_values.size());
        m_values.resize(m_values.size() + size, 0);
        std::copy_n(m_values.begin() + entry.first, entry.size, m_values.begin() + first);
        entry.first = first;
    }
    entry.size = size;
    return true;
}

bool dex_list_store::store(std::uint32_t id, std::uint32_t first, std::uint32_t count, std::uint32_t width,
                           const std::int32_t* values) {
    if (count == 0 || width == 0)
        return true;
    if (first > dex_max_list_entries || count > dex_max_list_entries - first)
        return false;
    dex_list_span& target = m_lists[id];
    // An empty list takes the width of its first entries.
    if (target.size == 0 && first == 0)
        target = dex_list_span{0, 0, 0, width};
    if (target.width == width && first <= target.size)
        return store_uniform(target, first, count, values);
    if (!to_entry_ranges(target, first + count))
        return false;
    const std::uint32_t end = first + count;
    const std::uint32_t old_size = target.size;
    if (!grow_list(target, end))
        return false;
    const dex_list_span& list = m_lists[id];
    // Entries the list had already: each keeps any values beyond `width`.
    std::uint32_t j = first;
    for (; j < std::min(old_size, end); ++j, values += width) {
        dex_entry_span& entry = m_entries[list.first + j];
        if (!grow_entry(entry, width))
            return false;
        std::memcpy(m_values.data() + entry.first, values, width * sizeof(std::int32_t));
    }
    // New entries (the usual case): their values go to the end of the value array in one piece.
    if (j < end) {
        const std::size_t cells = static_cast<std::size_t>(end - j) * width;
        if (cells > dex_max_list_values - m_values.size())
            return false;
        auto at = static_cast<std::uint32_t>(m_values.size());
        m_values.append(values, cells);
        for (; j < end; ++j, at += width)
            m_entries[list.first + j] = dex_entry_span{at, width};
    }
    return true;
}

bool dex_list_store::append(std::uint32_t id, const std::int32_t* values, const int* widths, std::uint32_t count) {
    std::size_t cells = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        cells += static_cast<std::size_t>(std::max(widths[i], 0));
    const std::uint32_t first = m_lists[id].size;
    if (count > dex_max_list_entries - first || cells > dex_max_list_values - m_values.size())
        return false;
    if (count == 0)
        return true;
    if (std::all_of(widths, widths + count, [&](int w) { return w == widths[0]; }) && widths[0] > 0)
        return store(id, first, count, static_cast<std::uint32_t>(widths[0]), values);
    if (!to_entry_ranges(m_lists[id], first + count) || !grow_list(m_lists[id], first + count))
        return false;
    const dex_list_span& list = m_lists[id];
    auto at = static_cast<std::uint32_t>(m_values.size());
    m_values.append(values, cells);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto width = static_cast<std::uint32_t>(std::max(widths[i], 0));
        m_entries[list.first + first + i] = dex_entry_span{width > 0 ? at : 0, width};
        at += width;
    }
    return true;
}

bool dex_list_store::store_value(std::uint32_t id, std::uint32_t j, std::uint32_t position, std::int32_t value) {
    if (j >= dex_max_list_entries || position >= dex_max_list_values)
        return false;
    dex_list_span& list = m_lists[id];
    if (list.width && j < list.size && position < list.width) {
        m_values[list.first + j * list.width + position] = value;
        return true;
    }
    if (!to_entry_ranges(list, j + 1) || !grow_list(list, j + 1))
        return false;
    dex_entry_span& entry = m_entries[list.first + j];
    if (!grow_entry(entry, position + 1))
        return false;
    m_values[entry.first + position] = value;
    return true;
}

void dex_list_store::compact() {
    // The lists whose entries are ranges of their own, in the order of their place in the
    // entry array. Moved down in that order, each lands at or before where it lies, on room
    // that only entries already moved or left behind took: no second array is needed.
    std::vector<std::uint32_t> ranged;
    std::size_t entries = 0;
    for (std::uint32_t id = 0; id < m_lists.size(); ++id)
        if (!m_lists[id].width) {
            ranged.push_back(id);
            entries += m_lists[id].size;
        }
    if (entries != m_entries.size()) {
        std::sort(ranged.begin(), ranged.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return m_lists[a].first < m_lists[b].first; });
        std::uint32_t at = 0;
        for (std::uint32_t id : ranged) {
            dex_list_span& list = m_lists[id];
            std::memmove(m_entries.data() + at, m_entries.data() + list.first, list.size * sizeof(dex_entry_span));
            list = dex_list_span{at, list.size, list.size, 0};
            at += list.size;
        }
        m_entries.resize(entries);
        m_entries.reserve_exactly(entries);
    }
    m_values.reserve_exactly(m_values.size());
}

void dex_list_store::clear() {
    m_values.clear();
    m_entries.clear();
    m_lists.clear();
}

std::int64_t dex_record_lists::find(std::int32_t field) const {
    auto at = std::lower_bound(m_refs.begin(), m_refs.end(), field, [](const ref& r, std::int32_t f) { return r.field < f; });
    return at != m_refs.end() && at->field == field ? static_cast<std::int64_t>(at->list) : -1;
}

namespace {

// Room made at once for a record's lists: a Pokémon has about 20 (learnset, flags, stat sets).
constexpr std::size_t usual_list_fields = 24;

}  // namespace

std::int64_t dex_record_lists::find_or_add(dex_list_store& store, std::int32_t field) {
    if (m_refs.empty())
        m_refs.reserve(usual_list_fields);
    // Parts come field by field, so a new field usually goes at the end.
    auto at = m_refs.empty() || m_refs.back().field < field
                  ? m_refs.end()
                  : std::lower_bound(m_refs.begin(), m_refs.end(), field,
                                     [](const ref& r, std::int32_t f) { return r.field < f; });
    if (at != m_refs.end() && at->field == field)
        return at->list;
    const std::int64_t id = store.add_list();
    if (id < 0)
        return -1;
    m_refs.insert(at, ref{field, static_cast<std::uint32_t>(id)});
    return id;
}
