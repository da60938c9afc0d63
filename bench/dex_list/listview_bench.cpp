// Drawing a full list view of the Pokémon list: every caption and cell asked of the owner,
// answered from the list model, and drawn with the skin font and separators.
#include "bench/dex_list/bench_program.h"
#include "dex/dex_table.h"
#include "dex_list/column_kinds.h"
#include "duvi/controlarray.h"
#include "duvi/font.h"
#include "ovui/listview.h"

#include <benchmark/benchmark.h>

namespace {

// The owner's side of the drawing questions, as the Pokédex window answers them.
class bench_owner : public controlarray {
public:
    explicit bench_owner(const index_list& list) : m_list(list) {}
    tw_result on_control_notify(const char*, int msg, int, int x, int y, void*) override {
        switch (msg) {
        case NOTIFY_TYPE_GETSELECTED:
            return 3;
        case NOTIFY_TYPE_GETCAPTION:
            m_answer = column_short_caption(x);
            return reinterpret_cast<tw_result>(m_answer.c_str());
        case NOTIFY_TYPE_GETITEM:
            m_answer = y < m_list.count() ? cell_text(m_list, x, y) : std::string();
            return reinterpret_cast<tw_result>(m_answer.c_str());
        case NOTIFY_TYPE_GETHILITED:
            return x == 1 ? 2 : 0;
        default:
            return -2;
        }
    }

private:
    const index_list& m_list;
    std::string m_answer;
};

void draw_list_view(benchmark::State& state) {
    index_list list;
    list.build_index(pokemon_table, 2);
    bench_owner owner(list);
    // The Pokédex window's list: 270 x 336 with a 20-pixel caption row, separators of the
    // skin, and the columns the program starts with plus a few more.
    listview view(20, 4, 2, 120, 2, 121);
    view.attach(&owner, "LIST");
    view.move({0, 0, static_cast<int>(state.range(0)), 336});
    for (int kind : {5, 6, 7, 11, 12, 26})
        view.on_notify(NOTIFY_TYPE_ADDCAPTION, kind, 0, kind_alignment(kind), nullptr);
    bitmap target(view.rect().w, view.rect().h);
    const tw_rect all{0, 0, view.rect().w, view.rect().h};
    for (auto _ : state) {
        view.draw(&target, all, 0, 0);
        benchmark::DoNotOptimize(target.pixels());
    }
    state.SetItemsProcessed(state.iterations() * 7 * (view.visible_rows() + 1));
}

BENCHMARK(draw_list_view)->Arg(270)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!load_bench_program())
        return 1;
    if (!font_get(0) || text_width("Bulbasaur") == 0)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
