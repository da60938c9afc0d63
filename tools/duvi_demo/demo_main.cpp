// duvi-demo: the command's entry point.
#include "tools/duvi_demo/demo_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("duvi-demo", [&] { return demo_command(argc, argv); });
}
