// The comparators and predicates of the index list.
#include "dex_list/list_comparators.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "lang/lang_wrappers.h"

#include <algorithm>

namespace {

// The sign of a - b, without the overflow a plain subtraction of two int32 values can have.
std::int32_t sign_of_difference(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::int32_t directed(std::int32_t answer, bool descending) { return descending ? -answer : answer; }

std::int32_t compare_texts(const std::string& a, const std::string& b) {
    const int answer = a.compare(b);  // bytes as unsigned, a prefix before the longer text
    return answer < 0 ? -1 : (answer > 0 ? 1 : 0);
}

struct pair_values {
    std::int32_t low;
    std::int32_t high;
};

pair_values read_pair(const dex_table& table, int record, int key) {
    const std::int32_t first = get_int(table, record, key);
    std::int32_t second = get_int(table, record, key + 1);
    if (second == 0)
        second = first;
    return {std::min(first, second), std::max(first, second)};
}

// Two unordered pairs as the pair rules order them: ascending by the smaller values, then the
// larger; descending by the larger values first, then the smaller.
std::int32_t compare_pairs(pair_values a, pair_values b, bool descending) {
    if (!descending) {
        if (std::int32_t d = sign_of_difference(a.low, b.low))
            return d;
        return sign_of_difference(a.high, b.high);
    }
    if (std::int32_t d = sign_of_difference(a.high, b.high))
        return -d;
    return -sign_of_difference(a.low, b.low);
}

// Evolution methods by rank; the parameter decides within a rank (W counts as level 20 and X
// as level 7, the levels at which those branches happen).
constexpr int no_method = '-';

int method_rank(std::int32_t method) {
    switch (method) {
    case 'L':
    case 'W':
    case 'X':
        return 10;
    case 'C':
        return 20;
    case 'H':
        return 30;
    case 'S':
        return 40;
    case 'T':
        return 50;
    default:
        return 0;
    }
}

std::int32_t method_parameter(std::int32_t method, std::int32_t parameter) {
    if (method == 'W')
        return 20;
    if (method == 'X')
        return 7;
    return parameter;
}

}  // namespace

std::int32_t compare_by_field(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t) {
    if (key < dex_first_string_field)
        return directed(sign_of_difference(get_int(table, a, key), get_int(table, b, key)), descending);
    return directed(compare_texts(record_string(table, a, key), record_string(table, b, key)), descending);
}

std::int32_t compare_by_number(const dex_table&, int a, int b, int, bool descending, std::intptr_t) {
    return directed(sign_of_difference(a, b), descending);
}

std::int32_t compare_pair(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t) {
    return compare_pairs(read_pair(table, a, key), read_pair(table, b, key), descending);
}

ability_name_order::ability_name_order(const dex_table& table, const index_list& list, int key, int variant) {
    std::map<std::int32_t, std::string> names;  // by ability number
    for (std::int32_t record : list.items()) {
        if (record < 0 || !table.record(record))
            continue;
        const auto i = static_cast<std::size_t>(record);
        if (i >= m_records.size())
            m_records.resize(i + 1);
        record_names& r = m_records[i];
        r.first = get_int(table, record, key);
        r.second = get_int(table, record, key + 1);
        if (r.second == 0)
            r.second = r.first;
        r.listed = true;
        for (std::int32_t ability : {r.first, r.second})
            if (names.find(ability) == names.end())
                names.emplace(ability, lang_get_ability(ability, variant));
    }
    // Places in name order; equal names share a place.
    std::vector<std::pair<std::string, std::int32_t>> sorted;
    sorted.reserve(names.size());
    for (auto& [ability, name] : names)
        sorted.emplace_back(std::move(name), ability);
    std::sort(sorted.begin(), sorted.end());
    std::map<std::int32_t, std::int32_t> place;
    std::int32_t p = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && sorted[i].first != sorted[i - 1].first)
            ++p;
        place[sorted[i].second] = p;
    }
    for (record_names& r : m_records)
        if (r.listed) {
            const std::int32_t a = place[r.first], b = place[r.second];
            r.low = std::min(a, b);
            r.high = std::max(a, b);
        }
}

const ability_name_order::record_names* ability_name_order::of(int record) const {
    if (record < 0 || static_cast<std::size_t>(record) >= m_records.size())
        return nullptr;
    const record_names& r = m_records[static_cast<std::size_t>(record)];
    return r.listed ? &r : nullptr;
}

