// The resources a tool that opens windows of its own installs before its first window, as
// the program's start-up does for itself.
#pragma once

// Sets the instance and fills app_resources with the 32 x 32 application icon and the cursor
// table, made through the window layer from the executable's images; a cursor that cannot be
// made is 0, so that its index still means the same cursor.
void load_tool_resources(void* instance);
