#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool, once per language: the more
# tab's "Where to find" list of Pikachu (its version columns: Red and Blue share one), Eevee
# (gifts), Snorlax (the Poké Flute) and Magikarp (the most rows); a right click on a version
# caption sorts by it and keeps its rows, the reset key shows them all again; a sort by place
# and a right click on Viridian Forest's row filters the Pokémon list to who else is found
# there in Red, and the list's hint says how many of the 386 are left; the caption menu's
# "found in" submenus (Yellow, V, Viridian Forest) filter it to Caterpie, Metapod, Pidgey and
# Pidgeotto. The window's journal says what it did; screenshots (cropped to the window and
# the menus beside it) go to the output folder as LANGUAGE-NAME.png.
#   where_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png "$out"/*.log "$out"/*.txt "$out"/*.out
source "$(dirname "$0")/../support/x11_e2e.sh"
source "$(dirname "$0")/../support/journal_e2e.sh"

start_pid=
kill_on_exit start_pid
start_display

pikachu=25 eevee=133 snorlax=143 magikarp=129
# Version table rows of the columns: Red and Blue 3, Yellow 4, Gold and Silver 8, Crystal 9,
# Ruby to Emerald 16, FireRed and LeafGreen 19.
pikachu_columns="3 4 8 9 16 19"

move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
key() { xdotool key "$@"; sleep 0.3; }
# The place and size ("X Y W H") of every shown window of the program.
shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$start_pid" 2>/dev/null || true); do
    xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ' |
      sed -nE 's/.*Position: ([0-9]+),([0-9]+).*Geometry: ([0-9]+)x([0-9]+).*/\1 \2 \3 \4\n/p'
  done
}
# Waits up to ten seconds until the program shows no window but the Pokédex window.
await_menus_closed() {
  for _ in $(seq 100); do
    [ "$(shown_windows | grep -c .)" -le 1 ] && return 0
    sleep 0.1
  done
  return 1
}
# A screenshot cropped to the window and the menus that reach beyond it.
shot_window() {
  local x0=$wx y0=$wy x1=$((wx + ww)) y1=$((wy + wh)) x y w h
  while read -r x y w h; do
    [ -n "$h" ] || continue
    ((x < x0)) && x0=$x
    ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w))
    ((y + h > y1)) && y1=$((y + h))
  done < <(shown_windows)
  import -window root "$out/full.png"
  convert "$out/full.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out/$lang-$1.png"
  rm -f "$out/full.png"
}
# The middle of entry I of an open menu at (mx, my) with S separators above it.
entry_y() { echo $((my + 8 + 16 * $1 + 8 * $2 + 8)); }
# The shown window of the program at none of the places given ("X Y" each): a new submenu.
new_window() {
  local pattern="^($wx $wy"
  for p in "$@"; do pattern="$pattern|$p"; done
  shown_windows | grep -vE "$pattern) " | head -n 1 || true
}
# The index of TEXT among the "|"-separated entries of the last "found in submenu" line.
entry_index() {
  last 'found in submenu' | sed -E 's/^[^:]*: [0-9]+ items beside menu at [^:]*: //' | tr '|' '\n' |
    grep -nxF "$1" | head -n 1 | cut -d: -f1 | awk '{ print $1 - 1 }'
}
# The list on the more tab: its caption row and rows, in the tab's coordinates.
list_x=6 list_y=130
row_y() { ty $((list_y + 20 + 16 * $1 + 8)); }
# where_of N: the "where of record" line of Pokémon N.
where_of() { last "where of record $1 "; }
# The column under x (the tab's coordinate) of the where list: right-clicks captions from the
# left until a version caption's menu (title, two sorts, the filter: items 6) opens.
open_version_caption() {
  local x before
  for x in $(seq 290 12 398); do
    before=$(count '^menu 17 open')
    click "$(tx $((list_x + x)))" "$(ty $((list_y + 10)))" 3
    await '^menu 17 open' "$before" || true
    [ "$(count '^menu 17 open')" -gt "$before" ] || continue
    case "$(last 'menu 17 open')" in *" items 6") caption_x=$x; return 0 ;; esac
    # Another caption's menu: a press outside it closes it (the press goes to the menu).
    click "$(tx 200)" "$(ty 30)"
    await_menus_closed || true
  done
  return 1
}

