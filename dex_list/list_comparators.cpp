// The comparators and predicates of the index list.
#include "dex_list/list_comparators.h"

#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "lang/lang_wrappers.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The sign of a - b, without the overflow a plain subtraction of two int32 values can have.
std::int32_t sign_of_difference(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Takes answers of -1, 0 or 1, which can be negated without overflow.
std::int32_t directed(std::int32_t answer, bool descending) { return descending ? -answer : answer; }

std::int32_t compare_texts(const std::string& a, const std::string& b) {
    const int answer = a.compare(b);  // bytes as unsigned, a prefix before the longer text
    // compare() promises just a sign, not a size, so the answer is cut down to the -1, 0 or 1 that
    // directed expects.
    return answer < 0 ? -1 : (answer > 0 ? 1 : 0);
}

// A pair whose stored order no longer matters: low <= high.
struct pair_values {
    std::int32_t low;
    std::int32_t high;
};

pair_values read_pair(const dex_table& table, int record, int key) {
    const std::int32_t first = get_int(table, record, key);
    std::int32_t second = get_int(table, record, key + 1);
    // A record with one value counts as having it twice: (5, 0) becomes (5, 5). Left at 0, the
    // missing value would become the smaller one and pull the record to the front of an ascending
    // sort.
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
    // Descending is not the reverse of ascending, as it looks at the larger values first. (2, 9)
    // comes before (5, 6) in both directions: 2 < 5 ascending, 9 > 6 descending.
    if (std::int32_t d = sign_of_difference(a.high, b.high))
        return -d;
    return -sign_of_difference(a.low, b.low);
}

// Evolution methods by rank; the parameter decides within a rank (W counts as level 20 and X
// as level 7, the levels at which those branches happen).
constexpr int no_method = '-';

// Rank 0 means unranked. It is also the answer for '-', so callers that treat records without a
// method apart have to test for no_method first.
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

// The stored parameter of W and X is a character that tells the branches apart. Compared as it
// stands, '<' (60) would put a W branch among the levels around 60.
std::int32_t method_parameter(std::int32_t method, std::int32_t parameter) {
    if (method == 'W')
        return 20;
    if (method == 'X')
        return 7;
    return parameter;
}

}  // namespace

std::int32_t compare_by_field(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t) {
    // The field id itself tells the type: ids below dex_first_string_field are read as integers,
    // the rest as strings.
    if (key < dex_first_string_field)
        return directed(sign_of_difference(get_int(table, a, key), get_int(table, b, key)), descending);
    return directed(compare_texts(record_string(table, a, key), record_string(table, b, key)), descending);
}

std::int32_t compare_by_number(const dex_table&, int a, int b, int, bool descending, std::intptr_t) {
    return directed(sign_of_difference(a, b), descending);
}

std::int32_t compare_pair(const dex_table& table, int a, int b, int key, bool descending, std::intptr_t) {
    // The direction is handed down and not applied to the answer, because compare_pairs has an
    // order of its own for descending.
    return compare_pairs(read_pair(table, a, key), read_pair(table, b, key), descending);
}

// Ranks the ability names once, before the sort, so that a comparison needs two small integers and
// no language lookup. First it collects the abilities of the listed records and their names, then
// it sorts the names into places, then it gives each listed record the places of its two
// abilities. The ranks describe the list and the language as they are at this moment; a record
// added to the list later has none.
ability_name_order::ability_name_order(const dex_table& table, const index_list& list, int key, int variant) {
    std::map<std::int32_t, std::string> names;  // by ability number
    for (std::int32_t record : list.items()) {
        if (record < 0 || !table.record(record))
            continue;
        const auto i = static_cast<std::size_t>(record);
        // The vector is indexed by record number, so it has gaps for records that are not in the
        // list; `listed` stays unset there and of() answers null for them.
        if (i >= m_records.size())
            m_records.resize(i + 1);
        record_names& r = m_records[i];
        r.first = get_int(table, record, key);
        r.second = get_int(table, record, key + 1);
        // The same rule as in read_pair: a single ability counts twice, so it is ranked by its own
        // name and not by that of ability 0.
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
        // The place advances only when the name changes: sorted names A, B, B, C get 0, 1, 1, 2.
        // Abilities with different numbers but the same name therefore tie.
        if (i > 0 && sorted[i].first != sorted[i - 1].first)
            ++p;
        place[sorted[i].second] = p;
    }
    for (record_names& r : m_records)
        if (r.listed) {
            // Low and high are taken from the name places, not from the ability numbers. A record
            // whose abilities have places 7 and 3 gets low 3 and high 7, whichever slot each is
            // in.
            const std::int32_t a = place[r.first], b = place[r.second];
            r.low = std::min(a, b);
            r.high = std::max(a, b);
        }
}

