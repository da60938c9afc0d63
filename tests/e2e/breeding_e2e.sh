#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool, once per language: how to
# breed an egg move from the egg list's row menu.
#  - Charmander's Dragon Dance: "How to breed it" lists an answer per version column; the
#    Ruby, Sapphire and Emerald one filters the Pokémon list to its five fathers, the list's
#    hint says so, and the reset key brings the 386 back;
#  - Bulbasaur's Charm in generation 3: no father learns it; the chains' menu shows
#    Shroomish « Togetic, choosing it keeps the two in the list, and its step Togetic opens;
#  - Pichu's Volt Tackle in Emerald: no father, said in a message window with the Light Ball.
# The window's journal says what it did; screenshots are left in the output folder
# (LANGUAGE-NAME.png, the whole screen, since the menus reach beyond the window).
#   breeding_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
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
# Wide enough that the menus open to the right of their parents in both languages (a submenu
# that would pass the screen's edge opens on the other side).
start_display 2048x1536x24

bulbasaur=1 charmander=4 pichu=172 shroomish=285 togetic=176
dragon_dance=349 charm=204 volt_tackle=344

move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
key() { xdotool key "$@"; sleep 0.3; }
screen_shot() { import -window root "$out/$lang-$1.png"; }

# The rows of the egg list, 16 pixels apart below its caption row.
egg_row_y() { ty $((57 + 16 * $1)); }
# row_menu MOVE: right-clicks the egg list's rows from the top until the row menu is that
# move's (the part's journal line names it); the menu stays open, mx my mw mh its place.
row_menu() {
  local rows r before
  rows=$(last 'egg moves of record' | sed -E 's/.* rows ([0-9]+)$/\1/')
  for r in $(seq 0 $((${rows:-0} - 1))); do
    before=$(count '^breeding move [0-9]+ egg [0-9]+ answers')
    click "$(tx 200)" "$(egg_row_y "$r")" 3
    await '^breeding move [0-9]+ egg [0-9]+ answers' "$before" || true
    if [ "$(last 'breeding move' | cut -d' ' -f3)" = "$1" ]; then
      read_menu 14
      return 0
    fi
    # A press outside the menu closes it (and does nothing else): on the list's caption.
    key Escape
    click "$(tx 100)" "$(ty 12)"
  done
  return 1
}
# The row menu's answer of Emerald: the egg list's version columns in the order the journal
# gives them (row 15 is Emerald's), one answer each.
emerald_answer() {
  last 'version columns' | sed -E 's/.*LstE:([0-9 ]*) LstT.*/\1/' | tr ' ' '\n' | grep -v '^$' |
    grep -n '^15$' | cut -d: -f1 | awk '{ print $1 - 1 }'
}
# answer N: rests on "How to breed it" (the row menu's second entry) until its submenu
# opens beside it, then chooses the submenu's entry N.
answer() {
  move $((mx + 40)) $((my + 8 + 16 + 8))
  sleep 1
  screen_shot "$2"
  move $((mx + mw + 40)) $((my + 4 + 8 + 16 * $1 + 8))
  sleep 0.3
  screen_shot "$3"
  xdotool click 1
  sleep 0.6
}

