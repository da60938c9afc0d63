#!/usr/bin/env bash
# Runs the desktop backend's X11 checks (sdl_x11_tests) on an Xvfb display of their own.
#   sdl_x11_test.sh TESTS OUTPUT_FOLDER
set -euo pipefail
tests=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/../support/x11_e2e.sh"
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_display 640x480x24
# In a sanitizer build, the leak check ignores what SDL's system libraries keep.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../support/lsan.supp:print_suppressions=0"
"$tests"
