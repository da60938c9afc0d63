// `lang_compiler`: the command's entry point.
#include "tools/lang_compiler/lang_compiler_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("lang_compiler", [&] { return lang_compiler_command(argc, argv); });
}
