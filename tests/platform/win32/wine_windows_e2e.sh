#!/usr/bin/env bash
# The Windows programs' windows on a real X server (Xvfb) through Wine, driven with xdotool:
# skinview.exe shows the shaped start window (outside the outline is the desktop, inside is
# painted), a press inside the outline reaches it and a drag on its mover moves it; then
# start.exe runs its start-up with its windows to a normal end, and when the Pokédex window
# is part of the build, a click on a row opens the detail page and the close key ends the run.
# Screenshots of each step are left in the output folder.
#   wine_windows_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
rm -f "$out"/*.png "$out"/*.log
for tool in Xvfb xdotool import xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
wine_run="$(cd "$(dirname "$0")/../../../scripts" && pwd)/wine-run"
source "$(dirname "$0")/../../support/x11_e2e.sh"

program_pid=
kill_on_exit program_pid
# Wine puts every window of a prefix on the display its first process found, so a display
# that is already there (the one the Wine tests run on) is the one to use.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_display
fi

# The first visible window of a Windows program (Wine names the X class after the file).
find_window() {  # find_window EXE SECONDS
  wid=
  for _ in $(seq $(($2 * 10))); do
    wid=$(xdotool search --onlyvisible --class "$1" 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}
pixel() { convert "$out/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
is_black() { [ "$(pixel "$1" "$2" "$3")" = "0,0,0" ]; }
is_not_black() { ! is_black "$@"; }
press_count() { tr -d '\r' <"$1" | grep -c '^press' || true; }
drag() {  # drag FROM_X FROM_Y TO_X TO_Y (screen), in small steps
  local x0=$1 y0=$2 x1=$3 y1=$4
  xdotool mousemove "$x0" "$y0"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for step in 1 2 3 4; do
    xdotool mousemove $((x0 + (x1 - x0) * step / 4)) $((y0 + (y1 - y0) * step / 4))
    sleep 0.2
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.8
}

# --- skinview.exe: the shaped start window.
(cd "$app" && exec "$wine_run" ./skinview.exe 3 22) >"$out/skinview.log" 2>&1 &
program_pid=$!
find_window skinview.exe 60 || { echo "FAIL: no window for skinview.exe"; cat "$out/skinview.log"; exit 1; }
sleep 1
read_geometry
check "the splash window is 380 x 220" [ "$ww,$wh" = "380,220" ]
shot skinview-splash
check "the corner outside the outline shows the desktop" is_black skinview-splash $((wx + 2)) $((wy + 2))
check "the body is painted" is_not_black skinview-splash $((wx + 200)) $((wy + 150))
check "the lens is painted" is_not_black skinview-splash $((wx + 58)) $((wy + 10))
x0=$wx y0=$wy
drag $((wx + 200)) $((wy + 150)) $((wx + 240)) $((wy + 180))
read_geometry
check "a press inside the outline reaches the window" [ "$(press_count "$out/skinview.log")" -ge 1 ]
check "a drag on the mover moves the window by the drag" [ "$wx,$wy" = "$((x0 + 40)),$((y0 + 30))" ]
shot skinview-moved
check "the moved splash is painted at its new place" is_not_black skinview-moved $((wx + 200)) $((wy + 150))
check "the old corner shows the desktop" is_black skinview-moved $((x0 + 20)) $((y0 + 20))
kill -9 "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

# --- start.exe: the start-up with its windows, in a copy of the program folder.
run_folder="$out/program"
rm -rf "$run_folder"
mkdir -p "$run_folder"
cp "$app"/*.exe "$app"/*.dll "$app"/*.pck "$run_folder/"
(cd "$run_folder" && exec "$wine_run" ./start.exe -cf) >"$out/start.log" 2>&1 &
program_pid=$!
shots=0
dex_wid=
# Screenshots while it runs; the Pokédex window is the one of 830 x 540.
for _ in $(seq 600); do
  kill -0 "$program_pid" 2>/dev/null || break
  for w in $(xdotool search --onlyvisible --class start.exe 2>/dev/null); do
    wid=$w
    read_geometry
    if [ "$ww,$wh" = "830,540" ]; then dex_wid=$w; fi
    if [ "$shots" -lt 3 ]; then
      shots=$((shots + 1))
      shot "start-$shots"
      # A window comes up with its picture, never as an empty rectangle.
      check "start.exe's window of ${ww}x${wh} is painted when it appears (shot $shots)" \
        is_not_black "start-$shots" $((wx + ww / 2)) $((wy + wh / 2))
    fi
  done
  [ -n "$dex_wid" ] && break
  sleep 0.1
done
if [ -n "$dex_wid" ]; then
  wid=$dex_wid
  sleep 1
  read_geometry
  shot dex-window
  check "the Pokédex window is painted" is_not_black dex-window $((wx + 400)) $((wy + 300))
  xdotool mousemove $((wx + 200)) $((wy + 150)) click 1
  sleep 1.5
  shot dex-detail
  check "a click on a row changes the window (the detail page)" \
    [ "$(compare -metric AE "$out/dex-window.png" "$out/dex-detail.png" null: 2>&1 || true)" != 0 ]
  # The close key on the right-hand edge, at the far right of the wide shape.
  xdotool mousemove $((wx + ww - 20 + 3 + 6)) $((wy + 14 + 6)) click 1
else
  echo "note: start.exe showed no Pokédex window in this build"
fi
wait_exit "$program_pid"
for _ in $(seq 20); do [ "$status" = running ] && wait_exit "$program_pid"; done
check "start.exe ends on its own with exit code 0 (status $status)" [ "$status" = 0 ]
[ "$status" = running ] || program_pid=
check "start.exe showed its windows" [ "$shots" -ge 1 ]
check "the log tells the whole run" grep -q "LOGGING TO FILE FINISHED" "$run_folder/log.log"

finish_checks