// Null for a record that was not in the list, or had no table record, when the order was built.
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
    // The same abilities in the same slots have the same places, so this saves work without
    // changing the answer.
    if (na->first == nb->first && na->second == nb->second)
        return 0;
    return compare_pairs({na->low, na->high}, {nb->low, nb->high}, descending);
}

bool is_ranked_evolution_method(std::int32_t method) { return method_rank(method) != 0; }

// Gives each listed record the number of unranked methods in the rows above it. With 'Q' as an
// unranked method, the rows L, Q, S get parts 0, 0 and 1. Since the numbers come from the current
// row order, the object has to be built before the sort it serves.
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
        // When a record stands in several rows, the first row decides its part.
        if (!seen[i]) {
            seen[i] = true;
            m_part[i] = unranked_above;
        }
        const std::int32_t method = get_int(table, record, key);
        // Counted after the row has its own part, so an unranked record closes the part it belongs
        // to and the next row opens a new one. Records with '-' divide nothing, as they go to the
        // end anyway.
        if (method != no_method && !is_ranked_evolution_method(method))
            ++unranked_above;
    }
}

// An unlisted record falls into part 0.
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
    // Reached within one part, or over the whole list when no order was passed in `extra`; in both
    // cases the unranked record follows the ranked one, whatever the direction.
    if (ra == 0 || rb == 0)
        return ra == rb ? 0 : (ra == 0 ? 1 : -1);
    if (ra != rb)
        return directed(sign_of_difference(ra, rb), descending);
    // Within a rank the parameter decides: L at 16, then W (counted as 20), then L at 36. For H, S
    // and T it is a character code, so a friendship evolution with ' ' (32) comes before 'D' (68)
    // and 'N' (78).
    return directed(sign_of_difference(method_parameter(ma, get_int(table, a, key + 1)),
                                       method_parameter(mb, get_int(table, b, key + 1))),
                    descending);
}

// Takes down the row of each record for the by_row rule. It must run before the sort, which moves
// the rows while they are being compared. The walk goes from the last row to the first, so for a
// record listed twice the upper row is written last and stays.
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

// -1 for a record that has no row in the remembered list.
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
    // Without an order the records that have a pre-evolution tie and keep their rows, though they
    // still come before those without one.
    if (!order)
        return 0;
    switch (order->how) {
    case pre_evolution_order::rule::by_field:
        return directed(sign_of_difference(get_int(table, pa, order->field), get_int(table, pb, order->field)),
                        descending);
    case pre_evolution_order::rule::by_number:
        return directed(sign_of_difference(pa, pb), descending);
    case pre_evolution_order::rule::by_row:
        // A pre-evolution missing from the list has row -1, so its evolutions come before those of
        // row 0 when ascending and after them when descending.
        return directed(sign_of_difference(order->row(pa), order->row(pb)), descending);
    case pre_evolution_order::rule::none:
        break;
    }
    return 0;
}

// Formats a text on first use and keeps it under the record number alone, so one cache can serve
// just one field of one table. The reference must survive later insertions: compare_entry_text
// holds two at once, and entry_text_keys keeps a pointer for each row.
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
    // Without a cache both texts are formatted again at each comparison; the answer is the same,
    // but slower.
    return directed(compare_texts(lang_format_text(record_string(table, a, key)),
                                  lang_format_text(record_string(table, b, key))),
                    descending);
}

