#!/usr/bin/env bash
# The Windows `start.exe` under Wine against the host's `start` on the same bad input: each
# case runs both programs in copies of their program folders with the same damage, and both
# must end with the same exit code (the full 0xBAD on Windows, its low byte on POSIX) and
# write the same log, apart from times, addresses and the library suffix.
#   wine_start_checks.sh WINDOWS_PROGRAM_FOLDER HOST_PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
win_app=$(cd "$1" && pwd)
host_app=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
wine_run="$(cd "$(dirname "$0")/../../../scripts" && pwd)/wine-run"
rm -rf "${out:?}"/*
failures=0
checks=0
export DUVI_PLATFORM=headless
# The test backend closes the Pokédex window after a second of its clock, so a run ends.
export DUVI_HEADLESS_CLOSE_MS=1000

check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  checks=$((checks + 1))
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

# Copies of both program folders for one case: $case_dir/win and $case_dir/host.
new_case() {
  case_dir="$out/$1"
  mkdir -p "$case_dir/win" "$case_dir/host"
  cp "$win_app"/*.exe "$win_app"/*.dll "$win_app"/*.pck "$case_dir/win/"
  cp "$host_app"/start "$host_app"/*.so "$host_app"/*.pck "$case_dir/host/"
  # Without the two language archives, "lang.pck" (which the cases damage or rename the
  # module in) is the language archive, whatever the locale.
  rm -f "$case_dir"/win/lang_cz.pck "$case_dir"/win/lang_en.pck "$case_dir"/host/lang_cz.pck "$case_dir"/host/lang_en.pck
}
# The same change in both folders: each_side COMMAND... runs COMMAND in each folder, with
# $suffix the side's library suffix.
each_side() {
  local side
  for side in win host; do
    if [ "$side" = win ]; then suffix=.dll; else suffix=.so; fi
    (cd "$case_dir/$side" && suffix=$suffix && eval "$*")
  done
}

run_host() {
  set +e
  (cd "$case_dir/host" && timeout 120 ./start "$@" </dev/null >stdout.txt 2>stderr.txt)
  host_code=$?
  set -e
}
# A batch file reports the exit code as Windows sees it, all 32 bits of it.
run_win() {
  printf '@.\\start.exe %s <NUL >stdout.txt 2>stderr.txt\r\n@echo exit=%%ERRORLEVEL%%\r\n' "$*" >"$case_dir/win/run.bat"
  set +e
  local said
  said=$(cd "$case_dir/win" && timeout 120 "$wine_run" cmd /c run.bat 2>/dev/null | tr -d '\r')
  set -e
  win_code=$(sed -n 's/^exit=//p' <<<"$said")
}
normalized_log() {  # normalized_log FOLDER [FILE]
  local file="$1/${2:-log.log}"
  [ -f "$file" ] || { echo "(no $(basename "$file"))"; return; }
  tr -d '\r' <"$file" | sed -E 's/(STARTED|FINISHED) AT .* ---/\1 AT <time> ---/;
    s/function adress [0-9A-F]+/function adress <address>/; s/(lang[_a-z]*)\.(so|dll)/\1.<library>/g'
}
same_logs() {  # same_logs [FILE]
  normalized_log "$case_dir/host" "${1:-}" >"$case_dir/host.log"
  normalized_log "$case_dir/win" "${1:-}" >"$case_dir/win.log"
  diff -u "$case_dir/host.log" "$case_dir/win.log" >"$case_dir/log.diff" || { cat "$case_dir/log.diff"; return 1; }
}
# compare CASE WINDOWS_CODE ARGUMENTS...: both runs, the codes and the logs.
compare() {
  local name=$1 want=$2
  shift 2
  run_host "$@"
  run_win "$@"
  check "$name: start.exe ends with $want (got ${win_code:-nothing})" [ "${win_code:-}" = "$want" ]
  check "$name: the same code as on the host (host $host_code)" [ "$host_code" = "$((want & 0xFF))" ]
  check "$name: the same log as on the host" same_logs
}

# Part 1 of an archive with one byte turned into a reserved deflate block type.
damage_part() {  # damage_part ARCHIVE
  local offset
  offset=$(od -A d -t u4 -j 8 -N 4 --endian=big "$1" | awk 'NR==1 {print $2}')
  printf '\xff' | dd of="$1" bs=1 seek="$offset" conv=notrunc status=none
}
# lang.pck whose BASE part names the module NAME (a 16-byte header, N = 16, the name, NUL).
rename_module() {  # rename_module NAME
  local parts=() n=0 count
  count=$("$host_app/pck" list lang.pck | wc -l)
  mkdir -p parts
  printf 'DUVI language 1\0\0\0\0\x10%s\0' "$1" >parts/0
  parts+=(parts/0)
  for ((n = 1; n < count; n++)); do
    "$host_app/pck" extract lang.pck "$n" >"parts/$n"
    parts+=("parts/$n")
  done
  "$host_app/pck" create lang.pck "${parts[@]}" >/dev/null
  rm -rf parts
}

new_case good
compare "the whole program folder" 0 -ok -cf
check "good: log.log was written" [ -s "$case_dir/win/log.log" ]

new_case damaged
each_side 'damage_part dxpokemon.pck'
compare "a damaged archive" $((0xBAD)) -ok -cf
check "damaged: the log names the bad part" grep -q "Part .* of file dxpokemon.pck is corrupt" "$case_dir/win/log.log"

new_case ignored
each_side 'damage_part dxpokemon.pck'
compare "a damaged archive with -f" 0 -ok -cf -f

new_case no_module
each_side 'rm lang_cz$suffix'
compare "no language module" $((0xBAD)) -cf

new_case wrong_module
each_side 'echo "not a library" >lang_cz$suffix'
compare "a language module that is no library" $((0xBAD)) -cf

new_case module_without_exports
each_side 'if [ $suffix = .dll ]; then cp pck.exe lang_cz.dll; else cp '"'$host_app/pck'"' lang_cz.so 2>/dev/null || true; fi'
run_win -cf
check "a language module without the exports: the stop (got ${win_code:-nothing})" [ "${win_code:-}" = $((0xBAD)) ]
check "a language module without the exports: the missing export is logged" \
  grep -q "GetVersion not found in language DLL!" "$case_dir/win/log.log"

for name in '../lang_cz' 'sub/lang_cz' 'sub\lang_cz'; do
  new_case "module_name_$(tr -c 'a-z_\n' '_' <<<"$name")"
  each_side "rename_module '$name'"
  compare "the module name $name" $((0xBAD)) -cf
done

new_case console
each_side 'damage_part dxpokemon.pck'
run_host -ok -cd
run_win -ok -cd
check "the console channel: the stop (got ${win_code:-nothing})" [ "${win_code:-}" = $((0xBAD)) ]
check "the console channel: the same text as on the host, on standard error" same_logs stderr.txt
check "the console channel: the stop waits for Enter" grep -q "Press <enter> to continue" "$case_dir/win/stderr.txt"

new_case unwritable_log
each_side 'mkdir log.log'
compare "a log that cannot be written" 0 -ok -cf

echo "$checks checks, $failures failed"
[ "$failures" -eq 0 ]
