// `dex_compiler`: the command's entry point.
#include "tools/dex_compiler/dex_compiler_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("dex_compiler", [&] { return dex_compiler_command(argc, argv); });
}
