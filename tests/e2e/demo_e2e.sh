#!/usr/bin/env bash
# End-to-end test of the toolkit on a real X display: runs duvi-demo under Xvfb, drives it
# with xdotool (moves, clicks, drags, the wheel, keys), checks the operations its windows
# report, compares a screenshot with the frame the toolkit painted, and checks that a click
# outside the window's outline reaches the window behind it instead.
#
# Usage: demo_e2e.sh DEMO PROGRAM_FOLDER WORK_FOLDER     (exit 77: skipped)
set -u
demo=$1
data=$2
work=$3

for tool in Xvfb xdotool xdpyinfo xwininfo import convert compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$work"
rm -f "$work"/events.log "$work"/frame.png "$work"/screen.png "$work"/window.png

xvfb_pid=
demo_pid=
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number itself and tells it, so two runs at the
# same time never share one.
rm -f "$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "skipped: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "skipped: Xvfb did not start"; exit 77; }

log=$work/events.log
failures=0
passed=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
ok() {
  echo "ok: $*"
  passed=$((passed + 1))
}
lines() { wc -l <"$log"; }
# The lines written after line $1, without the paint reports.
since() { tail -n +"$(($1 + 1))" "$log" | grep -v '^painted '; }
wait_for() {  # PATTERN FROM: wait up to 4 s for a line equal to PATTERN after line FROM
  for _ in $(seq 1 40); do
    since "$2" | grep -qxF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# CHECK NAME FROM LAST-LINE EXPECTED...: once LAST-LINE has appeared, the lines since FROM
# must be exactly EXPECTED.
check() {
  local name=$1 from=$2 last=$3
  shift 3
  if ! wait_for "$last" "$from"; then
    fail "$name: no '$last'; got: $(since "$from" | tr '\n' '|')"
    return
  fi
  local got expected
  got=$(since "$from")
  expected=$(printf '%s\n' "$@")
  if [ "$got" == "$expected" ]; then
    ok "$name"
  else
    fail "$name: expected $(echo "$expected" | tr '\n' '|') got $(echo "$got" | tr '\n' '|')"
  fi
}
# Screen point of window point (the window is placed at 120, 90).
at() { echo $((120 + $1)) $((90 + $2)); }
pause() { sleep 0.6; }  # longer than the double-click time

# In a sanitizer build, the leak check ignores what SDL's system libraries keep.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../support/lsan.supp:print_suppressions=0"
"$demo" --data "$data" --log "$log" --frame "$work/frame.png" --at 120,90 --backdrop &
demo_pid=$!
for _ in $(seq 1 50); do
  grep -q '^ready ' "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q '^ready ' "$log" 2>/dev/null || { echo "FAILED: the demo did not start"; cat "$log" 2>/dev/null; exit 1; }
window=$(xdotool search --name 'DUVI demo' | head -n 1)
sleep 0.3

# 1. A click in place on the red panel (window 60,80; panel 30,10).
n=$(lines)
xdotool mousemove $(at 60 80)
sleep 0.2
xdotool click 1
check "click in place" "$n" "red lup 30,10" "red ldown 30,10" "red ldragstart 30,10 30,10" "red ldrag 30,10 30,10" \
  "red ldrag 30,10 30,10" "red ldragend 30,10 30,10" "red lclick 30,10" "red lup 30,10"
pause

# 2. A one-pixel move between press and release: the drag ends, no click.
n=$(lines)
xdotool mousedown 1
sleep 0.2
xdotool mousemove $(at 61 80)
sleep 0.2
xdotool mouseup 1
check "one-pixel move" "$n" "red lup 31,10" "red ldown 30,10" "red ldragstart 30,10 30,10" "red ldrag 30,10 30,10" \
  "red ldrag 30,10 31,10" "red ldrag 31,10 31,10" "red ldragend 30,10 31,10" "red lup 31,10"
pause

# 3. A right click on the body (window 250,140; body 250,120): over at once through the
#    posted release, and the real release is a second up.
n=$(lines)
xdotool mousemove $(at 250 140)
sleep 0.2
xdotool click 3
wait_for "body rup 250,120" "$n"
sleep 0.3
check "right click" "$n" "body rup 250,120" "body rdown 250,120" "body rclick 250,120" "body rup 250,120" \
  "body rup 250,120"
pause

# 4. A drag across the body in steps (below the red panel): drag steps from the last step,
#    the end from the press.
n=$(lines)
xdotool mousemove $(at 10 140)
sleep 0.2
xdotool mousedown 1
sleep 0.2
for step in 1 2 3 4; do
  xdotool mousemove $(at $((10 + 10 * step)) $((140 + 5 * step)))
  sleep 0.1
done
xdotool mouseup 1
check "drag" "$n" "body lup 50,140" "body ldown 10,120" "body ldragstart 10,120 10,120" "body ldrag 10,120 10,120" \
  "body ldrag 10,120 20,125" "body ldrag 20,125 30,130" "body ldrag 30,130 40,135" "body ldrag 40,135 50,140" \
  "body ldrag 50,140 50,140" "body ldragend 10,120 50,140" "body lup 50,140"
pause

# 5. The wheel: one notch away, one towards the user.
n=$(lines)
xdotool mousemove $(at 250 140)
sleep 0.2
xdotool click 4
sleep 0.2
xdotool click 5
check "wheel" "$n" "wheel -1" "wheel 1" "wheel -1"

# 6. Keys: a press with its character, and a held key that repeats.
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.2
n=$(lines)
xdotool key a
check "key" "$n" "keyup 65" "keypress 65" "keydown 65" "char 97" "keyup 65"
n=$(lines)
xdotool key alt+x
if wait_for "keyup 88" "$n" && wait_for "keyup 18" "$n"; then
  # The two releases come in whichever order xdotool sends them.
  got=$(since "$n" | grep -v '^keyup ' | tr '\n' '|')
  if [ "$got" == "keypress 18|keydown 18|keypress 88|keydown 88|syschar 120|" ]; then
    ok "key with alt"
  else
    fail "key with alt: got $got"
  fi
else
  fail "key with alt: no key ups"
fi
n=$(lines)
xdotool keydown b
sleep 0.9
xdotool keyup b
if wait_for "keyup 66" "$n"; then
  presses=$(since "$n" | grep -cx 'keypress 66')
  downs=$(since "$n" | grep -cx 'keydown 66')
  if [ "$presses" -eq 1 ] && [ "$downs" -ge 2 ]; then
    ok "key repeat ($downs key downs, one press)"
  else
    fail "key repeat: $presses presses and $downs key downs"
  fi
else
  fail "key repeat: no key up"
fi

# 7. A click in the hole of the outline reaches the window behind, not the demo window.
n=$(lines)
xdotool mousemove $(at 215 140)
sleep 0.2
xdotool click 1
check "click outside the outline" "$n" "backdrop lup 335,230" "backdrop ldown 335,230" \
  "backdrop ldragstart 335,230 335,230" "backdrop ldrag 335,230 335,230" "backdrop ldrag 335,230 335,230" \
  "backdrop ldragend 335,230 335,230" "backdrop lclick 335,230" "backdrop lup 335,230"
pause

# 8. The screen shows exactly what the toolkit painted inside the outline; outside it the
#    magenta window behind shows through.
xdotool windowfocus --sync "$window" 2>/dev/null || true
n=$(lines)
xdotool key F12
if wait_for "frame written" "$n"; then
  sleep 0.3
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop 320x220+120+90 +repage "$work/window.png"
  differing=$(compare -metric AE "$work/window.png" "$work/frame.png" null: 2>&1)
  inside=$(sed -n 's/^outline area //p' "$log")
  outside=$((320 * 220 - inside))
  if [ "$differing" == "$outside" ]; then
    ok "screenshot equals the painted frame inside the outline ($inside pixels)"
  else
    fail "screenshot: $differing pixels differ from the frame, expected the $outside outside the outline"
  fi
else
  fail "screenshot: the frame was not written"
fi

# 9. The title strip moves the window with the pointer.
n=$(lines)
xdotool mousemove $(at 100 10)
sleep 0.2
xdotool mousedown 1
sleep 0.2
for step in 1 2 3; do
  xdotool mousemove $(at $((100 + 10 * step)) $((10 + 7 * step)))
  sleep 0.1
done
xdotool mouseup 1
check "window drag" "$n" "handle dragend 150,111" "handle dragstart" "handle dragend 150,111"
geometry=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p;s/^ *Absolute upper-left Y: *//p' | tr '\n' ',')
[ "$geometry" == "150,111," ] && ok "the system window moved to 150,111" || fail "the system window is at $geometry"

# 10. Escape ends the demo.
xdotool windowfocus --sync "$window" 2>/dev/null || true
n=$(lines)
xdotool key Escape
if wait_for "done" "$n"; then
  ok "escape ends the demo"
else
  fail "escape: the demo did not end"
fi
for _ in $(seq 1 30); do
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$demo_pid" 2>/dev/null && fail "the demo is still running"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
