// `pck`: create, list and extract ".pck" archives.
#include "tools/pck/pck_command.h"
#include "tools/tool_support/tool_support.h"

int main(int argc, char** argv) {
    return run_tool("pck", [&] { return pck_command(argc, argv); });
}
