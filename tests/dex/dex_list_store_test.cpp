// The flat list store against a plain model (a vector of entries per list): every mix of the
// store operations reads back as storing value by value would.
#include "dex/dex_list_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using model_list = std::vector<std::vector<std::int32_t>>;

// Defines what the store has to match. Writing past the end fills the gap: skipped entries are
// empty, skipped values inside an entry are 0. Storing 7 at entry 1, value 2 of an empty list
// gives [] and [0,0,7].
void model_set(model_list& list, std::uint32_t j, std::uint32_t k, std::int32_t value) {
    if (list.size() <= j)
        list.resize(j + 1);
    // An entry only grows, so writing fewer values over a wider entry leaves its tail as it was.
    if (list[j].size() <= k)
        list[j].resize(k + 1, 0);
    list[j][k] = value;
}

// The brackets and the comma after each value keep an empty entry "[]" apart from one holding a
// zero "[0,]", which is the difference that gaps produce.
std::string dump(const model_list& list) {
    std::string out;
    for (const auto& entry : list) {
        out += "[";
        for (std::int32_t v : entry)
            out += std::to_string(v) + ",";
        out += "]";
    }
    return out;
}

// Must produce exactly the format of the model's dump, because the test compares the two strings.
// It reads through a view built for this call, after the latest write.
std::string dump(const dex_list_store& store, std::uint32_t id) {
    const dex_list_view list(store, id);
    std::string out;
    for (std::size_t j = 0; j < list.size(); ++j) {
        out += "[";
        for (std::int32_t v : list[j])
            out += std::to_string(v) + ",";
        out += "]";
    }
    return out;
}

TEST(dex_list_store, every_mix_of_operations_reads_back_as_value_by_value) {
    // Seeds of a small generator; the operations favour what the parser and the TM/HM folding
    // do (whole entries of one width appended), with overwrites, gaps, other widths and single
    // values mixed in, over several lists so that ranges move.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        unsigned state = seed;
        auto next = [&](unsigned below) {
            state = state * 1103515245u + 12345u;
            return (state >> 8) % below;
        };
        dex_list_store store;
        std::vector<std::uint32_t> ids;
        std::vector<model_list> models;
        for (int i = 0; i < 4; ++i) {
            ids.push_back(static_cast<std::uint32_t>(store.add_list()));
            models.emplace_back();
        }
        for (int step = 0; step < 60; ++step) {
            const std::size_t which = next(4);
            model_list& model = models[which];
            const std::uint32_t id = ids[which];
            std::int32_t value = static_cast<std::int32_t>(next(1000)) - 500;
            switch (next(4)) {
            case 0: {  // whole entries from some entry on
                const std::uint32_t size = static_cast<std::uint32_t>(model.size());
                const std::uint32_t first = next(3) == 0 ? next(size + 3) : size;
                const std::uint32_t count = 1 + next(5);
                const std::uint32_t width = 1 + (next(3) == 0 ? next(4) : 2);
                std::vector<std::int32_t> values;
                for (std::uint32_t j = 0; j < count; ++j)
                    for (std::uint32_t k = 0; k < width; ++k) {
                        values.push_back(value++);
                        model_set(model, first + j, k, values.back());
                    }
                ASSERT_TRUE(store.store(id, first, count, width, values.data()));
                break;
            }
            case 1: {  // appended entries of mixed widths
                const std::uint32_t count = 1 + next(3);
                std::vector<std::int32_t> values;
                std::vector<int> widths;
                const std::uint32_t first = static_cast<std::uint32_t>(model.size());
                for (std::uint32_t j = 0; j < count; ++j) {
                    widths.push_back(1 + static_cast<int>(next(next(2) ? 3 : 1)) + 1);
                    for (int k = 0; k < widths.back(); ++k) {
                        values.push_back(value++);
                        model_set(model, first + j, static_cast<std::uint32_t>(k), values.back());
                    }
                }
                ASSERT_TRUE(store.append(id, values.data(), widths.data(), count));
                break;
            }
            default: {  // one value anywhere near the list
                const std::uint32_t j = next(static_cast<std::uint32_t>(model.size()) + 2);
                const std::uint32_t k = next(5);
                model_set(model, j, k, value);
                ASSERT_TRUE(store.store_value(id, j, k, value));
                break;
            }
            }
            // Now and then the store is compacted, as after the TM/HM folding: it then holds
            // the lists' entries and nothing more, and goes on growing from there.
            const bool compacted = next(8) == 0;
            if (compacted)
                store.compact();
            for (std::size_t i = 0; i < ids.size(); ++i)
                ASSERT_EQ(dump(store, ids[i]), dump(models[i]))
                    << "seed " << seed << ", step " << step << ", list " << i << (compacted ? ", compacted" : "");
            if (compacted) {
                std::size_t entries = 0;
                for (std::uint32_t each : ids)
                    entries += store.list(each).width ? 0 : store.list(each).size;
                ASSERT_EQ(store.entry_count(), entries) << "seed " << seed << ", step " << step;
            }
        }
    }
}

TEST(dex_list_store, refuses_what_goes_past_its_limits_and_keeps_what_it_had) {
    dex_list_store store;
    const auto id = static_cast<std::uint32_t>(store.add_list());
    const std::int32_t values[] = {1, 2, 3};
    ASSERT_TRUE(store.store(id, 0, 1, 3, values));
    // Indexes count from 0, so an index equal to the limit is the first one refused: value index
    // dex_max_list_values would need an entry one value longer than the limit.
    EXPECT_FALSE(store.store_value(id, 0, dex_max_list_values, 7));
    EXPECT_FALSE(store.store_value(id, dex_max_list_entries, 0, 7));
    EXPECT_FALSE(store.store(id, dex_max_list_entries, 1, 1, values));
    // Half the value limit in one entry fits once, not twice.
    std::vector<std::int32_t> big(dex_max_list_values / 2 + 1, 5);
    EXPECT_TRUE(store.store(id, 1, 1, static_cast<std::uint32_t>(big.size()), big.data()));
    // Two entries of half the limit plus one add up to more than the limit, even before the three
    // values of entry 0 are counted.
    EXPECT_FALSE(store.store(id, 2, 1, static_cast<std::uint32_t>(big.size()), big.data()));
    EXPECT_LE(store.value_count(), std::size_t{dex_max_list_values});
    const dex_list_view list(store, id);
    EXPECT_EQ(list[0][2], 3);
    EXPECT_EQ(list[1].size(), big.size());
    // A refused store may already have added the entry it was going to fill, but none of its
    // values.
    EXPECT_TRUE(list.size() == 2 || (list.size() == 3 && list[2].size() == 0)) << "at most an empty entry more";
}

}  // namespace
