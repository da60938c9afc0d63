// `font_compiler`: the command's entry point.
#include "tools/font_compiler/font_compiler_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("font_compiler", [&] { return font_compiler_command(argc, argv); });
}
