// The TM/HM and tutor incorporation and the games' TM/HM and tutor move tables.
#include "dex/dex_learnsets.h"

#include "base/output_channel.h"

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

bool bit_set(const dex_table& table, int record, int version, int index) {
    return get_list_value(table, record, dex_tmhm_bits_field + version, index, 0) != 0;
}

// Writes a code into the slot of version v and, for a version that stands for two games, the next.
void put_code(dex_table& table, int record, int entry, int version, int code) {
    set_list_value(table, record, dex_learnset_field, entry, version + 1, code);
    if (versions[version].writes_next)
        set_list_value(table, record, dex_learnset_field, entry, version + 2, code);
}

void incorporate_record(dex_table& table, int record, int cluster, const std::vector<int>& cluster_versions) {
    std::vector<int> bit_counts;
    for (int v : cluster_versions)
        bit_counts.push_back(list_size(table, record, dex_tmhm_bits_field + v));

    for (int t = 0; t < bit_counts[0]; ++t) {
        bool base = bit_set(table, record, cluster_versions[0], t);
        bool any = base;
        for (std::size_t i = 1; i < cluster_versions.size() && !any; ++i)
            any = bit_counts[i] > t && bit_set(table, record, cluster_versions[i], t);
        if (!any)
            continue;
        int entry = list_size(table, record, dex_learnset_field);
        set_list_value(table, record, dex_learnset_field, entry, 0, dex_tmhm_move(cluster, t));
        int code = dex_code_first_tm + t;
        if (base)
            put_code(table, record, entry, cluster_versions[0], code);
        for (std::size_t i = 1; i < cluster_versions.size(); ++i) {
            int v = cluster_versions[i];
            bool follows_base = bit_counts[i] <= t;
            if (follows_base ? base : bit_set(table, record, v, t))
                put_code(table, record, entry, v, code);
        }
    }

    for (int v : cluster_versions) {
        int available = list_size(table, record, dex_tutor_bits_field + v);
        int count = dex_tutor_count(v);
        for (int s = 0; s < count && s < available; ++s) {
            if (get_list_value(table, record, dex_tutor_bits_field + v, s, 0) == 0)
                continue;
            int entry = list_size(table, record, dex_learnset_field);
            set_list_value(table, record, dex_learnset_field, entry, 0, dex_tutor_move(v, s));
            put_code(table, record, entry, v, dex_code_tutor);
        }
    }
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
    for (int record = 0; record < table.record_count(); ++record)
        if (table.record(record))
            incorporate_record(table, record, cluster, cluster_versions);
}
