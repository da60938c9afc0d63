#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool, once per language:
#  - the type chart of Charizard (Fire and Flying): the combination strip type by type, the
#    row markers, the cross-hair that follows the pointer (with the effect of its cell) and
#    leaves with it, the mode menu and F5, F6, F7, Ghost against Psychic in the charts of two
#    generations; the ability strips of Levitate (Gengar), Thick Fat (Snorlax) and Wonder
#    Guard (Shedinja);
#  - the evolution tab: a family of one stage (Tauros), a chain of three (Bulbasaur), five
#    evolutions of one (Eevee), two branches of two stages (Wurmple), and clicks on members
#    (Vaporeon, Beautifly) that open them;
#  - the comparison chart: the measure and subject selectors with their menus and the letter
#    submenus of the names, the three scales of the style menu, the statistics over a list
#    filtered by the parent search, and over the Water types of the types filter against the
#    Dex records as dexdump reads them, in the linear and a logarithmic scale.
# The window's journal says what it did; every step is left as a screenshot cropped to the
# window (LANGUAGE-NAME.png) in the output folder.
#   chart_tabs_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER      (exit 77: skipped)
set -euo pipefail
for tool in Xvfb xdotool xdpyinfo import convert; do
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
start_display

# Pokédex numbers of the Pokémon the checks open.
charizard=6 gengar=94 snorlax=143 shedinja=292
tauros=128 bulbasaur=1 eevee=133 vaporeon=134 wurmple=265 beautifly=267
# Types as the Dex numbers them.
normal=1 fire=2 water=3 electric=4 grass=5 ice=6 fighting=7 poison=8 ground=9 flying=10
psychic=11 bug=12 rock=13 ghost=14 dragon=15 dark=16 steel=17
type_names=(none normal fire water electric grass ice fighting poison ground flying psychic bug rock
  ghost dragon dark steel)

move() { xdotool mousemove "$1" "$2"; sleep 0.2; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.2; }
# The middle of a menu entry after N entries and S separators, in the menu at (mx, my).
entry_y() { echo $((my + 8 + 16 * $1 + 8 * $2 + 8)); }
# The place and size ("X Y W H") of every shown window of the program: the Pokédex window and
# its open menus.
shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$start_pid" 2>/dev/null || true); do
    xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ' |
      sed -nE 's/.*Position: ([0-9]+),([0-9]+).*Geometry: ([0-9]+)x([0-9]+).*/\1 \2 \3 \4\n/p'
  done
}
# Waits up to ten seconds until the program shows no window but the Pokédex window. An open
# menu holds the pointer until the program has closed it, so a click that follows the one
# that closes it must wait for that, or the menu takes it too.
await_menus_closed() {
  for _ in $(seq 100); do
    [ "$(shown_windows | grep -c .)" -le 1 ] && return 0
    sleep 0.1
  done
  return 1
}
# A screenshot cropped to the window, and to the menus that reach beyond it.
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

