// The application icon and cursor table of the window tools.
#include "duvi/tool_resources.h"

#include "base/app_resources.h"
#include "duvi/app_images.h"
#include "platform/platform.h"

// Stores the instance, then adds one cursor per entry of cursor_resource_ids, in that order and
// without skipping failures, because the position identifies the cursor, and finally makes the
// large icon.
void load_tool_resources(void* instance) {
    app_resources.instance = instance;
    for (int id : cursor_resource_ids) {
        const cursor_resource* r = find_cursor_resource(id);
        app_resources.add_cursor(r ? the_windows().create_cursor(cursor_resource_image(id), r->hot_x, r->hot_y) : 0);
    }
    app_resources.large_icon =
        the_windows().create_icon(icon_resource_image(app_icon_resource_id, app_large_icon_size));
}
