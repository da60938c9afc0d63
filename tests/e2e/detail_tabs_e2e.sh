#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool, once per language: a click
# on Pikachu's row opens the wide shape with Pikachu's data; its basic data, base stats and
# more tabs; its level-up list with its version columns, a version caption's menu (sort by the
# version, keep the moves it teaches) and the add/remove menu that hides and shows a version
# in all three move lists; the TM/HM list with its tutors; Pikachu's egg list, Pichu's; the
# egg-move parent menu of Marill's family; the longest Pokédex entry; Shedinja's HP; Deoxys's
# forms by the stat-version menu. The window's journal says what it did; every tab is left as a
# screenshot cropped to the window (LANGUAGE-NAME.png) in the output folder.
#   detail_tabs_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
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

# Pokédex numbers of the Pokémon the checks open.
pikachu=25 marill=183 azurill=298 shedinja=292 deoxys=386
# The Pokémon with the longest Pokédex entry (the Dex holds one entry text for both languages).
longest_entry=144  # Articuno: 170 characters

move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
key() { xdotool key "$@"; sleep 0.3; }
# A screenshot cropped to the window.
shot_window() {
  import -window root "$out/full.png"
  convert "$out/full.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/$lang-$1.png"
  rm -f "$out/full.png"
}
# A screenshot of the open menu of a kind (which may reach beyond the window).
shot_menu() {
  read_menu "$2"
  import -window root "$out/full.png"
  convert "$out/full.png" -crop "${mw}x${mh}+${mx}+${my}" +repage "$out/$lang-$1.png"
  rm -f "$out/full.png"
}
# The version columns a list has in a "version columns" journal line.
columns_of() { echo "$2" | sed -E "s/.*$1:([0-9 ]*).*/\1/" | wc -w; }
# dropped BEFORE AFTER M E T: from one "version columns" line to the next, the level-up, egg
# and TM/HM lists lost M, E and T columns.
dropped() {
  local list n=3
  for list in LstM LstE LstT; do
    [ "$(columns_of $list "$2")" = $(($(columns_of $list "$1") - ${!n})) ] || return 1
    n=$((n + 1))
  done
}
# Checks or unchecks version entry N (0 = Red) of the open add/remove menu, and waits for
# the columns it leaves, in `columns`.
toggle_version() {
  local before
  before=$(count '^version columns')
  click $((mx + 40)) $((my + 72 + 16 * $1))
  await '^version columns' "$before" || true
  columns=$(last 'version columns')
}

# keys_descending LINE: the keys of a "moves ... sorted ... keys K..." line fall from the first
# to the last taught code, and the untaught rows (0) come after all of them.
keys_descending() {
  echo "$1" | sed -E 's/.* keys//' | awk '{
    for (i = 1; i <= NF; ++i) {
      if ($i == 0) { zero = 1; continue }
      if (zero || (i > 1 && $i > previous)) exit 1
      previous = $i
    }
    exit NF < 2
  }'
}
# code_rows LIST: the journal's last rows of a move list, one per line: the move number, then
# its codes in the list's version columns (comma-separated).
code_rows() {
  paste -d' ' <(last "move list $1 moves" | cut -d' ' -f5- | tr ' ' '\n') \
    <(last "move codes $1" | cut -d' ' -f4- | tr ' ' '\n')
}
# The version columns of a list in the last "version columns" line, comma-separated.
columns_list() { last 'version columns' | sed -E "s/.*$1:([0-9 ]*).*/\1/" | xargs | tr ' ' ','; }
# codes_of_move M L: the codes of move M's rows in list L, one row per line.
codes_of_move() { code_rows "$2" | awk -v m="$1" '$1 == m { print $2 }'; }
# has_column COLUMNS V: version row V is among the comma-separated columns.
has_column() { echo ",$1," | grep -q ",$2,"; }
# code_in_column M L COLUMNS V: the code of each of move M's rows in list L under column V
# (one per line; nothing when the list has no such column).
code_in_column() {
  local at
  at=$(echo "$3" | tr ',' '\n' | grep -nx "$4" | cut -d: -f1)
  [ -n "$at" ] || return 0
  codes_of_move "$1" "$2" | cut -d, -f"$at"
}

