#!/usr/bin/env bash
# skinview without a display: the start window and the Pokédex window render to PNG files of
# their size, and wrong arguments or a missing template end with their exit codes.
#   skinview_png.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$1
out=$2
mkdir -p "$out"
failures=0
expect() {  # expect DESCRIPTION EXIT_CODE COMMAND...
  local what=$1 want=$2
  shift 2
  set +e
  "$@" >"$out/last.log" 2>&1
  local got=$?
  set -e
  if [ "$got" = "$want" ]; then
    echo "ok: $what"
  else
    echo "FAIL: $what (exit $got, expected $want)"
    cat "$out/last.log"
    failures=$((failures + 1))
  fi
}
size_of() { identify -format '%wx%h' "$1"; }

expect "the start window renders" 0 "$app/skinview" 3 22 --png "$out/start_window.png"
[ "$(size_of "$out/start_window.png")" = 380x220 ] || { echo "FAIL: start window size"; failures=$((failures + 1)); }
expect "the Pokédex window renders by archive name" 0 "$app/skinview" ovuiwndf.pck 1 --region 0 --png "$out/dex_window.png"
[ "$(size_of "$out/dex_window.png")" = 830x540 ] || { echo "FAIL: Pokédex window size"; failures=$((failures + 1)); }
expect "a missing template" 1 "$app/skinview" 3 200 --png "$out/none.png"
expect "no such archive" 2 "$app/skinview" 9 1 --png "$out/none.png"
expect "no part number" 2 "$app/skinview" 3 x
expect "an unknown option" 2 "$app/skinview" 3 1 --frobnicate
[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
