// The memory of window surfaces: a template of many elements at the largest size a record
// allows costs no pixels until something paints into a surface, and only the top-level
// window's surface is ever painted.
#include "duvi/tw_template.h"
#include "tests/duvi/skin_test_support.h"
#include "tests/duvi/template_bytes.h"

namespace {

class surface_memory_test : public skin_test {};

// The bytes of every surface in the tree below and including `w`.
std::size_t tree_bytes(triwindow& w) {
    std::size_t total = w.surface().allocated_bytes();
    if (auto* container = dynamic_cast<tw_container*>(&w))
        for (int i = 0; i < container->children().size(); ++i)
            if (triwindow* child = container->children().get(i))
                total += tree_bytes(*child);
    return total;
}

int tree_size(triwindow& w) {
    int n = 1;
    if (auto* container = dynamic_cast<tw_container*>(&w))
        for (int i = 0; i < container->children().size(); ++i)
            if (triwindow* child = container->children().get(i))
                n += tree_size(*child);
    return n;
}

std::string huge_template(int fills, int nested) {
    std::vector<record_fields> records;
    for (int i = 0; i < fills; ++i)
        records.push_back({.tpe = 1, .x = i, .y = i, .w = 4000, .h = 4000, .id4 = "FILL"});
    for (int i = 0; i < nested; ++i)
        records.push_back({.tpe = 2, .bf = 3, .bp = 1, .x = 0, .y = 0, .w = 4000, .h = 4000, .id4 = "NEST"});
    return template_bytes(4000, 4000, records);
}

TEST_F(surface_memory_test, a_template_of_many_huge_elements_costs_only_the_painted_top_level_surface) {
    // Without surfaces made on first use these 1 + 30 + 10 * 31 windows would ask for over
    // 20 GB at 64 MB each.
    write_ui_archive(3, {"", huge_template(30, 0)});
    auto content = std::make_unique<tw_template>();
    std::string bytes = huge_template(30, 10);
    content->build_from_template(bytes_of(bytes), static_cast<int>(bytes.size()), 0, nullptr);
    ASSERT_EQ(tree_size(*content), 1 + 30 + 10 * 31);
    EXPECT_EQ(content->surface().width(), 4000);
    EXPECT_EQ(tree_bytes(*content), 0u);

    auto host = make_host(300, 200);
    tw_template* placed = content.release();
    host->link(placed);
    run();
    EXPECT_EQ(placed->rect(), (tw_rect{0, 0, 4000, 4000}));
    EXPECT_EQ(tree_bytes(*placed), 0u);
    EXPECT_EQ(host->surface().allocated_bytes(), std::size_t{300} * 200 * 4);
}

}  // namespace
