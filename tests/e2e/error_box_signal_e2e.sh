#!/usr/bin/env bash
# The last error box of a run that bad data stops, on a real X server (Xvfb): SIGTERM and
# SIGINT end the run, the box included, with the stop's exit code (0xBAD, 173 to a POSIX
# parent), and a program killed outright takes its box along.
#   error_box_signal_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$1
out=$2
mkdir -p "$out"
rm -rf "$out/program"
source "$(dirname "$0")/../support/x11_e2e.sh"

program_pid=
box_pid=
kill_on_exit program_pid box_pid
start_display 1024x768x24

# In a sanitizer build, the leak check ignores what SDL's system libraries keep.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/../support" && pwd)/lsan.supp:print_suppressions=0"

# A program folder whose window palette archive is cut short: the start stops and shows the
# box of the bad files.
cp -r "$app" "$out/program"
head -c 100 "$app/ovuiwpal.pck" >"$out/program/ovuiwpal.pck"
cd "$out/program"

# Whether process $1 still runs (a zombie whose parent is gone counts as ended).
running() { [ -e "/proc/$1" ] && ! sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | grep -q '^Z'; }
ended() { ! running "$1"; }

# Starts the program and waits up to ten seconds for the box, the process it shows it in.
start_with_box() {
  DUVI_PLATFORM=sdl ./start >"$out/start-$1.log" 2>&1 &
  program_pid=$!
  box_pid=
  for _ in $(seq 100); do
    box_pid=$(pgrep -P "$program_pid" | head -1 || true)
    [ -n "$box_pid" ] && break
    sleep 0.1
  done
  sleep 0.5
}

for signal in TERM INT; do
  start_with_box "$signal"
  check "the box of the bad files is shown (before SIG$signal)" test -n "$box_pid"
  shot "box-$signal"
  kill "-$signal" "$program_pid"
  wait_exit "$program_pid"
  check "SIG$signal ends the run with the stop's exit code (status $status)" test "$status" = 173
  check "SIG$signal ends the box" ended "${box_pid:-0}"
done

start_with_box KILL
check "the box of the bad files is shown (before SIGKILL)" test -n "$box_pid"
kill -KILL "$program_pid"
for _ in $(seq 20); do
  running "${box_pid:-0}" || break
  sleep 0.1
done
check "the box goes with a program killed outright" ended "${box_pid:-0}"
finish_checks
