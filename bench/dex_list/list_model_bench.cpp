// Sorting the 386 Pokémon by each column kind and filtering them by each filter, from the
// order the list starts in (by number).
#include "base/charset.h"
#include "bench/dex_list/bench_program.h"
#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void sort_kind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const bool descending = state.range(1) != 0;
    index_list list;
    for (auto _ : state) {
        list = start_list();
        sort_by_kind(list, kind, descending, 0);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
    state.SetLabel(charset_to_utf8(column_caption(kind)));
}

void filter_kind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int value = static_cast<int>(state.range(1));
    index_list list;
    for (auto _ : state) {
        list = start_list();
        filter_by_kind(list, kind, value);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.SetItemsProcessed(state.iterations() * start_list().count());
}

void every_kind(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < column_kind_count; ++k)
        for (int descending : {0, 1})
            b->Args({k, descending});
}

// Each filter with one value of its submenu: a letter, a type, an ability, a colour, an egg
// group and a gender choice.
void every_filter(benchmark::internal::Benchmark* b) {
    const int cases[][2] = {{5, 1}, {6, 3}, {7, 34}, {8, 34}, {13, 3}, {21, 1}, {23, 1}, {24, 4}, {27, 18}};
    for (const auto& c : cases)
        b->Args({c[0], c[1]});
}

// The Pokémon copied `copies` times into one table (record numbers go on past the last one), so
// that the sort can be timed on lists far longer than the Dex's.
const dex_table& copied_table(int copies) {
    static std::map<int, std::unique_ptr<dex_table>> tables;
    auto& table = tables[copies];
    if (!table) {
        table = std::make_unique<dex_table>();
        const int records = record_count(pokemon_table);
        for (int c = 0; c < copies; ++c)
            for (int p = 0; p < records; ++p) {
                if (completeness(pokemon_table, p) < 2)
                    continue;
                const int to = c * records + p;
                for (int f = 0; f <= 0x1E; ++f)
                    set_int(*table, to, f, get_int(pokemon_table, p, f));
                for (int f : {0x100, 0x140})
                    set_string(*table, to, f, get_string(pokemon_table, p, f));
            }
    }
    return *table;
}

// Sorting by name (kind 5) and by base Speed (kind 17, many ties) from the order by number, on
// the Dex (range 1) and on 64 copies of it: the time per row should grow with log n only.
void sort_copies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    index_list start;
    start.build_index(copied_table(copies), 2);
    index_list list;
    for (auto _ : state) {
        state.PauseTiming();
        list = start;
        state.ResumeTiming();
        sort_by_kind(list, kind, false, 0);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["rows"] = start.count();
    state.SetItemsProcessed(state.iterations() * start.count());
    state.SetLabel(charset_to_utf8(column_caption(kind)));
}

// The floor of sort_copies: std::stable_sort of the rows with their keys already beside them
// (the field's values, or the names as texts), as a program that kept them so would sort.
template <typename Key>
void stable_sort_floor(benchmark::State& state, const std::vector<std::pair<Key, std::int32_t>>& start,
                       bool (*less)(const Key&, const Key&)) {
    std::vector<std::pair<Key, std::int32_t>> rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows = start;
        state.ResumeTiming();
        std::stable_sort(rows.begin(), rows.end(),
                         [less](const auto& a, const auto& b) { return less(a.first, b.first); });
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(start.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(start.size()));
}

void sort_copies_floor(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const dex_table& table = copied_table(copies);
    index_list start;
    start.build_index(table, 2);
    const int field = kind_field(kind);
    if (field >= dex_first_string_field) {
        std::vector<std::pair<const std::string*, std::int32_t>> rows;
        for (std::int32_t record : start.items())
            rows.emplace_back(&record_string(table, record, field), record);
        stable_sort_floor<const std::string*>(state, rows,
                                              [](const std::string* const& a, const std::string* const& b) { return *a < *b; });
    } else {
        std::vector<std::pair<std::int32_t, std::int32_t>> rows;
        for (std::int32_t record : start.items())
            rows.emplace_back(get_int(table, record, field), record);
        stable_sort_floor<std::int32_t>(state, rows, [](const std::int32_t& a, const std::int32_t& b) { return a < b; });
    }
    state.SetLabel(charset_to_utf8(column_caption(kind)));
}

BENCHMARK(sort_kind)->Apply(every_kind)->Unit(benchmark::kMicrosecond);
BENCHMARK(sort_copies)->Args({1, 5})->Args({64, 5})->Args({1, 17})->Args({64, 17})->Unit(benchmark::kMicrosecond);
BENCHMARK(sort_copies_floor)->Args({1, 5})->Args({64, 5})->Args({1, 17})->Args({64, 17})->Unit(benchmark::kMicrosecond);
BENCHMARK(filter_kind)->Apply(every_filter)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_over_program(argc, argv); }
