// The executable's icon and cursors: the cursor table's order and hot spots, and pictures
// whose hot spot lies on the drawn shape.
#include "base/app_resources.h"
#include "duvi/app_images.h"

#include <gtest/gtest.h>

namespace {

// The hot spot of each cursor of the table, in table order.
struct hot_spot {
    int x;
    int y;
};
constexpr hot_spot expected_hot_spots[app_cursor_count] = {
    {10, 5}, {12, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {16, 15}, {15, 15}, {15, 15}, {14, 14}, {14, 16}};

TEST(app_images, every_cursor_of_the_table_exists_with_the_table_hot_spot_on_its_shape) {
    for (int index = 0; index < app_cursor_count; ++index) {
        int id = cursor_resource_ids[index];
        const cursor_resource* r = find_cursor_resource(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_EQ(r->hot_x, expected_hot_spots[index].x) << id;
        EXPECT_EQ(r->hot_y, expected_hot_spots[index].y) << id;
        platform_image image = cursor_resource_image(id);
        ASSERT_EQ(image.width, 32);
        ASSERT_EQ(image.height, 32);
        ASSERT_EQ(image.pixels.size(), 32u * 32u);
        EXPECT_NE(image.pixels[static_cast<std::size_t>(r->hot_y) * 32 + r->hot_x] >> 24, 0u)
            << "cursor " << id << " (" << r->purpose << ") has nothing at its hot spot";
    }
    // Different purposes look different.
    EXPECT_NE(cursor_resource_image(111).pixels, cursor_resource_image(112).pixels);
    EXPECT_NE(cursor_resource_image(106).pixels, cursor_resource_image(107).pixels);
    EXPECT_NE(find_cursor_resource(103), nullptr);  // in the executable, not in the table
    EXPECT_EQ(find_cursor_resource(110), nullptr);
    EXPECT_TRUE(cursor_resource_image(110).pixels.empty());
}

TEST(app_images, the_icon_comes_in_both_sizes) {
    for (int size : {16, 32}) {
        platform_image icon = icon_resource_image(app_icon_resource_id, size);
        ASSERT_EQ(icon.width, size);
        EXPECT_NE(icon.pixels[static_cast<std::size_t>(size / 2) * size + size / 2] >> 24, 0u);
        EXPECT_EQ(icon.pixels[0] >> 24, 0u);  // rounded corner
    }
    EXPECT_TRUE(icon_resource_image(102, 32).pixels.empty());
}

}  // namespace
