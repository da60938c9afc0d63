// `skinview`: the command's entry point.
#include "tools/skinview/skinview_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("skinview", [&] { return skinview_command(argc, argv); });
}
