// `skin_compiler`: the command's entry point.
#include "tools/skin_compiler/skin_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("skin_compiler", [&] { return skin_compiler_command(argc, argv); });
}