run_language() {
  start_language "$1"

  # --- Pikachu on the more tab.
  open_number "$pikachu"
  tab 8
  await "^where of record $pikachu " || true
  check "$lang: Pikachu's list has the columns of Red and Blue, Yellow, Gold and Silver, Crystal, Ruby to Emerald, FireRed and LeafGreen ($(where_of $pikachu))" \
    [ "$(where_of $pikachu | sed -E 's/.* columns //')" = "$pikachu_columns" ]
  shot_window pikachu
  move "$(tx 100)" "$(row_y 2)"
  sleep 0.5
  shot_window pikachu-hint

  # --- A version caption: sort by its chance, then keep its rows; the reset key.
  caption_x=0
  open_version_caption || true
  check "$lang: a right click on a version caption opens its menu with two sorts and the filter" [ "$caption_x" -gt 0 ]
  read_menu 17
  shot_window version-caption-menu
  click $((mx + 40)) "$(entry_y 2 1)"
  check "$lang: its second entry sorts by the chance there, highest first" grep -qE '^where sorted column [0-9]+ descending' "$journal"
  shot_window sorted-by-chance
  click "$(tx $((list_x + caption_x)))" "$(ty $((list_y + 10)))" 3
  read_menu 17
  click $((mx + 40)) "$(entry_y 3 2)"
  local filtered
  filtered=$(last 'where filtered version')
  check "$lang: its last entry keeps the rows of its versions ($filtered)" grep -qE '^where filtered version [0-9]+ rows [1-9][0-9]* of [0-9]+$' "$journal"
  shot_window version-filtered
  click "$(tx 400)" "$(ty 357)"
  await "^where of record $pikachu " 1 || true
  check "$lang: the reset key shows every row again" [ "$(count "^where of record $pikachu ")" -ge 2 ]

  # --- Sorted by place, last first: Viridian Forest is the first row; who else is there in Red.
  click "$(tx $((list_x + 60)))" "$(ty $((list_y + 10)))" 3
  read_menu 17
  click $((mx + 40)) "$(entry_y 2 1)"
  check "$lang: sorted by place from Z to A, Viridian Forest comes first" \
    [ "$(last 'where sorted' | sed -E 's/.* first //')" = "Viridian Forest" ]
  click "$(tx 100)" "$(row_y 0)" 3
  await '^menu 18 open' || true
  read_menu 18
  check "$lang: its row menu asks who else is found there in Red, Blue, FireRed and LeafGreen" \
    [ -n "$(last 'menu 18 open' | grep ' items 4$')" ]
  shot_window who-else-menu
  click $((mx + 40)) "$(entry_y 0 0)"
  await '^found in version 0 ' || true
  check "$lang: its first entry filters the Pokémon list to the five found there in Red ($(last 'found in'))" \
    [ -n "$(last 'found in version 0 ' | grep -E 'method 0 rows 5$')" ]
  move $((wx + 120)) $((wy + 200))
  sleep 0.5
  shot_window who-else-filtered
  click $((wx + 294 + 8)) $((wy + 464 + 8))

  # --- Eevee, Snorlax and Magikarp.
  open_number "$eevee"
  await "^where of record $eevee " || true
  check "$lang: Eevee's list is filled ($(where_of $eevee | cut -d' ' -f5-6))" \
    [ "$(where_of $eevee | cut -d' ' -f6)" -gt 0 ]
  shot_window eevee
  open_number "$snorlax"
  await "^where of record $snorlax " || true
  check "$lang: Snorlax's list is filled ($(where_of $snorlax | cut -d' ' -f5-6))" \
    [ "$(where_of $snorlax | cut -d' ' -f6)" -gt 0 ]
  shot_window snorlax
  open_number "$magikarp"
  await "^where of record $magikarp " || true
  check "$lang: Magikarp has more than 300 rows ($(where_of $magikarp | cut -d' ' -f5-6))" \
    [ "$(where_of $magikarp | cut -d' ' -f6)" -gt 300 ]
  shot_window magikarp
  click "$(tx 100)" "$(row_y 0)"
  key End
  check "$lang: End takes the list to its last row" [ -n "$(last "scroll LstW [1-9]")" ]
  shot_window magikarp-end

  # --- The Pokémon list's caption menu: found in Yellow, letter V, Viridian Forest.
  click $((wx + 22 + 60)) $((wy + 124 + 10)) 3
  await '^menu 3 open' || true
  read_menu 3
  move $((mx + 40)) "$(entry_y 5 3)"
  sleep 1
  await '^found in submenu ' || true
  local versions
  versions=$(new_window "$mx $my")
  local vx=0 vy=0
  [ -n "$versions" ] && read -r vx vy _ _ <<<"$versions"
  check "$lang: resting on the found-in entry opens the versions ($versions)" [ "$vx" -gt 0 ]
  move $((vx + 30)) $((vy + 8 + 16 * 3 + 8))
  sleep 1
  await '^found in submenu 0x6040000' || true
  local letters lx=0 ly=0 v_index
  letters=$(new_window "$mx $my" "$vx $vy")
  [ -n "$letters" ] && read -r lx ly _ _ <<<"$letters"
  v_index=$(entry_index V)
  check "$lang: resting on Yellow opens its letters and methods, V among them ($letters, V at ${v_index:-none})" [ -n "$v_index" ]
  shot_window found-in-yellow
  move $((lx + 20)) $((ly + 8 + 16 * ${v_index:-0} + 8))
  sleep 1
  await "^found in submenu $(printf '%#x' $((0x6040000 + 256 * 86)))" || true
  local places px=0 py=0 forest
  places=$(new_window "$mx $my" "$vx $vy" "$lx $ly")
  [ -n "$places" ] && read -r px py _ _ <<<"$places"
  forest=$(entry_index "Viridian Forest")
  check "$lang: resting on V opens its places, Viridian Forest among them ($places, at ${forest:-none})" [ -n "$forest" ]
  shot_window found-in-yellow-v
  move $((px + 30)) $((py + 8 + 16 * ${forest:-0} + 8))
  click $((px + 34)) $((py + 8 + 16 * ${forest:-0} + 8))
  await '^found in version 2 ' || true
  check "$lang: choosing it keeps the four found there in Yellow ($(last 'found in version 2'))" \
    [ -n "$(last 'found in version 2 ' | grep -E 'rows 4$')" ]
  move $((wx + 120)) $((wy + 200))
  sleep 0.5
  shot_window found-in-filtered
  click $((wx + 294 + 8)) $((wy + 464 + 8))
  finish_language
}

# At twice the size: the list and its columns as the scaled window shows them.
run_scaled() {
  export DUVI_SCALE=2
  start_language en
  unset DUVI_SCALE
  lang=en-scaled
  open_number "$pikachu"
  local n
  for n in $(seq 10); do
    [ "$(last 'tab ' | cut -d' ' -f2)" = 8 ] && break
    key Tab
  done
  check "$lang: Tab brings the more tab" [ "$(last 'tab ' | cut -d' ' -f2)" = 8 ]
  check "$lang: with Pikachu's list" [ -n "$(where_of $pikachu)" ]
  local geometry
  geometry=$(shown_windows | head -n 1)
  read -r wx wy ww wh <<<"$geometry"
  sleep 0.5
  shot_window pikachu
  kill -TERM "$start_pid" 2>/dev/null || true
  wait_exit "$start_pid"
  start_pid=
  # The runs in the two languages start their journals afresh.
  mv "$journal" "$out/en-scaled-journal.log"
}

run_scaled
for language in en cz; do
  run_language "$language"
done
finish_checks
