#!/usr/bin/env bash
# skinview on a real X server (Xvfb), driven with xdotool: the start window shows its shaped
# splash, a drag on a mover moves the window, a drag on a sizer resizes it and the outline
# follows, a click outside the outline does not reach the window, and SIGTERM ends the
# program. Screenshots of each step are left in the output folder.
#   skinview_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
source "$(dirname "$0")/../support/x11_e2e.sh"

viewer_pid=
kill_on_exit viewer_pid
start_display

# In a sanitizer build, the leak check ignores what SDL's system libraries keep.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../support/lsan.supp:print_suppressions=0"

# Starts skinview with the given arguments and waits for its window.
start_viewer() {
  local log=$1
  shift
  "$app/skinview" "$@" >"$log" 2>&1 &
  viewer_pid=$!
  for _ in $(seq 100); do
    grep -q '^window ' "$log" 2>/dev/null && break
    sleep 0.1
  done
  wid=
  for _ in $(seq 50); do
    wid=$(xdotool search --onlyvisible --pid "$viewer_pid" 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "FAIL: no window for skinview $*"; cat "$log"; exit 1; }
  sleep 0.5
  read_geometry
}
# Asks skinview to end with SIGTERM, as a session manager would, and checks that it does.
stop_viewer() {
  kill -TERM "$viewer_pid" 2>/dev/null || true
  wait_exit "$viewer_pid"
  if [ "$status" = running ]; then
    kill -9 "$viewer_pid" 2>/dev/null || true
    wait "$viewer_pid" 2>/dev/null || true
  fi
  viewer_pid=
  check "SIGTERM ends skinview within seconds (exit status $status)" [ "$status" = 0 ]
}
read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}
# Waits (up to 5 s, for a loaded machine) until the window stands at X,Y with size WxH
# ("-" for a value that does not matter), then reads its geometry once more after the repaint.
wait_geometry() {
  local want_x=$1 want_y=$2 want_w=$3 want_h=$4
  for _ in $(seq 50); do
    read_geometry
    if { [ "$want_x" = - ] || [ "$wx" = "$want_x" ]; } && { [ "$want_y" = - ] || [ "$wy" = "$want_y" ]; } &&
       { [ "$want_w" = - ] || [ "$ww" = "$want_w" ]; } && { [ "$want_h" = - ] || [ "$wh" = "$want_h" ]; }; then
      break
    fi
    sleep 0.1
  done
  sleep 0.3
  read_geometry
}
# The colour of a screen pixel in the last screenshot, as "r,g,b".
pixel() { convert "$out/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
is_black() { [ "$(pixel "$1" "$2" "$3")" = "0,0,0" ]; }
is_not_black() { ! is_black "$@"; }
press_count() { grep -c '^press' "$1" || true; }
drag() {  # drag FROM_X FROM_Y TO_X TO_Y (screen), in small steps
  local x0=$1 y0=$2 x1=$3 y1=$4
  xdotool mousemove "$x0" "$y0"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for step in 1 2 3 4; do
    xdotool mousemove $((x0 + (x1 - x0) * step / 4)) $((y0 + (y1 - y0) * step / 4))
    sleep 0.15
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.5
}

# --- The start window: a shaped splash that moves with a drag anywhere on it.
start_viewer "$out/splash.log" 3 22
check "the splash window is 380 x 220" [ "$ww,$wh" = "380,220" ]
shot splash
check "the corner outside the outline shows the desktop" is_black splash $((wx + 2)) $((wy + 2))
check "the top right above the body shows the desktop" is_black splash $((wx + 375)) $((wy + 8))
check "the body is painted" is_not_black splash $((wx + 200)) $((wy + 150))
check "the lens is painted" is_not_black splash $((wx + 58)) $((wy + 10))

x0=$wx y0=$wy
xdotool mousemove $((wx + 3)) $((wy + 3))
sleep 0.3
xdotool click 1
sleep 0.3
drag $((wx + 3)) $((wy + 3)) $((wx + 43)) $((wy + 33))
read_geometry
check "a click and a drag outside the outline do not reach the window" [ "$(press_count "$out/splash.log")" = 0 ]
check "a drag outside the outline does not move the window" [ "$wx,$wy" = "$x0,$y0" ]
drag $((wx + 200)) $((wy + 150)) $((wx + 240)) $((wy + 180))
wait_geometry $((x0 + 40)) $((y0 + 30)) - -
check "a press inside the outline reaches the window" [ "$(press_count "$out/splash.log")" = 1 ]
check "a drag on the mover moves the window by the drag" [ "$wx,$wy" = "$((x0 + 40)),$((y0 + 30))" ]
shot splash-moved
check "the moved splash is painted at its new place" is_not_black splash-moved $((wx + 200)) $((wy + 150))
check "the old corner shows the desktop" is_black splash-moved $((x0 + 20)) $((y0 + 20))
stop_viewer

# --- The Pokédex window: its sizer drags the bottom edge and the outline follows.
start_viewer "$out/dex.log" 3 1 --min 830x400
check "the Pokédex window is 830 x 540" [ "$ww,$wh" = "830,540" ]
shot dex
check "below the window is the desktop" is_black dex $((wx + 100)) $((wy + 580))
x0=$wx y0=$wy
drag $((wx + 340)) $((wy + 528)) $((wx + 340)) $((wy + 588))
wait_geometry - - 830 600
check "the sizer made the window 60 pixels taller" [ "$ww,$wh" = "830,600" ]
check "the window stayed where it was" [ "$wx,$wy" = "$x0,$y0" ]
shot dex-sized
check "the outline grew with the window" is_not_black dex-sized $((wx + 100)) $((wy + 580))
check "the rounded corner followed the bottom" is_black dex-sized $((wx + 1)) $((wy + 598))
drag $((wx + 340)) $((wy + 588)) $((wx + 340)) $((wy + 100))
wait_geometry - - - 400
check "the sizer stops at the minimum height" [ "$wh" = 400 ]
shot dex-minimum
stop_viewer

finish_checks
