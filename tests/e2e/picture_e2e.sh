#!/usr/bin/env bash
# The real `start` on a real X server (Xvfb), driven with xdotool: the detail page's picture.
#  - Pikachu, Charizard, Shedinja, Unown and Deoxys on the basic-data tab and Eevee's family
#    on the evolution tab, in both languages at the scale of 1 and in English at 2 (screenshots
#    cropped to the window, LANGUAGE-SCALE-NAME.png);
#  - with the sprites, two screenshots a frame apart differ, and only inside the picture's
#    frame; with DUVI_ANIMATION=off, and after the picture's menu turned it off, they are equal;
#  - without the sprites (a build that drew badges) the picture is the badge and stays still.
#   picture_e2e.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
app=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png "$out"/*.log "$out"/*.out
source "$(dirname "$0")/../support/x11_e2e.sh"
source "$(dirname "$0")/../support/journal_e2e.sh"

start_pid=
kill_on_exit start_pid
# Room for the window at twice its size.
start_display 2048x1536x24

pikachu=25 charizard=6 eevee=133 unown=201 shedinja=292 deoxys=386
evolution_tab=2

move() { xdotool mousemove "$1" "$2"; sleep 0.25; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
key() { xdotool key "$@"; sleep 0.3; }
visible_windows() { xdotool search --onlyvisible --pid "$start_pid" 2>/dev/null || true; }

# run NAME SCALE [VAR=VALUE...]: starts `start` at SCALE with the journal NAME.log; wx wy ww wh
# are then the window's place and size on the screen, s its scale.
run() {
  local name=$1
  s=$2
  shift 2
  journal="$out/$name.log"
  (cd "$app" && exec env DUVI_DEX_JOURNAL="$journal" DUVI_SCALE="$s" "$@" ./start -cd </dev/null >"$out/$name.out" 2>&1) &
  start_pid=$!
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
close_window() {
  key Escape
  click $((wx + s * (830 - 20 + 3 + 6))) $((wy + s * (14 + 6)))
  wait_exit "$start_pid"
  check "$1: the close key ends the run with exit status 0 (status $status)" [ "$status" = 0 ]
  [ "$status" = running ] || start_pid=
  [ -z "$start_pid" ] || { kill -KILL "$start_pid" 2>/dev/null || true; start_pid=; }
}
# The wide window is 830 pixels wide; the picture's frame ("dPIC", 144 x 144) lies at
# (379, 93) in it.
frame_x() { echo $((wx + s * 379)); }
frame_y() { echo $((wy + s * 93)); }
tab_key() {
  local before
  before=$(count '^tab ')
  click $((wx + s * (350 + 26 + 41 * $1 + 16))) $((wy + s * (21 + 16)))
  await '^tab ' "$before" || true
}
# shot_window FILE: the screen, and FILE.png cropped to the wide window.
shot_window() {
  import -window root "$out/screen-$1.png"
  convert "$out/screen-$1.png" -crop "$((s * 830))x${wh}+${wx}+${wy}" +repage "$out/$1.png"
}
# changed A B: how many pixels differ between two screenshots, and the box around them
# ("WxH+X+Y", screen coordinates) in `changed_box`.
changed() {
  changed_pixels=$(compare -metric AE "$out/screen-$1.png" "$out/screen-$2.png" null: 2>&1 || true)
  changed_box=none
  [ "$changed_pixels" = 0 ] || changed_box=$(convert "$out/screen-$1.png" "$out/screen-$2.png" \
    -compose difference -composite -colorspace gray -threshold 0 -format '%@' info:)
}
# inside_frame: the changed box lies inside the picture's frame.
inside_frame() {
  local w h x y
  read -r w h x y < <(echo "$changed_box" | sed -E 's/([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)/\1 \2 \3 \4/')
  [ "$x" -ge "$(frame_x)" ] && [ "$y" -ge "$(frame_y)" ] &&
    [ $((x + w)) -le $(($(frame_x) + s * 144)) ] && [ $((y + h)) -le $(($(frame_y) + s * 144)) ]
}
# two_shots NAME: screenshots NAME-a and NAME-b, a frame's delay (and the time a screenshot
# takes) apart, up to five tries until they differ.
two_shots() {
  for _ in 1 2 3 4 5; do
    shot_window "$1-a"
    sleep 0.15
    shot_window "$1-b"
    changed "$1-a" "$1-b"
    [ "$changed_pixels" != 0 ] && return
  done
}
open() {
  open_number "$1"
  sleep 0.6
}

# pictures LANGUAGE SCALE: every screenshot of one run.
pictures() {
  local lang=$1 name="$1-$2"
  run "$name" "$2" DUVI_LANGUAGE="$lang"
  open $pikachu
  check "$name: Pikachu opens on the basic-data tab" [ -n "$(last "detail $pikachu ")" ]
  if [ "$sprites" = yes ]; then
    check "$name: its picture plays its frames at zoom 2" grep -qE "^picture record $pikachu frames [0-9]+ zoom 2 animated 1$" "$journal"
  else
    check "$name: its badge stands still at zoom 3" grep -qE "^picture record $pikachu frames 1 zoom 3 animated 0$" "$journal"
  fi
  shot_window "$name-pikachu"
  for p in charizard shedinja unown deoxys; do
    open "${!p}"
    shot_window "$name-$p"
  done
  open $eevee
  tab_key $evolution_tab
  sleep 0.5
  shot_window "$name-eevee-evolution"
  close_window "$name"
}

# A program folder whose icon archive has the frame table (part 400) has the sprites.
sprites=no
[ "$("$app/pck" list "$app/pkdxicos.pck" | wc -l)" -gt 400 ] && sprites=yes
echo "the program folder's pictures: $([ $sprites = yes ] && echo "the animated sprites" || echo "the badges")"

pictures en 1
pictures cz 1
pictures en 2

if [ "$sprites" = no ]; then
  # --- Without the sprites: a badge, and nothing moves.
  run badges 1 DUVI_LANGUAGE=en
  open $pikachu
  shot_window badge-a
  sleep 0.5
  shot_window badge-b
  changed badge-a badge-b
  check "the badge stays still ($changed_pixels pixels differ)" [ "$changed_pixels" = 0 ]
  close_window badges
  finish_checks
  exit 0
fi

# --- The animation: a frame later only the picture's frame has changed.
run animated 1 DUVI_LANGUAGE=en
open $pikachu
two_shots pikachu-moving
check "two screenshots a frame apart differ ($changed_pixels pixels)" [ "$changed_pixels" != 0 ]
check "only inside the picture's frame (changed $changed_box)" inside_frame
# The picture's menu turns it off: then the picture stays on its first frame.
click $(($(frame_x) + 72)) $(($(frame_y) + 72)) 3
await '^menu 15 open' || true
read_menu 15
check "a right click on the picture opens its menu of one entry" [ -n "$(last 'menu 15 open .* items 1$')" ]
shot_window picture-menu
click $((mx + 40)) $((my + 16))
await '^picture animated 0$' || true
check "its entry stops the animation" [ -n "$(last 'picture animated 0')" ]
sleep 0.3
shot_window pikachu-menu-off-a
sleep 0.5
shot_window pikachu-menu-off-b
changed pikachu-menu-off-a pikachu-menu-off-b
check "then the picture stays still ($changed_pixels pixels differ)" [ "$changed_pixels" = 0 ]
close_window animated

# --- DUVI_ANIMATION=off: the picture stays still from the start.
run still 1 DUVI_LANGUAGE=en DUVI_ANIMATION=off
open $pikachu
check "with DUVI_ANIMATION=off the picture is not animated" grep -qE "^picture record $pikachu frames [0-9]+ zoom [0-9]+ animated 0$" "$journal"
shot_window pikachu-still-a
sleep 0.5
shot_window pikachu-still-b
changed pikachu-still-a pikachu-still-b
check "two screenshots half a second apart are equal ($changed_pixels pixels differ)" [ "$changed_pixels" = 0 ]
close_window still

finish_checks
