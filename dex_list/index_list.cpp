// The index list: building, row access, finding, and the guarded sort and filter.
#include "dex_list/index_list.h"

#include "base/output_channel.h"
#include "dex/dex_table.h"

#include <algorithm>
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
    const std::vector<std::int32_t> before = m_items;
    try {
        // The comparators are strict weak orderings, so this gives exactly the order of an
        // insertion sort (an item moves left only past neighbours it strictly precedes:
        // equal records keep their order and an earlier sort survives as the tie-break), in
        // n log n comparisons and moves instead of n squared moves.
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
