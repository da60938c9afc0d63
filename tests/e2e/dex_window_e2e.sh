#!/usr/bin/env bash
# The real `start` from the program folder on a real X server (Xvfb), driven with xdotool:
# the start window gives way to the Pokédex window with its 386 Pokémon; a click on a row
# opens the wide shape; the keys, the wheel and typing move the selection; Tab walks the tabs;
# the caption menu sorts both ways and filters by a type, and the reset key undoes it; the
# parent search; the system menu (move, minimise, the about box) and the minimise key; the
# close key ends the run with exit status 0. The window writes what it does into the journal
# that DUVI_DEX_JOURNAL names; screenshots of each step are left in the output folder, and the
# time from the start to the first frame and the peak memory in timing.txt.
#   dex_window_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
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
start_display

journal="$out/journal.log"
move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
key() { xdotool key "$@"; sleep 0.3; }
# The program runs under time(1), which reports its peak memory: its windows carry the
# program's own process id.
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true; }
# The colour of one pixel of a screenshot.
pixel() { convert "$out/$1.png" -crop "1x1+$2+$3" +repage -format '%[hex:p{0,0}]' info:; }

# --- The run begins: the start window first, then the Pokédex window.
started=$(date +%s%6N)
# In Czech, the language the checks' pixels were chosen in, whatever the machine's locale.
(cd "$app" && DUVI_LANGUAGE=cz DUVI_DEX_JOURNAL="$journal" exec /usr/bin/time -f "%M" -o "$out/peak_kb.txt" ./start -cd \
  </dev/null >"$out/start.out" 2>&1) &
start_pid=$!
program_pid=
for _ in $(seq 100); do
  program_pid=$(pgrep -P "$start_pid" -x start || true)
  [ -n "$program_pid" ] && break
  sleep 0.01
done
first_size=
for _ in $(seq 200); do
  id=$(visible_windows | head -n 1)
  if [ -n "$id" ]; then
    first_size=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p')
    [ -n "$first_size" ] && break
  fi
  sleep 0.02