namespace {

// Above every key a value of a record can give: the rows that the rules put last in both
// directions.
constexpr std::int64_t last_key = INT64_MAX;

// The values negated here come from 32-bit numbers, text places or rank steps, far from the 64-bit
// limits. last_key is written directly and never passes through here, since negating it would send
// the last rows to the front.
std::int64_t directed_key(std::int64_t value, bool descending) { return descending ? -value : value; }

// An unordered pair as its two key parts: ascending the smaller value, then the larger;
// descending the larger first (both negated), as compare_pairs orders them.
void write_pair_key(std::int64_t* out, std::int64_t low, std::int64_t high, bool descending) {
    // The pairs (2, 9) and (5, 6) give (2, 9) and (5, 6) ascending, (-9, -2) and (-6, -5)
    // descending. Compared part by part, the first pair leads both times, as in compare_pairs.
    out[0] = descending ? -high : low;
    out[1] = descending ? -low : high;
}

// The place of each text in the sorted order of all of them (equal texts share a place), in
// the byte order compare_texts uses.
void write_text_ranks(const std::vector<const std::string*>& texts, bool descending, std::int64_t* out,
                      std::size_t stride) {
    std::vector<std::pair<const std::string*, std::size_t>> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {texts[i], i};
    // This sort need not be stable: equal texts get the same place below, and the later sort of
    // the rows keeps their order.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    std::int64_t place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && *order[i].first != *order[i - 1].first)
            ++place;
        // The saved index takes the place back to the text's own row; `stride` steps over the key
        // parts that other comparators keep in that row.
        out[order[i].second * stride] = directed_key(place, descending);
    }
}

// Like the other key functions here, it must order the rows exactly as its comparator does, with
// the smaller key first. `out` points at this comparator's first part in row 0, and the next row's
// lies `stride` values further on. It writes as many parts a row as its entry in key_rules states.
void field_keys(const dex_table& table, const std::vector<std::int32_t>& items, int key, bool descending,
                std::intptr_t, std::int64_t* out, std::size_t stride) {
    if (key < dex_first_string_field) {
        for (std::size_t i = 0; i < items.size(); ++i)
            out[i * stride] = directed_key(get_int(table, items[i], key), descending);
        return;
    }
    std::vector<const std::string*> texts(items.size());
    // Taking the address is sound because record_string returns a reference to the stored text, or
    // to one static empty text, and not to a temporary.
    for (std::size_t i = 0; i < items.size(); ++i)
        texts[i] = &record_string(table, items[i], key);
    write_text_ranks(texts, descending, out, stride);
}

void number_keys(const dex_table&, const std::vector<std::int32_t>& items, int, bool descending, std::intptr_t,
                 std::int64_t* out, std::size_t stride) {
    for (std::size_t i = 0; i < items.size(); ++i)
        out[i * stride] = directed_key(items[i], descending);
}

void pair_keys(const dex_table& table, const std::vector<std::int32_t>& items, int key, bool descending,
               std::intptr_t, std::int64_t* out, std::size_t stride) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Read through the same function as in compare_pair, so a missing second value is treated
        // alike in both ways of sorting.
        const pair_values pair = read_pair(table, items[i], key);
        write_pair_key(out + i * stride, pair.low, pair.high, descending);
    }
}

void ability_name_keys(const dex_table&, const std::vector<std::int32_t>& items, int, bool descending,
                       std::intptr_t extra, std::int64_t* out, std::size_t stride) {
    // With no order given, each row gets last_key in both parts and nothing moves, which matches
    // the comparator's answer of 0 for two unknown rows.
    const auto* order = reinterpret_cast<const ability_name_order*>(extra);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::int64_t* k = out + i * stride;
        // Equal abilities have equal places, so the comparator's shortcut for them needs no part.
        if (const ability_name_order::record_names* names = order ? order->of(items[i]) : nullptr)
            write_pair_key(k, names->low, names->high, descending);
        else
            k[0] = k[1] = last_key;
    }
}

// The part (in list order in both directions), then the ranked methods by rank and parameter
// in one value (a rank step, 2^33, exceeds the whole span of a parameter), then the unranked
// methods; records without a method after all.
void evolution_method_keys(const dex_table& table, const std::vector<std::int32_t>& items, int key,
                           bool descending, std::intptr_t extra, std::int64_t* out, std::size_t stride) {
    const auto* order = reinterpret_cast<const evolution_method_order*>(extra);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::int64_t* k = out + i * stride;
        const int record = items[i];
        const std::int32_t method = get_int(table, record, key);
        if (method == no_method) {
            k[0] = k[1] = last_key;
            continue;
        }
        // Not negated for descending, because the parts keep their list order in both directions.
        k[0] = order ? order->part(record) : 0;
        const int rank = method_rank(method);
        if (rank == 0) {
            // Only the second part is last_key, so an unranked record ends its own part instead of
            // the whole list.
            k[1] = last_key;
            continue;
        }
        const std::int64_t parameter = method_parameter(method, get_int(table, record, key + 1));
        // L at 16 gives 10 * 2^33 + 16 and W gives 10 * 2^33 + 20, both below a C, which starts
        // from 20 * 2^33. Negating the sum turns rank and parameter around together.
        k[1] = directed_key(static_cast<std::int64_t>(rank) * (std::int64_t{1} << 33) + parameter, descending);
    }
}

