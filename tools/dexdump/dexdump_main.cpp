// `dexdump`: the command's entry point.
#include "tools/dexdump/dexdump_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("dexdump", [&] { return dexdump_command(argc, argv); });
}
