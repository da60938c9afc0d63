// `icon_export`: the command's entry point.
#include "tools/icon_export/icon_export_command.h"

int main(int argc, char** argv) { return icon_export_command(argc, argv); }
