// list-demo: the command's entry point.
#include "tools/list_demo/list_demo_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("list-demo", [&] { return list_demo_command(argc, argv); });
}