done
await '^window ' || { echo "FAIL: the Pokédex window did not open"; cat "$out/start.out"; exit 1; }
read -r _ wx wy ww wh _ rows < <(last 'window ')
# The start window stays in the program's window list, hidden, until the end of the run.
start_window_kept() {
  local id
  for id in $(xdotool search --pid "$program_pid" 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p')" = "$start_size" ] &&
      ! xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qx "$id" && return 0
  done
  return 1
}
start_size=380x220  # the start window's template
check "the Pokédex window holds 386 Pokémon" [ "$rows" = 386 ]
# The poll above sees the start window first unless the machine is too busy to look in time.
echo "note: the first window seen was ${first_size:-none} (the start window is $start_size)"
await '^first frame ' || true
sleep 1
check "the start window is gone: one window left" [ "$(visible_windows | wc -l)" = 1 ]
check "the start window was made and is hidden now" start_window_kept
# Docks match the window to the desktop entry by its class (StartupWMClass=duvi-dex).
check "the window's class names the program" \
  [ "$(xprop -id "$(visible_windows | head -n 1)" WM_CLASS 2>/dev/null)" = 'WM_CLASS(STRING) = "duvi-dex", "duvi-dex"' ]
shot narrow
# The detail half lies outside the narrow outline: the desktop shows there.
check "the window has its narrow shape" [ "$(pixel narrow $((wx + 600)) $((wy + 250)))" = "000000" ]
xdotool windowfocus --sync "$(visible_windows | head -n 1)" 2>/dev/null || true

lx=$((wx + 22)) ly=$((wy + 124))
row_y() { echo $((ly + 20 + 2 + 16 * $1 + 8)); }

# --- A click on a row opens the wide shape on that Pokémon.
click $((lx + 100)) "$(row_y 3)"
check "a click selects the fourth row" [ "$(last selected | cut -d' ' -f2)" = 3 ]
check "and opens the wide shape on the basic data" grep -q '^shape wide$' "$journal"
check "on the first tab" [ "$(last tab | cut -d' ' -f2)" = 0 ]
shot wide
check "the detail half is shown" [ "$(pixel wide $((wx + 600)) $((wy + 250)))" != "000000" ]

# --- Keys: Up, Down, Page Down, Home, End.
key Down
check "Down selects the next row" [ "$(last selected | cut -d' ' -f2)" = 4 ]
key Up Up
check "Up twice goes two rows back" [ "$(last selected | cut -d' ' -f2)" = 2 ]
key Next
page=$(last selected | cut -d' ' -f2)
check "Page Down moves a page ($page)" [ "$page" -gt 10 ]
key End
check "End selects the last row" [ "$(last selected | cut -d' ' -f2)" = 385 ]
key Home
check "Home selects the first row" [ "$(last selected | cut -d' ' -f2)" = 0 ]

# --- The wheel scrolls three rows a notch.
move $((lx + 100)) "$(row_y 5)"
for _ in 1 2; do xdotool click 5; sleep 0.2; done
sleep 0.3
check "two notches down scroll six rows" [ "$(last scroll)" = "scroll 6" ]
xdotool click 4
sleep 0.3
check "one notch up scrolls three back" [ "$(last scroll)" = "scroll 3" ]

# --- Typing searches: a number in the first column, letters in the names.
xdotool type --delay 150 25
sleep 0.4
check "typing 25 selects Pikachu" [ "$(last search)" = "search \"25\" row $(last 'search "25"' | cut -d' ' -f4) record 25" ]
check "and opens it" [ "$(last selected | cut -d' ' -f4)" = 25 ]
# From the top of the list (the search starts at the selected row).
key Escape
key Home
xdotool type --delay 150 pi
sleep 0.4
check "typing pi selects Pidgey, the first name that starts with PI" \
  grep -qE '^search "pi" row [0-9]+ record 16$' "$journal"
shot search
key Escape

# --- The number search by the first column's number: the row number (kind 4), then the
#     record number (kind 3), chosen in the column menu; each digit keeps the ones before it.
choose_first_column() {
  click $((wx + 274 + 8)) $((wy + 464 + 8))
  read_menu 1
  click $((mx + 40)) $((my + 12 + 16 * $1))
  # The menu stays open for more choices; a press on the status bar closes it.
  click $((wx + 100)) $((wy + 488))
}
choose_first_column 4
key Home
xdotool type --delay 150 25
sleep 0.4
check "with the row number first, typing 25 selects row 25 ($(last search))" [ "$(last search | cut -d' ' -f1-4)" = 'search "25" row 24' ]
check "the column menu closed" [ "$(visible_windows | wc -l)" = 1 ]
shot search-row-number
key Escape
choose_first_column 3
xdotool type --delay 150 151
sleep 0.4
check "with the record number first, typing 151 selects Mew ($(last search))" [ "$(last search)" = 'search "151" row 150 record 151' ]
key Escape
choose_first_column 0
# Pidgey again, for the checks below.
key Home
xdotool type --delay 150 pi
sleep 0.4
key Escape

# --- Tab walks the tabs.
for t in 1 2 3; do
  key Tab
  check "Tab shows tab $t" [ "$(last tab | cut -d' ' -f2)" = "$t" ]
done
shot tab3
# The tab keys themselves.
click $((wx + 350 + 26 + 41 * 0 + 16)) $((wy + 21 + 16))
check "the first tab key shows tab 0" [ "$(last tab | cut -d' ' -f2)" = 0 ]

# --- The caption menu of the types column: sort both ways, then filter by a type.
types_x=$((lx + 132)) caption_y=$((ly + 10))
click "$types_x" "$caption_y" 3
check "a right click on the types caption reaches the window" [ "$(last 'caption click')" = "caption click kind 6 button 1" ]
check "the caption menu holds its title, two sort entries, the filter and the learns-a-move and found-in entries" grep -q '^menu 3 open .* items 9' "$journal"
read_menu 3
shot caption-menu
click $((mx + 40)) $((my + 50))
# Types sort as unordered pairs, a single type counting twice: descending by the larger type
# first, so pure Steel (Mawile, then Registeel) leads and pure Normal (Kecleon the last of
# them) ends it; ascending the other way round.
check "the second entry sorts descending: Mawile first, Kecleon last" grep -q '^sorted kind 6 descending first 303 last 352$' "$journal"
shot sorted-descending
click "$types_x" "$caption_y" 3
read_menu 3
click $((mx + 40)) $((my + 34))
check "the first entry sorts ascending: Rattata first, Registeel last" grep -q '^sorted kind 6 ascending first 19 last 379$' "$journal"
click "$types_x" "$caption_y" 3
read_menu 3
move $((mx + 40)) $((my + 74))
sleep 1
check "resting on the filter entry opens the submenu of 17 types" grep -q '^submenu of kind 6: 17 items$' "$journal"
sx=$((mx + mw - 16)) sy=$((my + 4))
move $((sx + 20)) $((sy + 8 + 16 * 3 + 8))
click $((sx + 24)) $((sy + 8 + 16 * 3 + 8))
check "choosing the fourth type keeps the Electric Pokémon" grep -qE '^filtered kind 6 value 4 rows [1-9][0-9]*$' "$journal"
shot filtered
check "the reset key appears" [ "$(pixel filtered $((wx + 294 + 8)) $((wy + 464 + 8)))" != "$(pixel narrow $((wx + 294 + 8)) $((wy + 464 + 8)))" ]
click $((wx + 294 + 8)) $((wy + 464 + 8))
check "the reset key shows the 386 Pokémon again" grep -q '^filter reset rows 386$' "$journal"

# --- Escape closes the open menus, the innermost first.
click "$types_x" "$caption_y" 3
read_menu 3
move $((mx + 40)) $((my + 74))
sleep 1
windows_with_menus=$(visible_windows | wc -l)
key Escape
check "Escape closes the submenu first" [ "$(visible_windows | wc -l)" -eq $((windows_with_menus - 1)) ]
key Escape
check "a second Escape closes the menu" [ "$(visible_windows | wc -l)" -eq $((windows_with_menus - 2)) ]
shot escaped

# --- The parent search (its key is on the Pokédex entry tab).
click $((wx + 350 + 26 + 41 * 8 + 16)) $((wy + 21 + 16))
check "the last tab key shows tab 8" [ "$(last tab | cut -d' ' -f2)" = 8 ]
shot tab8
click $((wx + 350 + 16 + 398 + 8)) $((wy + 80 + 12 + 8))
parents=$(last 'parent search rows' | cut -d' ' -f4)
check "the parent search filters the list to some of the Pokémon (${parents:-none})" [ "${parents:-386}" -gt 1 -a "${parents:-386}" -lt 386 ]
click $((wx + 294 + 8)) $((wy + 464 + 8))
check "and the reset key undoes it" [ "$(grep -c '^filter reset rows 386$' "$journal")" = 2 ]

# --- The system menu: the about box, a move of the window, minimising.
click $((wx + 18 + 30)) $((wy + 16 + 30))
check "the lens key opens the system menu with its nine entries" grep -q '^menu 2 open .* items 9' "$journal"
read_menu 2
shot system-menu
click $((mx + 40)) $((my + 16))
check "its title opens the about box" grep -q '^message window at ' "$journal"
check "a window of its own" [ "$(visible_windows | wc -l)" = 2 ]
shot about
read -r bx by bw bh < <(last 'message window at' | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+)/\1 \2 \3 \4/')
click $((bx + bw - 20)) $((by + 14))
check "its QUIT key hides it" [ "$(visible_windows | wc -l)" = 1 ]
click $((wx + 18 + 30)) $((wy + 16 + 30))
read_menu 2
click $((mx + 40)) $((my + 56))
check "move starts a move of the window" grep -q '^move started$' "$journal"
move $((mx + 80)) $((my + 86))
move $((mx + 100)) $((my + 106))
xdotool click 1
sleep 0.5
read -r nx ny < <(xdotool getwindowgeometry "$(visible_windows | head -n 1)" | sed -nE 's/.*Position: ([0-9]+),([0-9]+).*/\1 \2/p')
check "the window followed the pointer (from $wx,$wy to $nx,$ny)" [ "$nx,$ny" = "$((wx + 60)),$((wy + 50))" ]
wx=$nx wy=$ny
shot moved
click $((wx + 18 + 30)) $((wy + 16 + 30))
read_menu 2
click $((mx + 40)) $((my + 88))
check "minimise minimises through the window system" [ "$(grep -c '^minimised$' "$journal")" = 1 ]
# The minimise key on the right-hand edge (at the far right in the wide shape).
click $((wx + ww - 20 + 3 + 6)) $((wy + 32 + 6))
check "so does the minimise key" [ "$(grep -c '^minimised$' "$journal")" = 2 ]

# --- The close key ends the run.
click $((wx + ww - 20 + 3 + 6)) $((wy + 14 + 6))
wait_exit "$start_pid"
check "the close key ends the run with exit status 0 (status $status)" [ "$status" = 0 ]
[ "$status" = running ] || start_pid=

first=$(last 'first frame' | cut -d' ' -f3)
peak=$(cat "$out/peak_kb.txt" 2>/dev/null | tail -n 1)
{
  echo "start to first frame of the Pokédex window: $(((first - started) / 1000)) ms"
  echo "peak memory (maximum resident set): ${peak} kB"
} | tee "$out/timing.txt"
finish_checks
