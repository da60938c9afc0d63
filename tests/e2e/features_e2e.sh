#!/usr/bin/env bash
# The real `start` from the program folder on a real X server (Xvfb), driven with xdotool:
#  - a right click on Surf in Lapras's TM/HM list, then the row menu's entry, filters the
#    Pokémon list to who learns it, and the list's hint says how many of the 386 are left;
#  - the TM/HM list's add/remove menu shows the power and accuracy columns;
#  - Ctrl+C copies the shown Pokémon (Pikachu), read back with xclip;
#  - with DUVI_SCALE=2 the window is twice its size, its outline scaled with it and sharp
#    (every pixel a 2x2 block), and a click at twice a row's position selects that row.
# The window writes what it does into the journal that DUVI_DEX_JOURNAL names; screenshots of
# each step are left in the output folder.
#   features_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png "$out"/*.log "$out"/*.txt
source "$(dirname "$0")/../support/x11_e2e.sh"
source "$(dirname "$0")/../support/journal_e2e.sh"

start_pid=
kill_on_exit start_pid
# A screen big enough for the window at twice its size (830x540 becomes 1660x1080).
start_display 2048x1536x24

move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
key() { xdotool key "$@"; sleep 0.3; }
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true; }
pixel() { convert "$out/$1.png" -crop "1x1+$2+$3" +repage -format '%[hex:p{0,0}]' info:; }
# crop NAME X Y W H: a part of a screenshot as NAME-window.png.
crop() { convert "$out/$1.png" -crop "${4}x${5}+${2}+${3}" +repage "$out/$1-window.png"; }

# run NAME [VAR=VALUE...]: starts `start` with the journal NAME.log and the given settings,
# and waits for the Pokédex window; wx wy ww wh are then its place and size on the screen.
run() {
  local name=$1
  shift
  journal="$out/$name.log"
  (cd "$app" && exec env DUVI_DEX_JOURNAL="$journal" "$@" ./start -cd </dev/null >"$out/$name.out" 2>&1) &
  start_pid=$!
  program_pid=$start_pid
  await '^window ' || { echo "FAIL: the Pokédex window did not open ($name)"; cat "$out/$name.out"; exit 1; }
  await '^first frame ' || true
  local id=
  for _ in $(seq 100); do
    [ "$(visible_windows | wc -l)" = 1 ] && id=$(visible_windows | head -n 1) && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "FAIL: no single window of the program ($name)"; exit 1; }
  sleep 0.5
  read -r wx wy < <(xdotool getwindowgeometry "$id" | sed -nE 's/.*Position: ([0-9]+),([0-9]+).*/\1 \2/p')
  read -r ww wh < <(xdotool getwindowgeometry "$id" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p')
  xdotool windowfocus --sync "$id" 2>/dev/null || true
}
# Closes the window with its close key (at the far right in the wide shape) and waits for
# the end of the run.
close_window() {
  local scale=${1:-1}
  click $((wx + scale * (830 - 20 + 3 + 6))) $((wy + scale * (14 + 6)))
  wait_exit "$start_pid"
  check "the close key ends the run with exit status 0 (status $status)" [ "$status" = 0 ]
  [ "$status" = running ] || start_pid=
}

# --- The first run, in Czech, at the scale of 1.
run features DUVI_SCALE=1 DUVI_LANGUAGE=cz
lx=$((wx + 22)) ly=$((wy + 124))
row_y() { echo $((ly + 20 + 2 + 16 * $1 + 8)); }
tab_key() { click $((wx + 350 + 26 + 41 * $1 + 16)) $((wy + 21 + 16)); }
# The TM/HM tab's list: its rows and its add/remove key.
tx=$((wx + 350 + 16)) ty=$((wy + 82))
move_row_y() { echo $((ty + 6 + 20 + 16 * $1 + 8)); }

click $((lx + 100)) "$(row_y 0)"
xdotool type --delay 150 131
sleep 0.5
await '^selected [0-9]+ record 131$' || true
check "typing 131 selects Lapras" [ "$(last selected | cut -d' ' -f4)" = 131 ]
tab_key 6
await '^move list LstT moves' || true
check "the TM/HM tab shows Lapras's TM/HM list" [ "$(last tab)" = "tab 6 record 131" ]
shot lapras-tm
# The row of Surf (move 57) in the list as the journal gives it.
surf_row=-1
i=0
for m in $(last 'move list LstT moves' | cut -d' ' -f5-); do
  [ "$m" = 57 ] && { surf_row=$i; break; }
  i=$((i + 1))
done
check "Surf is in Lapras's TM/HM list (row $surf_row)" [ "$surf_row" -ge 0 ]
# Rows below the visible ones come into view with the wheel, three rows a notch; the journal
# says where the list stands then.
notches=$((surf_row > 12 ? (surf_row - 12 + 2) / 3 : 0))
# A click on a row gives the list the keyboard and the wheel.
click $((tx + 200)) "$(move_row_y 0)"
for _ in $(seq "$notches"); do
  xdotool click 5
  sleep 0.3
