// The list demo's window: the Pokédex window with the demo's extra columns.
#include "tools/list_demo/list_demo_window.h"

#include "dex_list/column_kinds.h"

namespace {

// The columns the demo shows besides the window's own: kind and width.
struct extra_column {
    int kind;
    int width;
};
constexpr extra_column extra_columns[] = {{11, 64}, {12, 72}, {26, 150}};

}  // namespace

list_demo_window::list_demo_window(std::FILE* log) {
    journal().set_stream(log);
    for (const extra_column& c : extra_columns)
        array2control("LIST", NOTIFY_TYPE_ADDCAPTION, c.kind, c.width, kind_alignment(c.kind), nullptr);
}
