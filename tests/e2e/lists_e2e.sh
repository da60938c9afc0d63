#!/usr/bin/env bash
# list-demo on a real X server (Xvfb), driven with xdotool: the Pokémon list scrolls by the
# wheel and its arrow key, rows are selected by clicks and drags, a right click on a caption
# opens its menu, "sort" sorts, the filter submenu filters, the reset key undoes it, and a
# press outside a menu closes it. The demo also ends through its own end on SIGTERM, and with a
# message when the X server goes away under it. Screenshots of each step are left in the
# output folder.
#   lists_e2e.sh LIST_DEMO PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
demo=$1
app=$2
out=$3
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
source "$(dirname "$0")/../support/x11_e2e.sh"

demo_pid=
kill_on_exit demo_pid
start_display

# In a sanitizer build, the leak check ignores what SDL's system libraries keep.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/../support/lsan.supp:print_suppressions=0"
# Starts the demo writing its log to LOG (and what it prints to LOG.out), and waits for its
# window.
start_demo() {
  "$demo" --data "$app" --log "$1" >"$1.out" 2>&1 &
  demo_pid=$!
  for _ in $(seq 100); do
    grep -q '^window ' "$1" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^window ' "$1" || { echo "FAIL: list-demo did not open its window"; cat "$1.out"; exit 1; }
}
# Waits up to five seconds for the demo to end; `status` is its exit status, or "running".
wait_demo() {
  wait_exit "$demo_pid"
  [ "$status" = running ] || demo_pid=
}

log="$out/demo.log"
start_demo "$log"
read -r _ wx wy ww wh _ rows < <(grep '^window ' "$log")
sleep 0.8

# Places in the Pokédex window's template: the list, its caption row (20 high) and rows,
# the scroll keys, the column menu key and the filter reset key.
lx=$((wx + 22)) ly=$((wy + 124))
row_y() { echo $((ly + 20 + 2 + 16 * $1 + 8)); }
name_caption_x=$((lx + 60))
types_caption_x=$((lx + 132))
caption_y=$((ly + 10))

# How many pixels of a horizontal strip of the list (row r) have the colour.
count_in_row() {  # count_in_row SHOT ROW COLOUR
  convert "$out/$1.png" -crop "270x1+${lx}+$(row_y "$2")" +repage txt:- | grep -ci "$3" || true
}
last() { grep "^$1" "$log" | tail -n 1; }
windows_shown() { xdotool search --onlyvisible --pid "$demo_pid" 2>/dev/null | wc -l; }
move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
# The menu last opened: its place and size from the log.
read_menu() {
  local line
  line=$(last "menu $1 open")
  mx=$(echo "$line" | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+).*/\1/')
  my=$(echo "$line" | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+).*/\2/')
  mw=$(echo "$line" | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+).*/\3/')
  mh=$(echo "$line" | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+).*/\4/')
}

# --- The list as it starts.
shot start
check "the list holds the 386 Pokémon" [ "$rows" = 386 ]
# The Pokédex window starts with no row selected (a selection opens its Pokémon).
check "no row is selected at the start" [ "$(count_in_row start 0 '#000064')" = 0 ]
check "the second row neither" [ "$(count_in_row start 1 '#000064')" = 0 ]

# --- Scrolling: three wheel notches and one press of the down key.
move $((lx + 100)) "$(row_y 5)"
for _ in 1 2 3; do xdotool click 5; sleep 0.2; done
sleep 0.3
check "the wheel scrolled the list by nine rows" [ "$(last scroll)" = "scroll 9" ]
click $((wx + 294 + 8)) $((wy + 444 + 8))
check "the down key scrolled one row more" [ "$(last scroll)" = "scroll 10" ]
shot scrolled

# --- Selecting: a click on a row, then a press dragged over the rows.
click $((lx + 100)) "$(row_y 4)"
check "a click selects the row under the pointer" [ "$(last selected | cut -d' ' -f2)" = 14 ]
shot selected
check "the selected row is drawn on the selection colour" [ "$(count_in_row selected 4 '#000064')" -gt 40 ]
move $((lx + 100)) "$(row_y 2)"
xdotool mousedown 1
sleep 0.2
for r in 3 4 5 6; do move $((lx + 100)) "$(row_y $r)"; done
xdotool mouseup 1
sleep 0.4
check "a drag over the rows selects continuously" [ "$(grep -c '^selected' "$log")" -ge 5 ]
check "the drag ends on the row under the pointer" [ "$(last selected | cut -d' ' -f2)" = 16 ]
shot dragged