done
sleep 0.5
top=0
[ "$notches" -gt 0 ] && top=$(last 'scroll LstT' | cut -d' ' -f3 || true)
top=${top:--100}
shown_row=$((surf_row - top))
check "Surf's row is in view (row $shown_row of the view)" [ "$shown_row" -ge 0 -a "$shown_row" -le 17 ]
click $((tx + 30)) "$(move_row_y "$shown_row")" 3
await '^menu 14 open' || true
check "a right click on the Surf row opens the row menu" grep -q '^menu 14 open .* items 1$' "$journal"
read_menu 14
shot row-menu
click $((mx + mw / 2)) $((my + mh / 2))
await '^learners of move 57 ' || true
check "its entry filters the Pokémon list to who learns Surf" grep -qE '^learners of move 57 clusters 0x[0-9a-f]+ rows [0-9]+$' "$journal"
learners=$(last 'learners of move 57' | sed -E 's/.* rows ([0-9]+)$/\1/' || true)
learners=${learners:-0}
check "Lapras stays selected" [ "$(last selected | cut -d' ' -f4)" = 131 ]
check "fewer than all, more than a handful ($learners)" [ "$learners" -gt 20 -a "$learners" -lt 386 ]
move $((lx + 100)) "$(row_y 2)"
move $((lx + 100)) "$(row_y 3)"
await '^list hint ' || true
check "the list's hint says $learners of 386" [ "$(last 'list hint')" = "list hint $learners of 386" ]
shot learners
crop learners "$wx" "$wy" "$ww" "$wh"
check "the reset key appears" \
  [ "$(pixel learners $((wx + 294 + 8)) $((wy + 464 + 8)))" != "$(pixel lapras-tm $((wx + 294 + 8)) $((wy + 464 + 8)))" ]

# --- The power and accuracy columns from the TM/HM list's add/remove menu (items 21 and
# 22 of its 24: four first columns, a separator, eleven versions, a separator, the name, a
# separator, type, power, accuracy, PP, class).
click $((tx + 374 + 8)) $((ty + 349 + 8))
await '^menu 9 open' || true
check "the add/remove key opens the TM/HM list's menu" grep -q '^menu 9 open .* items 24$' "$journal"
read_menu 9
entry_y() { echo $((my + 8 + 16 * $1 + 8 * $2 + 8)); }  # after N entries and S separators
click $((mx + 40)) "$(entry_y 17 3)"
click $((mx + 40)) "$(entry_y 18 3)"
shot data-menu
check "its entries show the power and accuracy columns" grep -q '^choice 9 1025$' "$journal"
check "the accuracy column" grep -q '^choice 9 1026$' "$journal"
key Escape
move $((tx + 200)) "$(move_row_y 3)"
shot power-accuracy
crop power-accuracy "$wx" "$wy" "$ww" "$wh"

# --- Ctrl+C copies the shown Pokémon: Pikachu, after the filter is reset.
click $((wx + 294 + 8)) $((wy + 464 + 8))
await '^filter reset rows 386$' || true
check "the reset key shows the 386 Pokémon again" grep -q '^filter reset rows 386$' "$journal"
tab_key 0
click $((lx + 100)) "$(row_y 0)"
xdotool type --delay 150 25
sleep 0.5
await '^selected [0-9]+ record 25$' || true
check "typing 25 selects Pikachu" [ "$(last selected | cut -d' ' -f4)" = 25 ]
key ctrl+c
sleep 0.5
clip=$(timeout 10 xclip -o -selection clipboard 2>"$out/xclip.err" || true)
printf '%s\n' "$clip" >"$out/clipboard.txt"
check "the clipboard starts with Pikachu's name and number" [ "$(printf '%s\n' "$clip" | head -n 1)" = "Pikachu #25" ]
check "it holds the base stats" grep -q ' 35, ' "$out/clipboard.txt"
check "and no colour codes" [ "$(tr -d '\001\002\003' <"$out/clipboard.txt" | cmp -s - "$out/clipboard.txt" && echo same)" = same ]
close_window 1

# --- The second run, in English, at twice the size.
run scaled DUVI_SCALE=2 DUVI_LANGUAGE=en
read -r _ lwx lwy lww lwh _ rows < <(last 'window ')
# The X window reaches only as far as the outline: the narrow one's list half for now.
check "the window is twice as high (${ww}x${wh} for ${lww}x${lwh})" [ "$wh" = "$((2 * lwh))" -a "$ww" -le "$((2 * lww))" ]
shot scaled
crop scaled "$wx" "$wy" "$ww" "$wh"
# The detail half lies outside the narrow outline, at twice its place.
check "the narrow outline is scaled: the desktop shows at twice (600,250)" \
  [ "$(pixel scaled $((wx + 1200)) $((wy + 500)))" = "000000" ]
check "and the list half is drawn at twice (100,250)" [ "$(pixel scaled $((wx + 200)) $((wy + 500)))" != "000000" ]
# Sharp: halving the window by taking every second pixel and doubling it again gives back
# the very same picture.
convert "$out/scaled-window.png" -sample 50% -sample 200% "$out/scaled-resampled.png"
differ=$(compare -metric AE "$out/scaled-window.png" "$out/scaled-resampled.png" null: 2>&1 || true)
check "every pixel is a 2x2 block ($differ pixels differ)" [ "$differ" = 0 ]
# A click at twice a row's place selects that row.
click $((wx + 2 * (22 + 100))) $((wy + 2 * (124 + 20 + 2 + 16 * 3 + 8)))
await '^selected 3 ' || true
check "a click at twice the fourth row's place selects it" [ "$(last selected | cut -d' ' -f2)" = 3 ]
await '^shape wide$' || true
sleep 0.5
shot scaled-wide
crop scaled-wide "$wx" "$wy" "$ww" "$wh"
check "and opens the wide shape, twice as large" [ "$(pixel scaled-wide $((wx + 1200)) $((wy + 800)))" != "000000" ]
read -r sw sh < <(xdotool getwindowgeometry "$(visible_windows | head -n 1)" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p')
check "and the window is then twice its size (${sw}x${sh} for ${lww}x${lwh})" [ "${sw}x${sh}" = "$((2 * lww))x$((2 * lwh))" ]
close_window 2

finish_checks