run_language() {
  start_language "$1"

  # --- Charmander's Dragon Dance: the fathers as a filter of the Pokémon list.
  open_number "$charmander"
  tab 4
  check "$lang: a right click on Dragon Dance in Charmander's egg list opens its row menu" row_menu "$dragon_dance"
  check "$lang: the row menu has who learns it and how to breed it" \
    [ "$(last 'menu 14 open' | sed -E 's/.* items ([0-9]+)$/\1/')" = 2 ]
  check "$lang: one answer per version column (GS, C, RS, E, FRLG)" \
    grep -q "^breeding move $dragon_dance egg $charmander answers 5$" "$journal"
  answer "$(emerald_answer)" charmander-row-menu charmander-answers
  check "$lang: Emerald answers with five fathers" \
    grep -q "^breeding move $dragon_dance egg $charmander clusters 0x40 case fathers fathers 5 chains 0$" "$journal"
  check "$lang: the Pokémon list keeps the five" grep -q '^shown only 5 records rows 5$' "$journal"
  move "$(tx -300)" $((wy + 180))
  move "$(tx -300)" $((wy + 200))
  await '^list hint ' || true
  check "$lang: the list's hint is the fathers' (5 of 386)" [ "$(last 'list hint')" = "list hint 5 of 386" ]
  sleep 0.5
  screen_shot fathers
  click $((wx + 294 + 8)) $((wy + 464 + 8))
  await '^filter reset rows 386$' || true
  check "$lang: the reset key shows the 386 again" grep -q '^filter reset rows 386$' "$journal"

  # --- Bulbasaur's Charm: chains of fathers, a chain chosen and a step opened.
  open_number "$bulbasaur"
  tab 4
  check "$lang: Charm's row menu in Bulbasaur's egg list" row_menu "$charm"
  answer "$(emerald_answer)" bulbasaur-row-menu bulbasaur-answers
  check "$lang: Emerald answers with chains" grep -qE "^breeding move $charm egg $bulbasaur clusters 0x40 case chains fathers 0 chains [1-9]" "$journal"
  await '^menu 19 open' || true
  read_menu 19
  check "$lang: the chains' menu opens" [ "$mw" -gt 0 ]
  # The title reaches six pixels into the frame: the first chain's row is 26 from the top.
  move $((mx + 60)) $((my + 26))
  sleep 1
  screen_shot chains
  # Its steps beside it: Shroomish, then Togetic.
  move $((mx + mw + 30)) $((my + 4 + 8 + 8))
  move $((mx + mw + 30)) $((my + 4 + 8 + 16 + 8))
  sleep 0.3
  screen_shot chain-steps
  xdotool click 1
  sleep 0.6
  await "^breeding opens record $togetic$" || true
  check "$lang: the step Togetic opens Togetic" grep -q "^breeding opens record $togetic$" "$journal"
  await "^detail $togetic " || true
  check "$lang: and the page shows it" [ "$(last 'selected' | cut -d' ' -f4)" = "$togetic" ]
  screen_shot togetic
  # The chain itself keeps its Pokémon in the list.
  open_number "$bulbasaur"
  tab 4
  row_menu "$charm" || true
  answer "$(emerald_answer)" bulbasaur-row-menu-again bulbasaur-answers-again
  await '^menu 19 open' 1 || true
  read_menu 19
  click $((mx + 60)) $((my + 26))
  await "^breeding chain 0 steps $shroomish $togetic$" || true
  check "$lang: choosing the chain Shroomish « Togetic" grep -q "^breeding chain 0 steps $shroomish $togetic$" "$journal"
  check "$lang: keeps the two in the list" grep -q '^shown only 2 records rows 2$' "$journal"
  move "$(tx -300)" $((wy + 180))
  move "$(tx -300)" $((wy + 200))
  sleep 0.5
  screen_shot chain-list
  click $((wx + 294 + 8)) $((wy + 464 + 8))

  # --- Pichu's Volt Tackle in Emerald: said in words.
  open_number "$pichu"
  tab 4
  check "$lang: Volt Tackle's row menu in Pichu's egg list" row_menu "$volt_tackle"
  answer "$(emerald_answer)" pichu-row-menu pichu-answers
  check "$lang: Emerald: no father, with the Light Ball" \
    grep -q "^breeding move $volt_tackle egg $pichu clusters 0x40 case no_father fathers 0 chains 0$" "$journal"
  await '^breeding message window at' || true
  check "$lang: said in a message window" grep -q '^breeding message window at' "$journal"
  sleep 0.5
  screen_shot pichu-words
  local qx qy qw qh
  read -r qx qy qw qh < <(last 'breeding message window at' | sed -E 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/')
  # Its close key, at the right of its title.
  click $((qx + qw - 20)) $((qy + 13))
  finish_language
}

for language in en cz; do
  run_language "$language"
done
finish_checks
