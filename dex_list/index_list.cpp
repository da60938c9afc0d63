// The index list: building, row access, finding, and the guarded sort and filter.
#include "dex_list/index_list.h"

#include "base/output_channel.h"
#include "dex/dex_table.h"
#include "dex_list/list_comparators.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

const char sort_failed[] = "--DEX: Chyba!! Pri razeni seznamu dosno k vyjimce! Seznam nebyl serazen!\n";
const char filter_failed[] = "--DEX: Chyba!! Pri hledani v seznamu dosno k vyjimce! Seznam nebyl prohledan!\n";

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool begins_with_ignoring_case(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (ascii_upper(text[i]) != ascii_upper(prefix[i]))
            return false;
    return true;
}

// A stable merge sort whose result is the insertion sort's for any strict weak ordering: short
// ranges are sorted by (binary) insertion, longer ones as two halves that are then merged, and a merge
// takes from the right half only when its item strictly precedes the left one, so equal items
// never pass each other. Halving depth first keeps the records that one part compares in the
// cache (a comparison reads two records of the table). Every index stays inside the arrays
// whatever the comparator answers.
template <typename Less>
void merge_sort_range(std::int32_t* items, std::int32_t* buffer, std::size_t n, Less& less) {
    constexpr std::size_t insertion_limit = 16;
    if (n <= insertion_limit) {
        // Each item's place in the sorted prefix by halving: after every item it does not
        // strictly precede (so after its equals), as the insertion sort would put it.
        for (std::size_t i = 1; i < n; ++i) {
            const std::int32_t moving = items[i];
            std::size_t low = 0, high = i;
            while (low < high) {
                const std::size_t mid = low + (high - low) / 2;
                if (less(moving, items[mid]))
                    high = mid;
                else
                    low = mid + 1;
            }
            std::copy_backward(items + low, items + i, items + i + 1);
            items[low] = moving;
        }
        return;
    }
    const std::size_t half = n / 2;
    merge_sort_range(items, buffer, half, less);
    merge_sort_range(items + half, buffer, n - half, less);
    // Halves already in order (a list sorted before) cost one comparison.
    if (!less(items[half], items[half - 1]))
        return;
    std::copy(items, items + half, buffer);
    std::size_t i = 0, j = half, k = 0;
    while (i < half && j < n)
        items[k++] = less(items[j], buffer[i]) ? items[j++] : buffer[i++];
    std::copy(buffer + i, buffer + half, items + k);
}

template <typename Less>
void stable_merge_sort(std::vector<std::int32_t>& items, Less less) {
    std::vector<std::int32_t> buffer(items.size() / 2 + 1);
    merge_sort_range(items.data(), buffer.data(), items.size(), less);
}

// A row and its sort key; the key's parts compare in turn.
template <std::size_t parts>
struct keyed_row {
    std::array<std::int64_t, parts> key;
    std::int32_t item;
};

// Sorts the items by the keys (`parts` a row, in row order) with std::stable_sort: for keys
// that order the rows as the comparators do, the same result as the comparing sort.
template <std::size_t parts>
void sort_rows_by_keys(std::vector<std::int32_t>& items, const std::vector<std::int64_t>& keys) {
    std::vector<keyed_row<parts>> rows(items.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::copy_n(keys.begin() + static_cast<std::ptrdiff_t>(i * parts), parts, rows[i].key.begin());
        rows[i].item = items[i];
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const keyed_row<parts>& a, const keyed_row<parts>& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        items[i] = rows[i].item;
}

// One key a row whose values span less than 2^32 (every field of the Dex): a least-significant-
// digit radix sort of the keys' offsets from the smallest, a byte a pass and only as many
// passes as the span needs. Each pass is stable, so equal keys keep their order, as the
// comparing sort keeps them; and it takes no branch on the data, which a comparison sort of
// shuffled keys takes at every step. False (nothing done) for keys that span more.
bool sort_by_narrow_keys(std::vector<std::int32_t>& items, const std::vector<std::int64_t>& keys) {
    const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
    const auto lowest = static_cast<std::uint64_t>(*low);
    const std::uint64_t span = static_cast<std::uint64_t>(*high) - lowest;
    if (span > UINT32_MAX)
        return false;
    const std::size_t n = items.size();
    std::vector<std::uint32_t> offsets(n), offsets_out(n);
    std::vector<std::int32_t> items_out(n);
    for (std::size_t i = 0; i < n; ++i)
        offsets[i] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(keys[i]) - lowest);
    for (unsigned shift = 0; shift < 32 && (span >> shift) != 0; shift += 8) {
        std::array<std::size_t, 257> place{};
        for (std::uint32_t offset : offsets)
            ++place[((offset >> shift) & 0xFF) + 1];
        for (std::size_t d = 1; d < place.size(); ++d)
            place[d] += place[d - 1];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t to = place[(offsets[i] >> shift) & 0xFF]++;
            offsets_out[to] = offsets[i];
            items_out[to] = items[i];
        }
        offsets.swap(offsets_out);
        items.swap(items_out);
    }
    return true;
}

// The key parts of one sort that the rows are copied with; more parts (several comparators
// with pairs) sort by comparing records.
constexpr std::size_t max_sort_key_parts = 4;