std::int32_t compare_ability_names(const dex_table&, int a, int b, int, bool descending, std::intptr_t extra) {
    const auto* order = reinterpret_cast<const ability_name_order*>(extra);
    const ability_name_order::record_names* na = order ? order->of(a) : nullptr;
    const ability_name_order::record_names* nb = order ? order->of(b) : nullptr;
    // A row without a record has no names to rank: such rows come last in both directions
    // (rather than "equal" to everything, which would make the order depend on where they stood).
    if (!na || !nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (na->first == nb->first && na->second == nb->second)
        return 0;
    return compare_pairs({na->low, na->high}, {nb->low, nb->high}, descending);
}

bool is_ranked_evolution_method(std::int32_t method) { return method_rank(method) != 0; }

evolution_method_order::evolution_method_order(const dex_table& table, const index_list& list, int key) {
    int unranked_above = 0;
    std::vector<bool> seen;
    for (std::int32_t record : list.items()) {
        if (record < 0)
            continue;
        const auto i = static_cast<std::size_t>(record);
        if (i >= m_part.size()) {
            m_part.resize(i + 1, 0);
            seen.resize(i + 1, false);
        }
        if (!seen[i]) {
            seen[i] = true;
            m_part[i] = unranked_above;
        }
        const std::int32_t method = get_int(table, record, key);
        if (method != no_method && !is_ranked_evolution_method(method))
            ++unranked_above;
    }
}

int evolution_method_order::part(int record) const {
    if (record < 0 || static_cast<std::size_t>(record) >= m_part.size())
        return 0;
    return m_part[static_cast<std::size_t>(record)];
}

std::int32_t compare_evolution_method(const dex_table& table, int a, int b, int key, bool descending,
                                      std::intptr_t extra) {
    const std::int32_t ma = get_int(table, a, key), mb = get_int(table, b, key);
    // Records that do not evolve from anything stay at the end in both directions.
    if (ma == no_method || mb == no_method)
        return ma == mb ? 0 : (ma == no_method ? 1 : -1);
    // The parts that unranked methods divide the list into keep their order in both
    // directions; an unranked record comes after the ranked ones of its part.
    if (const auto* order = reinterpret_cast<const evolution_method_order*>(extra))
        if (std::int32_t d = sign_of_difference(order->part(a), order->part(b)))
            return d;
    const int ra = method_rank(ma), rb = method_rank(mb);
    if (ra == 0 || rb == 0)
        return ra == rb ? 0 : (ra == 0 ? 1 : -1);
    if (ra != rb)
        return directed(sign_of_difference(ra, rb), descending);
    return directed(sign_of_difference(method_parameter(ma, get_int(table, a, key + 1)),
                                       method_parameter(mb, get_int(table, b, key + 1))),
                    descending);
}

void pre_evolution_order::remember_rows(const index_list& list) {
    row_of_record.clear();
    for (int r = list.count() - 1; r >= 0; --r) {
        const int record = list.item(r);
        if (record < 0)
            continue;
        if (static_cast<std::size_t>(record) >= row_of_record.size())
            row_of_record.resize(static_cast<std::size_t>(record) + 1, -1);
        row_of_record[static_cast<std::size_t>(record)] = r;
    }
}

int pre_evolution_order::row(int record) const {
    if (record < 0 || static_cast<std::size_t>(record) >= row_of_record.size())
        return -1;
    return row_of_record[static_cast<std::size_t>(record)];
}

std::int32_t compare_pre_evolution(const dex_table& table, int a, int b, int key, bool descending,
                                   std::intptr_t extra) {
    const std::int32_t pa = get_int(table, a, key), pb = get_int(table, b, key);
    // Records without a pre-evolution stay at the end in both directions.
    if (pa == 0 || pb == 0)
        return pa == pb ? 0 : (pa == 0 ? 1 : -1);
    const auto* order = reinterpret_cast<const pre_evolution_order*>(extra);
    if (!order)
        return 0;
    switch (order->how) {
    case pre_evolution_order::rule::by_field:
        return directed(sign_of_difference(get_int(table, pa, order->field), get_int(table, pb, order->field)),
                        descending);
    case pre_evolution_order::rule::by_number:
        return directed(sign_of_difference(pa, pb), descending);
    case pre_evolution_order::rule::by_row:
        return directed(sign_of_difference(order->row(pa), order->row(pb)), descending);
    case pre_evolution_order::rule::none:
        break;
    }
    return 0;
}

const std::string& formatted_text_cache::text(const dex_table& table, int record, int field) {
    auto found = m_texts.find(record);
    if (found == m_texts.end())
        found = m_texts.emplace(record, lang_format_text(record_string(table, record, field))).first;
    return found->second;
}

std::int32_t compare_entry_text(const dex_table& table, int a, int b, int key, bool descending,
                                std::intptr_t extra) {
    if (auto* cache = reinterpret_cast<formatted_text_cache*>(extra))
        return directed(compare_texts(cache->text(table, a, key), cache->text(table, b, key)), descending);
    return directed(compare_texts(lang_format_text(record_string(table, a, key)),
                                  lang_format_text(record_string(table, b, key))),
                    descending);
}

bool predicate_equals(const dex_table& table, int record, int key, int value, std::intptr_t) {
    return key <= 0xFF && get_int(table, record, key) == value;
}

bool predicate_pair_match(const dex_table& table, int record, int key, int value, std::intptr_t) {
    return get_int(table, record, key) == value || get_int(table, record, key + 1) == value;
}

bool predicate_first_letter(const dex_table& table, int record, int key, int value, std::intptr_t) {
    const std::string& text = record_string(table, record, key);
    if (text.empty())
        return false;
    char first = text[0];
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    return static_cast<int>(static_cast<unsigned char>(first)) - 'A' == value;
}

bool predicate_gender(const dex_table& table, int record, int, int value, std::intptr_t) {
    const bool male = get_int(table, record, dex_pokemon_male_percent_field) != 0;
    const bool female = get_int(table, record, dex_pokemon_female_percent_field) != 0;
    switch (value) {
    case 1:
        return male && !female;
    case 2:
        return female && !male;
    case 3:
        return male && female;
    case 4:
        return !male && !female;
    default:
        return false;
    }
}