# --- The caption menu: a right click on the name caption, then "sort" descending.
click "$name_caption_x" "$caption_y" 3
check "a right click on the name caption reaches the window" [ "$(last 'caption click')" = "caption click kind 5 button 1" ]
check "the caption menu opened with its title, two sort entries, the filter and the learns-a-move and found-in entries" grep -q '^menu 3 open .* items 9' "$log"
check "the menu is a window of its own" [ "$(windows_shown)" = 2 ]
read_menu 3
shot caption-menu
move $((mx + 40)) $((my + 50))
sleep 0.3
shot caption-menu-hover
check "the entry under the pointer is highlighted" [ "$(convert "$out/caption-menu-hover.png" -crop "$((mw - 16))x1+$((mx + 8))+$((my + 50))" +repage txt:- | grep -ci '#FFFFFF')" -gt 5 ]
xdotool click 1
sleep 0.6
check "choosing the second sort entry sorts by name descending, Zubat first and Abra last" grep -q '^sorted kind 5 descending first 41 last 63$' "$log"
check "the chosen menu closed" [ "$(windows_shown)" = 1 ]
shot sorted-descending
click "$name_caption_x" "$caption_y" 3
read_menu 3
click $((mx + 40)) $((my + 34))
check "the first sort entry sorts by name ascending, Abra first and Zubat last" grep -q '^sorted kind 5 ascending first 63 last 41$' "$log"
shot sorted-ascending

# --- Filtering: the types caption's filter submenu opens after resting on its entry.
click "$types_caption_x" "$caption_y" 3
read_menu 3
move $((mx + 40)) $((my + 74))
sleep 1
check "resting on the filter entry opened its submenu of 17 types" grep -q '^submenu of kind 6: 17 items$' "$log"
check "the submenu is one more window" [ "$(windows_shown)" = 3 ]
shot filter-submenu
sx=$((mx + mw - 16)) sy=$((my + 4))
move $((sx + 20)) $((sy + 8 + 16 * 4 + 8))
click $((sx + 24)) $((sy + 8 + 16 * 4 + 8))
check "choosing the fifth type keeps the Grass Pokémon" grep -qE '^filtered kind 6 value 5 rows [1-9][0-9]*$' "$log"
check "both menus closed" [ "$(windows_shown)" = 1 ]
shot filtered
click $((wx + 294 + 8)) $((wy + 464 + 8))
check "the reset key shows the whole list again" grep -q '^filter reset rows 386$' "$log"

# --- Typing searches the names from the selected row on.
xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$demo_pid" | head -n 1)" 2>/dev/null || true
sleep 0.2
xdotool type --delay 120 char
sleep 0.5
check "typing selects the next Pokémon whose name begins with the text" \
  grep -qE '^search "char" row [0-9]+ record [456]$' "$log"
shot search
xdotool key Escape
sleep 0.3

# --- The lens key opens the window's menu, whose title opens the message window; its QUIT
#     key hides it.
click $((wx + 18 + 30)) $((wy + 16 + 30))
check "the lens key opened the window's menu" grep -q '^menu 2 open ' "$log"
read_menu 2
click $((mx + 40)) $((my + 16))
check "its title opened the message window" grep -q '^message window at ' "$log"
check "the message window is a window of its own" [ "$(windows_shown)" = 2 ]
shot message-window
read -r bx by bw bh < <(last 'message window at' | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+)/\1 \2 \3 \4/')
click $((bx + bw - 20)) $((by + 14))
check "its QUIT key hid it" [ "$(windows_shown)" = 1 ]

# --- The column menu closes on a press outside it, without a choice.
click $((wx + 274 + 8)) $((wy + 464 + 8))
check "the column key opened the column menu" grep -q '^menu 1 open ' "$log"
shot column-menu
choices=$(grep -c '^choice' "$log" || true)
click $((lx + 100)) "$(row_y 8)"
check "a press outside closed it" [ "$(windows_shown)" = 1 ]
check "without a choice" [ "$(grep -c '^choice' "$log" || true)" = "$choices" ]

# --- The close key ends the demo. A selected row opened the detail panel, so the key is on
#     the right-hand edge at the far right.
click $((wx + ww - 20 + 3 + 6)) $((wy + 14 + 6))
for _ in $(seq 30); do
  grep -q '^done' "$log" && break
  sleep 0.1
done
check "the close key ends the demo" grep -q '^done' "$log"
status=0
wait "$demo_pid" || status=$?
demo_pid=
check "the demo ended cleanly (exit status $status)" [ "$status" = 0 ]

# --- SIGTERM ends the demo through its own end, as its close key does.
start_demo "$out/term.log"
sleep 0.5
kill -TERM "$demo_pid"
wait_demo
check "SIGTERM ends the demo within seconds (exit status $status)" [ "$status" = 0 ]
check "through its own end" grep -q '^done' "$out/term.log"

# --- The X server goes away under the running demo (this ends the display of the test): the
#     demo ends with a message instead of waiting on the dead connection.
start_demo "$out/lost.log"
sleep 0.5
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
wait_demo
ended_with_an_error() { [ "$status" != running ] && [ "$status" != 0 ]; }
check "the demo ends when the display goes away (exit status $status)" ended_with_an_error
check "and says why on standard error" grep -q '^The connection to the display .* was lost: the program ends\.$' "$out/lost.log.out"

finish_checks