// Sorts by keys when every comparator has a key rule; false (nothing done) otherwise.
bool sort_by_keys(const dex_table& table, std::vector<std::int32_t>& items,
                  const std::vector<list_comparator>& comparators) {
    std::size_t parts = 0;
    for (const list_comparator& c : comparators) {
        if (!c.fn)
            continue;
        const list_key_rule* rule = key_rule_of(c.fn);
        if (!rule)
            return false;
        parts += static_cast<std::size_t>(rule->parts);
    }
    if (parts == 0)
        return true;  // every row equal: nothing moves
    if (parts > max_sort_key_parts)
        return false;
    if (items.size() > UINT32_MAX)
        return false;
    std::vector<std::int64_t> keys(items.size() * parts);
    std::size_t offset = 0;
    for (const list_comparator& c : comparators) {
        if (!c.fn)
            continue;
        const list_key_rule* rule = key_rule_of(c.fn);
        rule->fn(table, items, c.key, c.descending(), c.extra, keys.data() + offset, parts);
        offset += static_cast<std::size_t>(rule->parts);
    }
    if (parts == 1 && sort_by_narrow_keys(items, keys))
        return true;
    switch (parts) {
    case 1:
        sort_rows_by_keys<1>(items, keys);
        break;
    case 2:
        sort_rows_by_keys<2>(items, keys);
        break;
    case 3:
        sort_rows_by_keys<3>(items, keys);
        break;
    default:
        sort_rows_by_keys<4>(items, keys);
        break;
    }
    static_assert(max_sort_key_parts == 4, "one case for each number of parts");
    return true;
}

}  // namespace

const std::string& record_string(const dex_table& table, int record, int field) {
    static const std::string empty;
    const dex_record* r = table.record(record);
    if (!r)
        return empty;
    auto found = r->strings.find(field);
    return found == r->strings.end() ? empty : found->second;
}

void index_list::build_index(const dex_table& table, int min_level) {
    m_table = &table;
    m_items.clear();
    const int records = record_count(table);
    for (int i = 0; i < records; ++i)
        if (completeness(table, i) >= min_level)
            m_items.push_back(i);
}

void index_list::assign(const dex_table& table, std::vector<std::int32_t> items) {
    m_table = &table;
    m_items = std::move(items);
}

int index_list::item(int r) const {
    if (r < 0 || r >= count())
        return -1;
    return m_items[static_cast<std::size_t>(r)];
}

int index_list::index_of(int record) const {
    auto found = std::find(m_items.begin(), m_items.end(), record);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

std::int32_t index_list::row_int(int r, int field) const {
    const int record = item(r);
    return (record < 0 || !m_table) ? 0 : get_int(*m_table, record, field);
}

std::string index_list::row_text(int r, int field) const {
    const int record = item(r);
    return (record < 0 || !m_table) ? std::string() : get_string(*m_table, record, field);
}

int index_list::row_list_size(int r, int field) const {
    const int record = item(r);
    return (record < 0 || !m_table) ? 0 : list_size(*m_table, record, field);
}

int index_list::row_entry_size(int r, int field, int entry) const {
    const int record = item(r);
    return (record < 0 || !m_table) ? 0 : entry_size(*m_table, record, field, entry);
}

std::int32_t index_list::row_list_value(int r, int field, int entry, int position) const {
    const int record = item(r);
    return (record < 0 || !m_table) ? 0 : get_list_value(*m_table, record, field, entry, position);
}

template <typename Test>
int index_list::find_from(int start, Test test) const {
    if (start < 0)
        start = 0;
    for (int r = start; r < count(); ++r)
        if (test(r))
            return r;
    for (int r = 0; r < start && r < count(); ++r)
        if (test(r))
            return r;
    return -1;
}

int index_list::find_value(std::int32_t v, int field, int start) const {
    return find_from(start, [&](int r) { return row_int(r, field) == v; });
}

int index_list::find_text(const std::string& text, int field, int start) const {
    if (!m_table)
        return -1;
    return find_from(start,
                     [&](int r) { return begins_with_ignoring_case(record_string(*m_table, item(r), field), text); });
}

void index_list::reverse() { std::reverse(m_items.begin(), m_items.end()); }

std::int32_t compare_records(const dex_table& table, int a, int b, const std::vector<list_comparator>& comparators) {
    for (const list_comparator& c : comparators) {
        if (!c.fn)
            continue;
        const std::int32_t answer = c.fn(table, a, b, c.key, c.descending(), c.extra);
        if (answer != 0)
            return answer;
    }
    return 0;
}

void index_list::sort(const std::vector<list_comparator>& comparators) {
    if (!m_table || m_items.size() < 2)
        return;
    // The key sort changes the list only when it is done.
    try {
        if (sort_by_keys(*m_table, m_items, comparators))
            return;
    } catch (...) {
        output->print_info("%s", sort_failed);
        return;
    }
    const std::vector<std::int32_t> before = m_items;
    try {
        // The comparators are strict weak orderings, so any stable sort gives exactly the
        // order of an insertion sort (an item moves left only past neighbours it strictly
        // precedes: equal records keep their order and an earlier sort survives as the
        // tie-break), in n log n comparisons and moves instead of n squared moves. Keys built
        // once (above) are far cheaper to compare than records; comparators without a key
        // rule compare the records themselves.
        stable_merge_sort(m_items, [&](std::int32_t item, std::int32_t neighbour) {
            return compare_records(*m_table, item, neighbour, comparators) < 0;
        });
    } catch (...) {
        output->print_info("%s", sort_failed);
        m_items = before;
    }
}

void index_list::filter(const std::vector<list_predicate>& predicates) {
    if (!m_table)
        return;
    try {
        std::vector<std::int32_t> kept;
        kept.reserve(m_items.size());
        for (std::int32_t record : m_items) {
            bool keep = true;
            for (const list_predicate& p : predicates)
                if (p.fn && !p.fn(*m_table, record, p.key, p.arg, p.extra)) {
                    keep = false;
                    break;
                }
            if (keep)
                kept.push_back(record);
        }
        m_items = std::move(kept);
    } catch (...) {
        output->print_info("%s", filter_failed);
    }
}
