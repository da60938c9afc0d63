# What the end-to-end scripts of the Pokédex window share, sourced after x11_e2e.sh: the
# window's journal (the file in $journal that DUVI_DEX_JOURNAL names) read line by line, and
# the steps of a run in one language. The scripts define click, key and move (their pauses
# differ) and set $app and $out.

journal=
# In a sanitizer build, the leak check ignores what SDL's system libraries keep (the program
# runs in its own folder, so the path is absolute).
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0"

# The last journal line that starts with PREFIX (empty when there is none).
last() { grep "^$1" "$journal" | tail -n 1 || true; }
# How many journal lines match the pattern.
count() {
  local n
  n=$(grep -cE "$1" "$journal" 2>/dev/null) || true
  echo "${n:-0}"
}
# await PATTERN [SKIP]: waits up to ten seconds (a busy machine) for a journal line that
# matches the pattern and is not among the first SKIP lines that matched it before.
await() {
  local skip=${2:-0}
  for _ in $(seq 100); do
    [ "$(count "$1")" -gt "$skip" ] && return 0
    sleep 0.1
  done
  return 1
}
# read_menu KIND: the place and size (mx my mw mh) of the last menu of a kind that opened,
# all 0 when none did, so that the checks that follow fail instead of ending the script.
read_menu() {
  mx=0 my=0 mw=0 mh=0
  read -r mx my mw mh < <(last "menu $1 open" | sed -nE 's/.* at ([0-9]+),([0-9]+) size ([0-9]+)x([0-9]+).*/\1 \2 \3 \4/p') || true
}

# start_language LANGUAGE: starts `start` from the program folder in that language with the
# journal $out/LANGUAGE-journal.log, and waits for the Pokédex window; wx wy ww wh are then its
# place and size, start_pid the program.
start_language() {
  lang=$1
  journal="$out/$lang-journal.log"
  (cd "$app" && DUVI_LANGUAGE=$lang DUVI_DEX_JOURNAL="$journal" exec ./start -cd </dev/null >"$out/$lang-start.out" 2>&1) &
  start_pid=$!
  await '^window ' || { echo "FAIL: $lang: the Pokédex window did not open"; cat "$out/$lang-start.out"; exit 1; }
  await '^first frame ' || true
  read -r _ wx wy ww wh _ _ < <(last 'window ')
  sleep 1
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$start_pid" 2>/dev/null | head -n 1)" 2>/dev/null || true
}
# The close key ends the run in the language: a check of its exit status.
finish_language() {
  key Escape
  click $((wx + ww - 20 + 3 + 6)) $((wy + 14 + 6))
  wait_exit "$start_pid"
  check "$lang: the close key ends the run with exit status 0 (status $status)" [ "$status" = 0 ]
  [ "$status" = running ] || start_pid=
  [ -z "$start_pid" ] || { kill -KILL "$start_pid" 2>/dev/null || true; start_pid=; }
}
# tab N: a click on tab key N along the top of the detail panel, and a check that it shows.
tab() {
  local before
  before=$(count '^tab ')
  click $((wx + 350 + 26 + 41 * $1 + 16)) $((wy + 21 + 16))
  await '^tab ' "$before" || true
  check "$lang: tab $1 is shown" [ "$(last 'tab ' | cut -d' ' -f2)" = "$1" ]
}
# A place in the tab's own area, below the tab keys.
tx() { echo $((wx + 366 + $1)); }
ty() { echo $((wy + 80 + $1)); }
# open_number N: types a Pokédex number into the Pokémon list: the search selects and opens it.
open_number() {
  local before
  before=$(count "^detail $1 ")
  key Escape
  xdotool type --delay 150 "$1"
  await "^detail $1 " "$before" || true
  key Escape
}