# --- The type chart.
# The effect kind (0 none, 1 quarter, 2 half, 3 normal, 4 double, 5 quadruple) of attacking
# type T in the last chart line, and as the multiplier the combination strip shows.
combined() { last 'type chart mode' | sed -E 's/.* combined ([0-5]+) .*/\1/' | cut -c"$1"; }
kind_multipliers=(0 1/4 1/2 1 2 4)
combined_x() {
  local kind
  kind=$(combined "$1")
  [ -n "$kind" ] && echo "${kind_multipliers[$kind]}"
}
cells() { last 'type chart mode' | sed -E 's/.* cells ([0-9]+) .*/\1/'; }
# The ability in force, and the ability strip: one multiplier per attacking type ("." where
# the ability changes nothing).
ability_in_force() { last 'type chart mode' | sed -E 's/.* ability ([0-9-]+) strip.*/\1/'; }
ability_strip() { last 'type chart mode' | sed -E 's/.* strip (.*)$/\1/'; }
# expected_strip MULTIPLIER TYPE:MULTIPLIER...: the strip with MULTIPLIER for every type not
# named.
expected_strip() {
  local fallback=$1 t entry want strip=
  shift
  for t in $(seq 17); do
    want=$fallback
    for entry in "$@"; do
      [ "${entry%%:*}" = "${type_names[$t]}" ] && want=${entry#*:}
    done
    strip+="${strip:+ }$want"
  done
  echo "$strip"
}
# The middle of the grid cell of column C and row R (the grid starts at 26,26 in the tab).
cell_x() { tx $((26 + 16 * ($1 - 1) + 8)); }
cell_y() { ty $((26 + 16 * ($1 - 1) + 8)); }
# hover C R: the pointer onto the grid cell of column C and row R, until the journal has the
# cross-hair there.
hover() {
  local before
  before=$(count "^crosshair column $1 row $2 ")
  move "$(cell_x "$1")" "$(cell_y "$2")"
  await "^crosshair column $1 row $2 " "$before" || true
}
# show_types P NAME: opens Pokémon P on the type chart tab and leaves its screenshot.
show_types() {
  open_number "$1"
  check "$lang: the chart shows $2's types ($(last 'type chart mode'))" \
    [ "$(last 'type chart mode' | cut -d' ' -f8-9)" = "$(last "detail $1 " | cut -d' ' -f4-5)" ]
  shot_window "${2,,}-tab3"
}
# mode_key KEY MODE: the key switches the chart to MODE.
mode_key() {
  local before
  before=$(count '^type chart mode')
  key "$1"
  await '^type chart mode' "$before" || true
  check "$lang: $1 switches the chart to mode $2" [ "$(last 'type chart mode' | cut -d' ' -f4)" = "$2" ]
}

type_chart() {
  open_number "$charizard"
  tab 3
  check "$lang: Charizard's chart is of Fire and Flying in mode 0 ($(last 'type chart mode'))" \
    grep -qE '^type chart mode 0 cells [0-9]+ types 2 10 ' "$journal"
  # Its combination strip, type by type.
  local entry name want
  for entry in rock:4 water:2 electric:2 ground:0 grass:1/4 bug:1/4 fire:1/2 fighting:1/2 \
    steel:1/2 ice:1; do
    name=${entry%%:*} want=${entry#*:}
    check "$lang: Charizard's combination strip shows $name x$want" [ "$(combined_x "${!name}")" = "$want" ]
  done
  check "$lang: Charizard's ability strip is empty ($(ability_strip))" [ "$(ability_strip)" = "$(expected_strip .)" ]
  local cells0
  cells0=$(cells)
  shot_window charizard-tab3

  # The cross-hair follows the pointer over the grid and leaves with it.
  hover 13 10
  check "$lang: the pointer over column 13, row 10 puts the cross-hair on Rock against Flying, double" \
    [ "$(last crosshair)" = "crosshair column 13 row 10 effect 3" ]
  shot_window charizard-crosshair
  hover 17 17
  check "$lang: and it follows to the last cell, Steel against Steel, half" \
    [ "$(last crosshair)" = "crosshair column 17 row 17 effect 1" ]
  hover $ghost $psychic
  check "$lang: Ghost against Psychic is double in this generation's chart" \
    [ "$(last crosshair)" = "crosshair column $ghost row $psychic effect 3" ]
  move "$(cell_x 5)" "$(ty 320)"
  await '^crosshair hidden$' || true
  check "$lang: below the grid it disappears" [ "$(last crosshair)" = "crosshair hidden" ]
  shot_window charizard-crosshair-gone

  # The mode menu: its first entry is the first generation's chart (mode 2).
  click "$(tx $((336 + 8)))" "$(ty $((160 + 8)))"
  await '^menu 4 open' || true
  read_menu 4
  check "$lang: the mode key opens the menu of three charts" [ -n "$(last 'menu 4 open .* items 3$')" ]
  shot_window mode-menu
  local before
  before=$(count '^type chart mode')
  click $((mx + 40)) "$(entry_y 0 0)"
  await '^type chart mode' "$before" || true
  check "$lang: its first entry shows the first generation's chart" \
    [ "$(last 'type chart mode' | cut -d' ' -f4)" = 2 ]
  check "$lang: which has other cells ($(cells) for $cells0)" [ "$(cells)" != "$cells0" ]
  check "$lang: and still no Ground effect on Charizard" [ "$(combined $ground)" = 0 ]
  shot_window charizard-mode2
  mode_key F6 1
  shot_window charizard-mode1
  mode_key F7 0
  check "$lang: mode 0 has its cells again" [ "$(cells)" = "$cells0" ]
  mode_key F5 2
  # The first generation's chart: Ghost has no effect on Psychic.
  hover 1 1
  hover $ghost $psychic
  check "$lang: in the first generation's chart Ghost has no effect on Psychic" \
    [ "$(last crosshair)" = "crosshair column $ghost row $psychic effect 0" ]
  shot_window ghost-psychic-mode2
  mode_key F7 0

  # The ability strip, on the chart of mode 0.
  show_types "$gengar" Gengar
  check "$lang: Gengar's Levitate is in force" [ "$(ability_in_force)" = 26 ]
  check "$lang: Levitate removes Ground, which hits Ghost and Poison twice, and nothing else ($(ability_strip))" \
    [ "$(combined_x $ground)/$(ability_strip)" = "2/$(expected_strip . ground:0)" ]
  show_types "$snorlax" Snorlax
  check "$lang: of Snorlax's two abilities Thick Fat is in force" [ "$(ability_in_force)" = 47 ]
  check "$lang: Thick Fat halves Fire and Ice and nothing else ($(ability_strip))" \
    [ "$(ability_strip)" = "$(expected_strip . fire:1/2 ice:1/2)" ]
  show_types "$shedinja" Shedinja
  check "$lang: Shedinja's Wonder Guard is in force" [ "$(ability_in_force)" = 25 ]
  check "$lang: Wonder Guard leaves only Fire, Flying, Rock, Ghost and Dark ($(ability_strip))" \
    [ "$(ability_strip)" = "$(expected_strip 0 fire:. flying:. rock:. ghost:. dark:.)" ]
  check "$lang: which all hit Bug and Ghost twice" \
    [ "$(combined_x $fire)$(combined_x $flying)$(combined_x $rock)$(combined_x $ghost)$(combined_x $dark)" = 22222 ]
  mode_key F5 2
  check "$lang: the first generation's chart applies no ability ($(ability_strip))" \
    [ "$(ability_in_force)/$(ability_strip)" = "0/$(expected_strip .)" ]
  mode_key F7 0
  # On another tab the keys leave the chart alone.
  tab 2
  before=$(count '^type chart mode')
  key F6
  sleep 0.3
  check "$lang: F6 on the evolution tab changes nothing" [ "$(count '^type chart mode')" = "$before" ]
}

# --- The evolution tab.
# The journal's line of the last drawing for the Pokémon P.
evolution_of() { last "evolution of $1 "; }
# open_member FAMILY_OF MEMBER NAME: a click on the view of MEMBER in the drawing of FAMILY_OF's
# family opens MEMBER, still on the evolution tab.
open_member() {
  local place bx=0 by=0 before
  place=$(evolution_of "$1" | sed -nE "s/.* $2 ([0-9]+),([0-9]+).*/\1 \2/p")
  [ -n "$place" ] && read -r bx by <<<"$place"
  check "$lang: $3 is in the family ($place)" [ -n "$place" ]
  before=$(count "^detail $2 ")
  click "$(tx $((bx + 48)))" "$(ty $((by + 30)))"
  await "^detail $2 " "$before" || true
  check "$lang: a click on its view opens $3" [ "$(last selected | cut -d' ' -f4)" = "$2" ]
  check "$lang: still on the evolution tab" [ "$(last 'tab ' | cut -d' ' -f2)" = 2 ]
}

evolution() {
  open_number "$tauros"
  check "$lang: Tauros is drawn alone with the first scheme, in the middle" \
    [ "$(evolution_of $tauros)" = "evolution of $tauros base $tauros scheme 1 members $tauros 171,138" ]
  shot_window tauros-tab2
  open_number "$bulbasaur"
  check "$lang: Bulbasaur's chain of three has the sixth scheme" \
    [ "$(evolution_of $bulbasaur)" = "evolution of $bulbasaur base $bulbasaur scheme 6 members 1 45,10 2 171,138 3 297,265" ]
  shot_window bulbasaur-tab2
  open_number "$eevee"
  check "$lang: Eevee's five evolutions have the fifth scheme ($(evolution_of $eevee))" \
    grep -qE "^evolution of $eevee base $eevee scheme 5 members $eevee 171,19( [0-9]+ [0-9]+,[0-9]+){5}$" "$journal"
  shot_window eevee-tab2
  # A click on Vaporeon's view opens Vaporeon.
  open_member "$eevee" "$vaporeon" Vaporeon
  check "$lang: whose family is Eevee's" grep -qE "^evolution of $vaporeon base $eevee scheme 5 " "$journal"
  shot_window vaporeon-tab2
  open_number "$wurmple"
  check "$lang: Wurmple's two branches have the eighth scheme ($(evolution_of $wurmple))" \
    grep -qE "^evolution of $wurmple base $wurmple scheme 8 members $wurmple 171,10( [0-9]+ [0-9]+,[0-9]+){4}$" "$journal"
  shot_window wurmple-tab2

  # A click on Beautifly's view opens Beautifly.
  open_member "$wurmple" "$beautifly" Beautifly
  check "$lang: whose family is Wurmple's" grep -qE "^evolution of $beautifly base $wurmple scheme 8 " "$journal"
  shot_window beautifly-tab2
}

# --- The comparison chart.
chart_line() { last 'chart measures'; }
# What the detail page showed of Pokémon P: its height, its base stat N (1 HP .. 6 Sp. Defence).
height_of() { last "detail $1 " | sed -E 's/.* height ([0-9]+) .*/\1/'; }
stat_of() { last "detail $1 " | sed -E 's/.* stats (([0-9]+ ){6}).*/\1/' | cut -d' ' -f"$2"; }
# The values of series N (1 = the first measure) in the last chart line: min avg ... per subject.
series_values() { chart_line | sed -E 's/.* values (.*)$/\1/' | cut -d' ' -f"$1"; }
# choose_measure POSITION ENTRIES SEPARATORS: opens the measure selector of POSITION (0..5)
# and chooses the entry after ENTRIES entries and SEPARATORS separators.
choose_measure() {
  local kind=$((0x2000000 + $1)) before
  before=$(count "^menu $kind open")
  click "$(tx $((8 + 140 * ($1 % 3) + 8)))" "$(ty $((8 + 20 * ($1 / 3) + 8)))"
  await "^menu $kind open" "$before" || true
  read_menu "$kind"
  before=$(count '^chart measures')
  click $((mx + 40)) "$(entry_y "$2" "$3")"
  await '^chart measures' "$before" || true
}
# open_subject POSITION: opens the subject selector of POSITION (0..4).
open_subject() {
  local kind=$((0x3000000 + $1)) before
  before=$(count "^menu $kind open")
  click "$(tx $((39 + 83 * $1 + 8)))" "$(ty $((318 + 8)))"
  await "^menu $kind open" "$before" || true
  read_menu "$kind"
}
# The Dex's own records, read apart from the window: "COUNT" and then "MIN AVG MAX" of each
# int FIELD over the records of type T (either of its two types), the average truncated.
records_of_type() {
  local t=$1
  shift
  "$app/dexdump" --dir "$app" | awk -v t="$t" -v fields="$*" '
    {
      delete v
      if (!match($0, /"int": \{[^}]*\}/)) next
      n = split(substr($0, RSTART + 8, RLENGTH - 9), pairs, ", ")
      for (i = 1; i <= n; i++) {
        split(pairs[i], kv, ": ")
        gsub(/"/, "", kv[1])
        v[kv[1]] = kv[2] + 0
      }
      if (v["4"] != t && v["5"] != t) next
      rows++
      for (f = 1; f <= nf; f++) {
        x = v[field[f]]
        if (rows == 1 || x < lo[f]) lo[f] = x
        if (rows == 1 || x > hi[f]) hi[f] = x
        sum[f] += x
      }
    }
    BEGIN { nf = split(fields, field, " ") }
    END {
      print rows + 0
      for (f = 1; f <= nf; f++) print (rows ? lo[f] " " int(sum[f] / rows) " " hi[f] : "0 0 0")
    }'
}
# min <= avg <= max for every series of the last chart line (subjects min, avg, ..., max).
ordered() {
  local series min avg max
  for series in $(chart_line | sed -E 's/.* values (.*)$/\1/'); do
    IFS=, read -r min avg _ _ max <<<"$series"
    [ "$min" -le "$avg" ] && [ "$avg" -le "$max" ] || return 1
  done
}
# style_entry N [SHOT]: a right click on the chart opens the style menu at the pointer (left
# as the screenshot SHOT); its entry N.
style_entry() {
  local px py before
  px=$(tx 220) py=$(ty 120)
  click "$px" "$py" 3
  [ -z "${2:-}" ] || shot_window "$2"
  before=$(count '^chart measures')
  click $((px + 40)) $((py + 8 + 16 * $1 + 8))
  await '^chart measures' "$before" || true
}

comparison_chart() {
  tab 5
  check "$lang: the chart starts with the height of the minimum, Beautifly and the maximum" \
    grep -qE "^chart measures 1 0 0 0 0 0 subjects min none current none max style 0 values [0-9]+,0,$(height_of $beautifly),0,[0-9]+$" "$journal"
  shot_window beautifly-tab5
  # Measures: after "---", height, weight (two separators) come Attack (row 4) and Speed.
  choose_measure 1 4 2
  shot_window measure-menu-done
  check "$lang: the second selector's menu adds Attack" grep -qE '^chart measures 1 4 0 0 0 0 ' "$journal"
  choose_measure 2 6 2
  check "$lang: the third adds Speed" grep -qE '^chart measures 1 4 6 0 0 0 ' "$journal"
  local kind=$((0x2000000 + 3))
  click "$(tx $((8 + 8)))" "$(ty $((28 + 8)))"
  await "^menu $kind open" || true
  check "$lang: the fourth selector opens the menu of ten measures and two separators" \
    [ -n "$(last "menu $kind open .* items 12$")" ]
  shot_window measure-menu
  key Escape
  click "$(tx 400)" "$(ty 370)"
  check "$lang: a click beside the measure menu closes it" await_menus_closed

  # Subjects: the average into the empty second place.
  open_subject 1
  check "$lang: a subject selector opens its menu" [ -n "$(last "menu $((0x3000000 + 1)) open .* items 9$")" ]
  shot_window subject-menu
  local before
  before=$(count '^chart measures')
  click $((mx + 40)) "$(entry_y 3 2)"
  await '^chart measures' "$before" || true
  check "$lang: its average entry puts the average there" \
    grep -qE '^chart measures 1 4 6 0 0 0 subjects min avg current none max ' "$journal"
  # The names by their first letter: the letters' submenu, then B's names.
  open_subject 3
  move $((mx + 40)) "$(entry_y 5 3)"
  sleep 0.9
  local sx=$((mx + mw - 16)) sy=$((my + 4))
  move $((sx + 20)) $((sy + 8 + 16 + 8))
  await '^chart names of letter B: ' || true
  local names nx=0 ny=0 nw=0
  names=$(last 'chart names of letter B: ')
  read -r nx ny nw < <(echo "$names" | sed -nE 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x.*/\1 \2 \3/p') || true
  check "$lang: resting on B in the letters' submenu fills the names of B ($names)" \
    [ -n "$(echo "$names" | grep -E ': [1-9][0-9]* items')" ]
  sleep 0.4
  shot_window letter-submenu
  # The names' submenu opens beside the letters' menu, moved to stay on the screen: it is
  # the one shown window of the program that is neither the Pokédex window nor a menu before.
  local place
  place=$(shown_windows | grep -vE "^($wx $wy|$mx $my|$nx $ny) " | head -n 1) || true
  sx=0 sy=0
  [ -n "$place" ] && read -r sx sy _ _ <<<"$place"
  check "$lang: the names of B are shown ($place)" [ -n "$place" ]
  before=$(count '^chart measures')
  move $((sx + 30)) $((sy + 8 + 8))
  click $((sx + 34)) $((sy + 8 + 8))
  await '^chart measures' "$before" || true
  check "$lang: its first name puts Bulbasaur in the fourth place" \
    grep -qE '^chart measures 1 4 6 0 0 0 subjects min avg current 1 max ' "$journal"
  check "$lang: with Bulbasaur's height, Attack and Speed" \
    [ "$(series_values 1 | cut -d, -f4)/$(series_values 2 | cut -d, -f4)/$(series_values 3 | cut -d, -f4)" = \
      "$(height_of $bulbasaur)/$(stat_of $bulbasaur 2)/$(stat_of $bulbasaur 4)" ]
  check "$lang: minimum, average and maximum in order over the whole list" ordered
  shot_window subjects-chosen

  # The three scales of the style menu.
  style_entry 1 style-menu
  check "$lang: the style menu's second entry is the mild logarithmic scale" [ "$(chart_line | sed -E 's/.* style ([0-9]+) .*/\1/')" = 7 ]
  shot_window style-log7
  style_entry 2
  check "$lang: the third the strong one" [ "$(chart_line | sed -E 's/.* style ([0-9]+) .*/\1/')" = 50 ]
  shot_window style-log50
  style_entry 0
  check "$lang: the first the linear scale again" [ "$(chart_line | sed -E 's/.* style ([0-9]+) .*/\1/')" = 0 ]

  # The statistics follow the list: the parent search (its key on tab 8) keeps Beautifly's
  # partners.
  local full_max
  full_max=$(series_values 1 | cut -d, -f5)
  tab 8
  click "$(tx $((398 + 8)))" "$(ty $((12 + 8)))"
  await '^parent search rows ' || true
  local rows
  rows=$(last 'parent search rows' | cut -d' ' -f4)
  check "$lang: the parent search filters the list ($rows rows)" [ "${rows:-386}" -lt 386 ]
  check "$lang: the statistics are taken over the filtered rows" [ "$(last 'chart statistics')" = "chart statistics rows $rows" ]
  check "$lang: minimum, average and maximum in order over them" ordered
  check "$lang: the filtered maximum height is not above the whole list's" \
    [ "$(series_values 1 | cut -d, -f5)" -le "${full_max:-0}" ]
  tab 5
  shot_window filtered-tab5
  click $((wx + 294 + 8)) $((wy + 464 + 8))
  await '^filter reset rows 386$' || true
  check "$lang: the reset key takes them over the whole list again" [ "$(last 'chart statistics')" = "chart statistics rows 386" ]
  check "$lang: with the maximum as before" [ "$(series_values 1 | cut -d, -f5)" = "$full_max" ]
  water_statistics
  before=$(count '^filter reset rows 386$')
  click $((wx + 294 + 8)) $((wy + 464 + 8))
  await '^filter reset rows 386$' "$before" || true
  check "$lang: the reset key ends the Water filter" [ "$(last 'chart statistics')" = "chart statistics rows 386" ]
}

# The list filtered to the Water types from its types caption's menu, with the chart of height,
# Attack and Speed: its minimum, average and maximum are those of the Water records as the Dex
# holds them, in the linear and in a logarithmic scale.
water_statistics() {
  local lx=$((wx + 22)) ly=$((wy + 124)) before
  before=$(count '^menu 3 open')
  click $((lx + 132)) $((ly + 10)) 3
  await '^menu 3 open' "$before" || true
  read_menu 3
  before=$(count '^submenu of kind 6: 17 items$')
  move $((mx + 40)) $((my + 74))
  await '^submenu of kind 6: 17 items$' "$before" || true
  check "$lang: resting on the types caption menu's filter entry opens the types' submenu" \
    [ "$(count '^submenu of kind 6: 17 items$')" -gt "$before" ]
  sleep 0.3
  shot_window type-filter-menu
  local sx=$((mx + mw - 16)) sy=$((my + 4)) statistics
  statistics=$(count '^chart statistics ')
  move $((sx + 20)) $((sy + 8 + 16 * (water - 1) + 8))
  click $((sx + 24)) $((sy + 8 + 16 * (water - 1) + 8))
  await "^filtered kind 6 value $water rows " || true
  await '^chart statistics ' "$statistics" || true
  local rows expected
  rows=$(last "filtered kind 6 value $water rows" | cut -d' ' -f7)
  # Height, Attack and Speed: the Dex fields of the chart's three measures.
  mapfile -t expected < <(records_of_type "$water" 6 20 22)
  check "$lang: the types filter keeps the ${expected[0]} Water Pokémon of the Dex ($rows rows)" \
    [ "${rows:-none}" = "${expected[0]}" ]
  check "$lang: the statistics are taken over them" \
    [ "$(last 'chart statistics')" = "chart statistics rows ${expected[0]}" ]
  # The chart line that follows the statistics.
  await_chart_after_statistics
  water_values_agree linear
  shot_window water-linear
  style_entry 1
  check "$lang: the logarithmic scale over the Water list" [ "$(chart_line | sed -E 's/.* style ([0-9]+) .*/\1/')" = 7 ]
  water_values_agree logarithmic
  shot_window water-log7
  style_entry 0
  check "$lang: and the linear scale again" [ "$(chart_line | sed -E 's/.* style ([0-9]+) .*/\1/')" = 0 ]
}

# Waits until the journal has a chart line after its last statistics line.
await_chart_after_statistics() {
  for _ in $(seq 100); do
    awk '/^chart statistics / { seen = 0 } /^chart measures / { seen = 1 } END { exit !seen }' "$journal" && return 0
    sleep 0.1
  done
  return 1
}

# water_values_agree SCALE: each of the three series shows the minimum, average and maximum
# of $expected (lines 1 to 3 after the count).
water_values_agree() {
  local series names=(height Attack Speed) got want what
  for series in 1 2 3; do
    got=$(series_values "$series" | awk -F, '{ print $1 " " $2 " " $5 }')
    want=${expected[$series]:-missing}
    what="the Water list's minimum, average and maximum ${names[$((series - 1))]}"
    check "$lang: in the $1 scale $what are $want ($got)" [ "$got" = "$want" ]
  done
}

run_language() {
  start_language "$1"

  # A click on the first row opens the wide shape; the search opens the rest.
  click $((wx + 22 + 100)) $((wy + 124 + 20 + 2 + 8))
  await '^shape wide$' || true
  check "$lang: a click on the first row opens the wide shape" grep -q '^shape wide$' "$journal"
  type_chart
  evolution
  comparison_chart
  finish_language
}


for language in en cz; do
  run_language "$language"
done
finish_checks
