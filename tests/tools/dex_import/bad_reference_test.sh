#!/usr/bin/env bash
# scripts/update-dex-data on a broken copy of the reference folder: each case must fail with a
# message naming the file (and line) and leave the tables it would write untouched.
# Usage: bad_reference_test.sh REPOSITORY REFERENCE_FOLDER
set -uo pipefail
repo="$1"
reference="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# case name | what is broken (a command run in the copy) | text the message must hold
cases=(
  "missing file|rm games/species_gen3.csv|games/species_gen3.csv: cannot be read"
  "word for a number|awk -F, -v OFS=, 'NR == 5 { \$6 = \"many\" } 1' pokeapi/pokemon.csv > x && mv x pokeapi/pokemon.csv|pokeapi/pokemon.csv:5: column \"base_experience\": \"many\" is not a whole number"
  "a cell too few|sed -i '3s/,[^,]*\$//' veekun/pokemon_moves.csv|veekun/pokemon_moves.csv:3: 5 cells where the header has 6"
  "unknown version|sed -i '2s/yellow/purple/' games/level_moves_corrections.csv|games/level_moves_corrections.csv:2: unknown version \"purple\""
  "catch rate out of range|sed -i '4s/,[0-9]*\$/,300/' games/species_gen3.csv|games/species_gen3.csv:4: catch rate 300"
  "missing column|sed -i '1s/capture_rate/rate/' pokeapi/pokemon_species.csv|pokeapi/pokemon_species.csv:1: no column \"capture_rate\""
  "chances above 100 %|sed -i '2s/,20\$/,90/' pokeapi/encounters/encounter_slots.csv|the chances of walk in Route 1 (red) add up to 110 %, above 100 %"
  "unknown encounter method|sed -i '2s/walk/crawl/' pokeapi/encounters/encounter_methods.csv|pokeapi/encounters/encounter_methods.csv:2: unknown encounter method \"crawl\""
  "encounter of no species|awk -F, -v OFS=, 'NR == 3 { \$5 = 999 } 1' pokeapi/encounters/encounters.csv > x && mv x pokeapi/encounters/encounters.csv|pokeapi/encounters/encounters.csv:3: species 999 is not 1 to 386"
  "open quote|sed -i '7s/^/\"/' pokeapi/pokemon_species_names.csv|pokeapi/pokemon_species_names.csv:7: a quoted cell is not closed"
)

for case in "${cases[@]}"; do
  IFS='|' read -r name breakage expected <<< "$case"
  rm -rf "$work/ref" "$work/tables"
  cp -r "$reference" "$work/ref"
  cp -r "$repo/data/dex" "$work/tables"
  (cd "$work/ref" && eval "$breakage")
  if "$repo/scripts/update-dex-data" --ref "$work/ref" --tables "$work/tables" > "$work/out" 2>&1; then
    echo "FAIL $name: the regeneration succeeded"; failures=$((failures + 1)); continue
  fi
  if ! grep -qF "$expected" "$work/out"; then
    echo "FAIL $name: expected a message with: $expected"; cat "$work/out"; failures=$((failures + 1))
  fi
  if ! diff -r -q "$repo/data/dex" "$work/tables" > /dev/null; then
    echo "FAIL $name: the tables were changed"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "all ${#cases[@]} broken reference folders refused"
exit $((failures > 0))
