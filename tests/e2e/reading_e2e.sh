#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool, in both languages:
#  - the comparison chart of Onix: the value of a bar in the status bar when the pointer is
#    over it (Onix's 880 cm), and the values each scale marks;
#  - the about box from the lens menu, closed with its key: typed digits then reach the
#    Pokédex window without a click on it;
#  - Wurmple's egg moves and Unown's TM/HM moves, empty lists that say so;
#  - at DUVI_SCALE=2 on a 1600 x 1200 screen, too small for the 1660 x 1080 window: the
#    scale is kept, said in one log line, and the close key is on the screen and ends the
#    run. (The density's own choice is not seen here: SDL reads no density from Xvfb.)
# The window's journal says what it did; every step is left as a screenshot in the output
# folder (LANGUAGE-NAME.png, cropped to the window).
#   reading_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER      (exit 77: skipped)
set -euo pipefail
for tool in Xvfb xdotool xdpyinfo xwininfo import convert iconv; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
app=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png "$out"/*.log "$out"/*.txt "$out"/*.out
source "$(dirname "$0")/../support/x11_e2e.sh"
source "$(dirname "$0")/../support/journal_e2e.sh"

start_pid=
kill_on_exit start_pid

onix=95 wurmple=265 unown=201 pikachu=25

move() { xdotool mousemove "$1" "$2"; sleep 0.2; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.2; }
shown_windows() { xdotool search --onlyvisible --pid "$start_pid" 2>/dev/null || true; }
shot_window() {
  import -window root "$out/full.png"
  convert "$out/full.png" -crop "$((ww + 20))x$((wh + 20))+$((wx - 10))+$((wy - 10))" +repage "$out/$lang-$1.png"
  rm -f "$out/full.png"
}
# The last journal line that starts with PREFIX, in UTF-8 (the window writes the program's
# own character set, which grep would take for binary data).
utf8_last() { { grep -a "^$1" "$journal" || true; } | tail -n 1 | iconv -f CP1250 -t UTF-8; }

# The chart's place in the window: its tab's page, then the chart in it (410 x 262).
chart_x() { echo $((wx + 366 + 10 + $1)); }
chart_y() { echo $((wy + 80 + 50 + $1)); }

chart_values() {
  open_number "$onix"
  tab 5
  local before
  before=$(count '^chart bar subject')
  # Onix, the current Pokémon, is the third group of (410 + 8) / 5 = 83 pixels.
  move "$(chart_x $((2 * 83 + 10)))" "$(chart_y 200)"
  await '^chart bar subject' "$before" || true
  local expected="Onix: Height 880 cm"
  [ "$lang" = cz ] && expected="Onix: Výška 880 cm"
  check "$lang: the pointer over Onix's bar says \"$expected\" ($(utf8_last 'chart bar subject'))" \
    [ "$(utf8_last 'chart bar subject')" = "chart bar subject 2 series 0 value 880 hint $expected" ]
  check "$lang: the height scale marks four values up to the tallest Pokémon ($(utf8_last 'chart ticks'))" \
    grep -qE '^chart ticks units 1 (\[[0-9., ]+ cm\] ){3}\[1.?450 cm\]$' <(utf8_last 'chart ticks')
  shot_window chart-onix
  # Off the bars (the empty subject between the minimum and Onix) the hint goes.
  before=$(count '^chart bar none')
  move "$(chart_x $((83 + 10)))" "$(chart_y 200)"
  await '^chart bar none' "$before" || true
  check "$lang: the pointer off the bars empties the hint" [ "$(count '^chart bar none')" -gt "$before" ]
  # With the weight beside the height, each scale marks its own values.
  click "$(tx $((140 + 16)))" "$(ty 16)"
  read_menu $((0x2000001))
  before=$(count '^chart measures')
  click $((mx + 40)) $((my + 8 + 16 * 2 + 8 + 8))
  await '^chart measures' "$before" || true
  check "$lang: with the weight, two scales are marked ($(utf8_last 'chart ticks'))" \
    grep -qE '^chart ticks units 1 .* units 2 (\[[0-9., ]+ kg\] ){3}\[[0-9., ]+ kg\]$' <(utf8_last 'chart ticks')
  before=$(count '^chart bar subject')
  move "$(chart_x $((2 * 83 + 37 + 10)))" "$(chart_y 250)"
  await '^chart bar subject' "$before" || true
  check "$lang: Onix's weight bar says 210 kg ($(utf8_last 'chart bar subject'))" \
    grep -qE '^chart bar subject 2 series 1 value 210000 hint Onix: .* 210 kg$' <(utf8_last 'chart bar subject')
  shot_window chart-onix-weight
}

empty_lists() {
  open_number "$wurmple"
  tab 4
  check "$lang: Wurmple has no egg moves" [ -n "$(last "egg moves of record $wurmple rows 0")" ]
  shot_window egg-wurmple
  open_number "$unown"
  tab 6
  shot_window tm-unown
}

about_then_keys() {
  click $((wx + 18 + 30)) $((wy + 16 + 30))
  read_menu 2
  click $((mx + 40)) $((my + 16))
  await '^message window at ' || true
  check "$lang: the lens menu's title opens the about box" [ -n "$(last 'message window at ')" ]
  local bx by bw bh before
  read -r bx by bw bh < <(last 'message window at' | sed -E 's/.* at ([0-9-]+),([0-9-]+) size ([0-9]+)x([0-9]+)/\1 \2 \3 \4/')
  shot_window about
  click $((bx + bw - 20)) $((by + 14))
  for _ in $(seq 50); do [ "$(shown_windows | grep -c .)" -le 1 ] && break; sleep 0.1; done
  check "$lang: its key closes it" [ "$(shown_windows | grep -c .)" = 1 ]
  # No click on the Pokédex window: the digits must reach it all the same.
  before=$(count "^detail $pikachu ")
  xdotool type --delay 150 "$pikachu"
  await "^detail $pikachu " "$before" || true
  check "$lang: typed after the about box closed, 25 opens Pikachu ($(last 'selected '))" \
    [ "$(count "^detail $pikachu ")" -gt "$before" ]
  key Escape
  shot_window after-about
}

start_display
for lang in en cz; do
  start_language "$lang"
  chart_values
  empty_lists
  about_then_keys
  finish_language
done
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

# --- A screen too small for the window at the scale asked for.
lang=scale2
start_display 1600x1200x24
journal="$out/scale2-journal.log"
(cd "$app" && DUVI_SCALE=2 DUVI_LANGUAGE=en DUVI_DEX_JOURNAL="$journal" exec ./start -cd </dev/null >"$out/scale2-start.out" 2>&1) &
start_pid=$!
await '^window ' || { echo "FAIL: the Pokédex window did not open at scale 2"; cat "$out/scale2-start.out"; exit 1; }
await '^first frame ' || true
sleep 1
read -r _ wx wy ww wh _ _ < <(last 'window ')
check "scale 2: the window keeps its size of 830 x 540 toolkit pixels ($ww x $wh)" [ "$ww x $wh" = "830 x 540" ]
check "scale 2: its right edge is the screen's ($wx + $ww of 800)" [ $((wx + ww)) = 800 ]
id=$(shown_windows | head -n 1)
# The X window reaches only as far as the window's outline: the list half until a Pokémon
# opens, the whole window after.
read -r sx sw < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Width:/ { w = $NF } END { print x, w }')
check "scale 2: on the screen it starts at twice its place ($sx)" [ "$sx" = $((2 * wx)) ]
check "scale 2: one log line says so ($(grep -c 'DUVI_SCALE 2' "$out/scale2-start.out") lines)" \
  [ "$(grep -c 'At DUVI_SCALE 2 the 1660 x 1080 window is larger than the 1600 x 1200 work area' "$out/scale2-start.out")" = 1 ]
import -window root "$out/scale2-screen.png"
open_number "$pikachu"
sleep 0.5
import -window root "$out/scale2-pikachu.png"
read -r sx sw < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Width:/ { w = $NF } END { print x, w }')
check "scale 2: with Pikachu open it is 1660 wide and ends at 1600 ($sx + $sw)" [ "$sw,$((sx + sw))" = "1660,1600" ]
click $((2 * (wx + ww - 20 + 3 + 6))) $((2 * (wy + 14 + 6)))
wait_exit "$start_pid"
check "scale 2: the close key on the screen ends the run (status $status)" [ "$status" = 0 ]
[ "$status" = running ] || start_pid=
[ -z "$start_pid" ] || { kill -KILL "$start_pid" 2>/dev/null || true; start_pid=; }
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

finish_checks