void pre_evolution_keys(const dex_table& table, const std::vector<std::int32_t>& items, int key, bool descending,
                        std::intptr_t extra, std::int64_t* out, std::size_t stride) {
    const auto* order = reinterpret_cast<const pre_evolution_order*>(extra);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int32_t pre = get_int(table, items[i], key);
        // Stays 0 without an order or with the rule `none`, so those rows tie as they do in the
        // comparator.
        std::int64_t value = 0;
        if (pre == 0) {
            // Written without regard to direction, so records without a pre-evolution stay last
            // when descending too.
            out[i * stride] = last_key;
            continue;
        }
        if (order) {
            switch (order->how) {
            case pre_evolution_order::rule::by_field:
                value = get_int(table, pre, order->field);
                break;
            case pre_evolution_order::rule::by_number:
                value = pre;
                break;
            case pre_evolution_order::rule::by_row:
                value = order->row(pre);
                break;
            case pre_evolution_order::rule::none:
                break;
            }
        }
        out[i * stride] = directed_key(value, descending);
    }
}

void entry_text_keys(const dex_table& table, const std::vector<std::int32_t>& items, int key, bool descending,
                     std::intptr_t extra, std::int64_t* out, std::size_t stride) {
    auto* cache = reinterpret_cast<formatted_text_cache*>(extra);
    std::vector<std::string> formatted;
    if (!cache)
        formatted.reserve(items.size());  // the pointers below must not move
    std::vector<const std::string*> texts(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cached texts belong to the cache and outlive this call; the others live in `formatted`,
        // which is enough because the ranks are written before it goes away.
        if (cache) {
            texts[i] = &cache->text(table, items[i], key);
        } else {
            formatted.push_back(lang_format_text(record_string(table, items[i], key)));
            texts[i] = &formatted.back();
        }
    }
    write_text_ranks(texts, descending, out, stride);
}

// Pairs a comparator with the number of key parts it needs for a row and the function that writes
// them.
struct key_rule_entry {
    list_compare_fn compare;
    list_key_rule rule;
};

// The number of parts must equal what the function writes, since sort_by_keys sizes the key array
// and places the next comparator's parts by it. A pair rule followed by a field rule makes 2 + 1 =
// 3 parts a row. A comparator without an entry still sorts, by comparing records.
const key_rule_entry key_rules[] = {
    {compare_by_field, {1, field_keys}},
    {compare_by_number, {1, number_keys}},
    {compare_pair, {2, pair_keys}},
    {compare_ability_names, {2, ability_name_keys}},
    {compare_evolution_method, {2, evolution_method_keys}},
    {compare_pre_evolution, {1, pre_evolution_keys}},
    {compare_entry_text, {1, entry_text_keys}},
};

}  // namespace

// Looks the rule up by function address. A null answer for one comparator makes sort_by_keys give
// up, so the whole sort then compares records, even where its other comparators have rules.
const list_key_rule* key_rule_of(list_compare_fn fn) {
    for (const key_rule_entry& entry : key_rules)
        if (entry.compare == fn)
            return &entry.rule;
    return nullptr;
}

bool predicate_equals(const dex_table& table, int record, int key, int value, std::intptr_t) {
    // A key above 0xFF matches nothing, and the field is not read.
    return key <= 0xFF && get_int(table, record, key) == value;
}

bool predicate_pair_match(const dex_table& table, int record, int key, int value, std::intptr_t) {
    // Either of the two neighbouring fields may match. The second is taken as stored, without
    // read_pair's substitution, so a value of 0 finds the records whose second field is 0.
    return get_int(table, record, key) == value || get_int(table, record, key + 1) == value;
}

// `value` is the letter's position, 0 for A to 25 for Z, and the case of ASCII letters is ignored.
// An empty text matches no value.
bool predicate_first_letter(const dex_table& table, int record, int key, int value, std::intptr_t) {
    const std::string& text = record_string(table, record, key);
    if (text.empty())
        return false;
    char first = text[0];
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    // The unsigned step keeps bytes from 0x80 up positive: 0xC3 gives 195 - 65 = 130, well outside
    // the letters.
    return static_cast<int>(static_cast<unsigned char>(first)) - 'A' == value;
}

// Asks just whether the two percentages are non-zero: 1 is male only, 2 female only, 3 both and 4
// neither. Another value matches no record.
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