run_language() {
  start_language "$1"

  # --- A click on Pikachu's row opens the wide shape on its basic data.
  lx=$((wx + 22)) ly=$((wy + 124))
  # The list starts in Pokédex order: seven notches of the wheel bring row 24 to the fourth place.
  move $((lx + 100)) $((ly + 100))
  for _ in $(seq 7); do xdotool click 5; sleep 0.15; done
  sleep 0.4
  local top
  top=$(last 'scroll ' | cut -d' ' -f2)
  top=${top:-0}
  click $((lx + 100)) $((ly + 20 + 2 + 16 * (pikachu - 1 - top) + 8))
  await "^detail $pikachu " || true
  check "$lang: the click selects Pikachu" [ "$(last selected | cut -d' ' -f4)" = "$pikachu" ]
  check "$lang: and opens the wide shape" grep -q '^shape wide$' "$journal"
  check "$lang: on the basic data tab" [ "$(last 'tab ' | cut -d' ' -f2)" = 0 ]
  check "$lang: the page shows Pikachu: Electric, 40 cm, 6 kg, Static, 35/55/30/90/50/40" \
    grep -qE "^detail $pikachu type 4 [0-9]+ height 40 weight 6000 ability 9 [0-9]+ stats 35 55 30 90 50 40 " "$journal"
  shot_window pikachu-tab0
  tab 1
  shot_window pikachu-tab1
  tab 8
  shot_window pikachu-tab8
  # Pointing at the ability shows its description in the status bar, longer than the bar.
  move "$(tx 150)" "$(ty 74)"
  sleep 1
  shot_window pikachu-tab8-hint

  # --- The level-up list: a right click on a version caption opens its menu.
  tab 7
  shot_window pikachu-tab7
  local x before menu_line=
  for x in 40 60 80 100 120 140 160; do
    before=$(count '^menu 6 open')
    click "$(tx $((6 + x)))" "$(ty 16)" 3
    await '^menu 6 open' "$before" || true
    [ "$(count '^menu 6 open')" -gt "$before" ] || continue
    menu_line=$(last 'menu 6 open')
    case "$menu_line" in *" items 6") break ;; esac
    key Escape
    menu_line=
  done
  check "$lang: a right click on a version caption opens its menu with sorting and the filter" [ -n "$menu_line" ]
  caption_x=$((6 + x))
  read_menu 6
  shot_window pikachu-version-menu
  click $((mx + 40)) $((my + 50))
  check "$lang: its second entry sorts by the version, descending: $(last 'moves LstM sorted')" \
    keys_descending "$(last 'moves LstM sorted column')"
  shot_window pikachu-sorted
  click "$(tx "$caption_x")" "$(ty 16)" 3
  read_menu 6
  click $((mx + 40)) $((my + 74))
  local filtered
  filtered=$(last 'moves LstM filtered version')
  check "$lang: its last entry keeps the moves the version teaches ($filtered)" \
    grep -qE '^moves LstM filtered version [0-9]+ rows [1-9][0-9]* of [0-9]+$' "$journal"
  shot_window pikachu-filtered
  # The reset key shows every move again.
  click "$(tx 400)" "$(ty 357)"

  # --- The add/remove menu hides versions in all three lists at once, and shows them again.
  # Its entries: three first-column choices, a separator, then the versions (Red at 72).
  local columns_before
  columns_before=$(last 'version columns')
  click "$(tx 382)" "$(ty 357)"
  await '^menu 5 open' || true
  shot_menu pikachu-add-remove-menu 5
  toggle_version 2  # Yellow
  local without_yellow=$columns
  check "$lang: hiding Yellow drops a column of the level-up and TM/HM lists, not of the egg list ($without_yellow)" \
    dropped "$columns_before" "$without_yellow" 1 0 1
  toggle_version 3 && toggle_version 4 && toggle_version 5  # Gold, Silver, Crystal
  local without_second=$columns
  # Crystal's tutors give it a column apart from Gold/Silver's.
  check "$lang: hiding the second generation drops its two columns from all three lists ($without_second)" \
    dropped "$without_yellow" "$without_second" 2 2 2
  shot_window pikachu-versions-hidden
  for v in 2 3 4 5; do toggle_version "$v"; done
  check "$lang: showing them again brings back the columns as before" [ "$columns" = "$columns_before" ]
  key Escape

  # --- The TM/HM list: every row teaches in some column, tutors included. Mega Punch (5) is
  #     Emerald's tutor, FireRed/LeafGreen's tutor and TM01, each in the columns of its versions.
  tab 6
  shot_window pikachu-tab6
  local t_columns untaught
  t_columns=$(columns_list LstT)
  check "$lang: Emerald (15) has a column of its own in the TM/HM list ($t_columns)" has_column "$t_columns" 15
  check "$lang: and FireRed/LeafGreen (19)" has_column "$t_columns" 19
  untaught=$(code_rows LstT | awk '{ n = split($2, c, ","); t = 0; for (i = 1; i <= n; ++i) if (c[i] != 0) t = 1; if (!t) print $1 }' | xargs)
  check "$lang: no row of the TM/HM list reads \"not learnt\" in every column (${untaught:-none})" [ -z "$untaught" ]
  check "$lang: Mega Punch reads the tutor in Emerald's column on one row ($(codes_of_move 5 LstT | xargs))" \
    [ "$(code_in_column 5 LstT "$t_columns" 15 | grep -c '^251$')" = 1 ]
  check "$lang: and in FireRed/LeafGreen's on another" \
    [ "$(code_in_column 5 LstT "$t_columns" 19 | grep -c '^251$')" = 1 ]
  check "$lang: and TM01 in Red/Blue's" [ "$(code_in_column 5 LstT "$t_columns" 3 | grep -c '^101$')" = 1 ]

  # --- Pikachu's egg list is Pichu's, and its columns are Pichu's: Volt Tackle (344) is an egg
  #     move of Emerald only, and says so in Emerald's column.
  tab 4
  shot_window pikachu-tab4
  local e_columns volt
  e_columns=$(columns_list LstE)
  volt=$(codes_of_move 344 LstE | xargs)
  check "$lang: Pikachu's egg list is Pichu's" [ "$(last 'egg moves of record' | cut -d' ' -f5)" = 172 ]
  check "$lang: Volt Tackle is an egg move in one column of the egg list ($e_columns: $volt)" \
    [ "$(echo "$volt" | tr ',' '\n' | grep -c '^250$')" = 1 ]
  check "$lang: Emerald's" [ "$(code_in_column 344 LstE "$e_columns" 15)" = 250 ]

  # --- The egg-move parent menu of Marill's family.
  open_number "$marill"
  tab 4
  shot_window marill-tab4
  local parent
  parent=$(last 'egg moves of record' | cut -d' ' -f5)
  click "$(tx 418)" "$(ty 14)"
  await '^menu 12 open' || true
  read_menu 12
  check "$lang: Marill's egg list is its own, and the parent menu offers several parents" \
    [ "$parent" = "$marill" -a "$(count '^menu 12 open .* items [2-9]$')" = 1 ]
  shot_window marill-parent-menu
  before=$(count '^egg moves of record')
  # The family's parents in order: Azurill first, then Marill.
  click $((mx + 40)) $((my + 12))
  await '^egg moves of record' "$before" || true
  local chosen
  chosen=$(last 'egg moves of record' | cut -d' ' -f5)
  check "$lang: choosing Azurill switches the egg list (from $parent to $chosen)" [ "$chosen" = "$azurill" ]
  shot_window marill-other-parent
  click "$(tx 418)" "$(ty 14)"
  await '^menu 12 open' 1 || true
  read_menu 12
  click $((mx + 40)) $((my + 28))
  await '^egg moves of record' $((before + 1)) || true
  check "$lang: and choosing Marill switches it back" [ "$(last 'egg moves of record' | cut -d' ' -f5)" = "$marill" ]
  tab 1
  shot_window marill-tab1

  # --- A Pokémon of the third generation has no Special row; the longest Pokédex entry.
  open_number "$azurill"
  check "$lang: Azurill has no Special value of the first generation" grep -qE "^detail $azurill .* special 0 " "$journal"
  tab 1
  shot_window azurill-tab1
  open_number "$longest_entry"
  check "$lang: the longest Pokédex entry is shown ($(last "detail $longest_entry " | sed -E 's/.* (entry [0-9]+)$/\1/'))" \
    grep -qE "^detail $longest_entry .* entry 170$" "$journal"
  tab 0
  shot_window longest-entry-tab0

  # --- Shedinja has 1 HP at level 100, whatever its nature and effort.
  open_number "$shedinja"
  check "$lang: Shedinja's HP at level 100 is 1 to 1" grep -qE "^detail $shedinja .* hp100 1 1 " "$journal"
  tab 1
  shot_window shedinja-tab1

  # --- Deoxys's stat-version menu names each game's form; choosing one shows its stats.
  open_number "$deoxys"
  tab 1
  local set version form stats
  for set in 1 2 3 0; do
    before=$(count '^stat set ')
    click "$(tx 337)" "$(ty 361)"
    await '^menu 11 open' "$set" || true
    read_menu 11
    click $((mx + 40)) $((my + 12 + 16 * set))
    await '^stat set ' "$before" || true
    read -r version form stats < <(last "stat set $set of $deoxys " | sed -E 's/.* version ([0-9]+) form (-?[0-9]+) stats (.*)/\1 \2 \3/')
    case $set in
      0) want="14 0 50 150 50 150 150 50" ;;  # Ruby/Sapphire: Normal Forme
      1) want="15 3 50 95 90 180 95 90" ;;    # Emerald: Speed Forme
      2) want="17 1 50 180 20 150 180 20" ;;  # FireRed: Attack Forme
      3) want="18 2 50 70 160 90 70 160" ;;   # LeafGreen: Defense Forme
    esac
    check "$lang: Deoxys's stat set $set is version $version, form $form, stats $stats" \
      [ "$version $form $stats" = "$want" ]
    shot_window "deoxys-set$set"
  done
  finish_language
}


for language in en cz; do
  run_language "$language"
done
finish_checks
