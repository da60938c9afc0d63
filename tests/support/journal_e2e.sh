# What the end-to-end scripts of the Pokédex window share, sourced after x11_e2e.sh: the
# window's journal (the file in $journal that DUVI_DEX_JOURNAL names) read line by line.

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
