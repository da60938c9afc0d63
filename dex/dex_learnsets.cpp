// The TM/HM and tutor incorporation and the games' TM/HM and tutor move tables.
#include "dex/dex_learnsets.h"

#include "base/output_channel.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

constexpr int crystal_tutors[] = {53, 85, 58};
constexpr int firered_tutors[] = {5, 14, 25, 34, 38, 68, 69, 86, 102, 118, 135, 138, 153, 157, 164, 307, 308, 338};

struct version_info {
    int cluster;
    bool own_tmhm;                // has TM/HM bits of its own (else it follows its cluster's base)
    bool writes_next;             // also writes slot v + 2 (one version standing for two games)
    std::span<const int> tutors;  // the moves its tutors teach, by tutor bit
};
constexpr version_info versions[dex_version_count] = {
    {0, false, false, {}}, {0, true, false, {}}, {1, false, false, {}}, {1, true, false, crystal_tutors},
    {2, false, false, {}}, {2, true, false, {}}, {2, true, true, firered_tutors},
};
constexpr int base_version[dex_cluster_count] = {0, 2, 4};

constexpr int tmhm_moves[dex_cluster_count][dex_tmhm_count] = {
    {5,   13,  14,  18,  25,  92,  32,  34,  36,  38,  61,  55,  58,  59,  63,  6,   66,  68,  69,  99,
     72,  76,  82,  85,  87,  89,  90,  91,  94,  100, 102, 104, 115, 117, 118, 120, 121, 126, 129, 130,
     135, 138, 143, 156, 86,  149, 153, 157, 161, 164, 15,  19,  57,  70,  148, 0,   0,   0},
    {223, 29,  174, 205, 46,  92,  192, 249, 244, 237, 241, 230, 173, 59,  63,  196, 182, 240, 202, 203,
     218, 76,  231, 225, 87,  89,  216, 91,  94,  247, 189, 104, 8,   207, 214, 188, 201, 126, 129, 111,
     9,   138, 197, 156, 213, 168, 211, 7,   210, 171, 15,  19,  57,  70,  148, 250, 127, 0},
    {264, 337, 352, 347, 46,  92,  258, 339, 331, 237, 241, 269, 58,  59,  63,  113, 182, 240, 202, 219,
     218, 76,  231, 85,  87,  89,  216, 91,  94,  247, 280, 104, 115, 351, 53,  188, 201, 126, 317, 332,
     259, 263, 290, 156, 213, 168, 211, 285, 289, 315, 15,  19,  57,  70,  148, 249, 127, 291},
};

// One flag list of a record (TM/HM or tutor bits), read where it lies in the table's store.
// The span is a copy: appending to the learnset may grow the store's arrays, not this list.
class flag_list {
public:
    flag_list() = default;
    flag_list(const dex_table& table, const dex_record& r, int field) : m_store(&table.list_store()) {
        const std::int64_t list = r.lists.find(field);
        if (list >= 0)
            m_span = m_store->list(static_cast<std::uint32_t>(list));
    }
    int size() const { return static_cast<int>(m_span.size); }
    bool set(int t) const {
        if (t < 0 || t >= size())
            return false;
        const dex_entry_span e = m_store->entry(m_span, static_cast<std::uint32_t>(t));
        return e.size > 0 && m_store->values(e)[0] != 0;
    }

private:
    const dex_list_store* m_store = nullptr;
    dex_list_span m_span;
};

// A learnset entry being built: the move, then a learn code per version slot. Slots that no
// version writes stay 0, and the entry is as long as its last written slot requires, as if
// each value had been stored one by one.
struct new_entry {
    std::int32_t values[dex_version_count + 2] = {};
    int size = 1;

    explicit new_entry(int move) { values[0] = move; }
    void put(int slot, int code) {
        values[slot] = code;
        size = std::max(size, slot + 1);
    }
    // The code in the slot of version v and, for a version that stands for two games, the next.
    void put_code(int version, int code) {
        put(version + 1, code);
        if (versions[version].writes_next)
            put(version + 2, code);
    }
};

// The entries a record gains, collected so that they go to the store in one piece.
struct new_entries {
    std::vector<std::int32_t> values;
    std::vector<int> widths;

    void add(const new_entry& e) {
        values.insert(values.end(), e.values, e.values + e.size);
        widths.push_back(e.size);
    }
    void clear() {
        values.clear();
        widths.clear();
    }
};

void incorporate_record(dex_table& table, int record, int cluster, const std::vector<int>& cluster_versions,
                        new_entries& added) {
    const dex_record& r = *table.record(record);
    // A cluster has at most three versions with TM/HM bits (its base and those with their own).
    std::array<flag_list, 3> bits{flag_list(), flag_list(), flag_list()};
    const std::size_t versions_here = std::min(cluster_versions.size(), bits.size());
    for (std::size_t i = 0; i < versions_here; ++i)
        bits[i] = flag_list(table, r, dex_tmhm_bits_field + cluster_versions[i]);
    added.clear();

    for (int t = 0; t < bits[0].size(); ++t) {
        bool base = bits[0].set(t);
        bool any = base;
        for (std::size_t i = 1; i < versions_here && !any; ++i)
            any = bits[i].set(t);
        if (!any)
            continue;
        new_entry e(dex_tmhm_move(cluster, t));
        int code = dex_code_first_tm + t;
        if (base)
            e.put_code(cluster_versions[0], code);
        for (std::size_t i = 1; i < versions_here; ++i) {
            bool follows_base = bits[i].size() <= t;
            if (follows_base ? base : bits[i].set(t))
                e.put_code(cluster_versions[i], code);
        }
        added.add(e);
    }

    for (int v : cluster_versions) {
        const flag_list tutors(table, r, dex_tutor_bits_field + v);
        int count = dex_tutor_count(v);
        for (int s = 0; s < count && s < tutors.size(); ++s) {
            if (!tutors.set(s))
                continue;
            new_entry e(dex_tutor_move(v, s));
            e.put_code(v, dex_code_tutor);
            added.add(e);
        }
    }
    append_list_entries(table, record, dex_learnset_field, added.values.data(), added.widths.data(),
                        static_cast<int>(added.widths.size()));
}

}  // namespace

int dex_tmhm_move(int cluster, int index) {
    if (cluster < 0 || cluster >= dex_cluster_count || index < 0 || index >= dex_tmhm_count)
        return 0;
    return tmhm_moves[cluster][index];
}

int dex_tutor_count(int version) {
    return version >= 0 && version < dex_version_count ? static_cast<int>(versions[version].tutors.size()) : 0;
}

int dex_tutor_move(int version, int index) {
    if (index < 0 || index >= dex_tutor_count(version))
        return 0;
    return versions[version].tutors[static_cast<std::size_t>(index)];
}

void incorporate_tmhm(int cluster) { incorporate_tmhm(pokemon_table, cluster); }

void incorporate_tmhm(dex_table& table, int cluster) {
    output->print("--DEX: Incorporating TM/HM data for version cluster %d.\n", cluster);
    if (cluster < 0 || cluster >= dex_cluster_count)
        return;
    std::vector<int> cluster_versions{base_version[cluster]};
    for (int v = 0; v < dex_version_count; ++v)
        if (versions[v].cluster == cluster && versions[v].own_tmhm)
            cluster_versions.push_back(v);
    new_entries added;
    // A record without list fields has no bits to fold in.
    for (int record = 0; record < table.record_count(); ++record)
        if (const dex_record* r = table.record(record); r && !r->lists.empty())
            incorporate_record(table, record, cluster, cluster_versions, added);
}
