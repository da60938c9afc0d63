#!/usr/bin/env bash
# The Debian package end to end: CPack builds it, dpkg installs it into this machine, root and
# a normal user start the program from its launcher on the PATH (the data check and the log
# file, "-ok -cf", which the installed program keeps in the user's state folder, never in its
# program folder, which root could write), the program is shown in both languages on a real X
# server by the locale alone (screenshots) with the window class of its desktop entry, and
# the package is purged without leaving anything of its own behind. Needs root (dpkg);
# skipped elsewhere.
#   install_e2e.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
build=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null || ! command -v runuser >/dev/null; then
  echo "skipped: installing a package needs root and dpkg"
  exit 77
fi
if dpkg-query -W -f='${Status}' duvi-dex 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: the package is installed on this machine already; not touching it"
  exit 77
fi
source "$(dirname "$0")/../support/x11_e2e.sh"

user=duvi-dex-e2e
created_user=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  dpkg --purge duvi-dex >/dev/null 2>&1 || true
  [ -n "$created_user" ] && userdel -r "$user" >/dev/null 2>&1 || true
  [ -n "$root_home" ] && rm -rf "$root_home"
}
root_home=
trap cleanup EXIT

rm -rf "$out/package"
(cd "$build" && cpack -G DEB -B "$out/package" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/package/duvi-dex_*.deb)
check "the package is built" test -s "$deb"
dpkg -i "$deb" >"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log"; exit 1; }
dpkg-query -L duvi-dex >"$out/files.txt"
check "the program folder is marked installed" test -f /usr/lib/duvi-dex/installed
find /usr/lib/duvi-dex | sort >"$out/program-folder.txt"

# Root may write into the program folder, and still the installed program does not.
root_home=$(mktemp -d)
as_root() { env -i HOME="$root_home" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
check "root finds the launcher on the PATH" as_root sh -c 'command -v duvi-dex'
status=0
as_root DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=0 duvi-dex -ok -cf >"$out/run-root.log" 2>&1 || status=$?
check "root's start -ok -cf ends with 0 (got $status)" test "$status" -eq 0
check "root's log lands in root's state folder" test -s "$root_home/.local/state/duvi-dex/log.log"
check "root's log says why" grep -q "The program is installed in /usr/lib/duvi-dex; the log is kept in $root_home/.local/state/duvi-dex" \
  "$root_home/.local/state/duvi-dex/log.log"
check "root's run leaves the program folder as installed" \
  sh -c "find /usr/lib/duvi-dex | sort | cmp -s - '$out/program-folder.txt'"

if ! id -u "$user" >/dev/null 2>&1; then
  useradd --create-home --shell /bin/sh "$user"
  created_user=1
fi
home=$(getent passwd "$user" | cut -d: -f6)
as_user() { runuser -u "$user" -- env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin "$@"; }

check "the launcher is on the PATH" as_user sh -c 'command -v duvi-dex'
status=0
as_user DUVI_PLATFORM=headless DUVI_HEADLESS_CLOSE_MS=0 duvi-dex -ok -cf >"$out/run.log" 2>&1 || status=$?
check "start -ok -cf from the launcher ends with 0 (got $status)" test "$status" -eq 0
state_log="$home/.local/state/duvi-dex/log.log"
check "the log lands in the user's state folder" test -s "$state_log"
check "the log says where it is kept" grep -q "The program is installed in /usr/lib/duvi-dex; the log is kept in $home/.local/state/duvi-dex" "$state_log"
check "the user's run leaves the program folder as installed" \
  sh -c "find /usr/lib/duvi-dex | sort | cmp -s - '$out/program-folder.txt'"
if command -v desktop-file-validate >/dev/null; then
  check "the desktop entry is valid" desktop-file-validate /usr/share/applications/duvi-dex.desktop
else
  echo "skipped: the desktop entry's check needs desktop-file-validate (desktop-file-utils)"
fi
check "the icon is in the theme" test -s /usr/share/icons/hicolor/48x48/apps/duvi-dex.png

# The installed program on a real display, its language chosen by the locale alone.
if command -v Xvfb >/dev/null && command -v import >/dev/null; then
  start_display
  for run in "en_US.UTF-8 lang_en.pck" "cs_CZ.UTF-8 lang_cz.pck" "C.UTF-8 lang_en.pck"; do
    read -r locale archive <<<"$run"
    rm -f "$state_log"
    runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG="$locale" \
      duvi-dex -cf -v >"$out/run-$locale.log" 2>&1 &
    pid=$!
    sleep 3
    shot "installed-$locale"
    check "the installed program runs under $locale" kill -0 "$pid"
    classes=$(for w in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do xprop -id "$w" WM_CLASS; done |
      grep 'WM_CLASS(STRING)' | sort -u)
    echo "$classes" >"$out/wm-class-$locale.txt"
    check "its windows' class is the desktop entry's (got: $classes)" \
      test "$classes" = 'WM_CLASS(STRING) = "duvi-dex", "duvi-dex"'
    kill -TERM "$pid" 2>/dev/null || true
    wait_exit "$pid"
    [ "$status" = running ] && kill -KILL "$pid" 2>/dev/null
    check "$locale reads $archive" grep -q "Reading the texts from $archive" "$state_log"
  done
fi

dpkg --purge duvi-dex >"$out/purge.log" 2>&1 || { cat "$out/purge.log"; exit 1; }
left=0
while read -r path; do
  [ -f "$path" ] || [ -L "$path" ] || continue
  echo "left behind: $path"
  left=$((left + 1))
done <"$out/files.txt"
check "removing the package leaves none of its files" test "$left" -eq 0
check "the program folder is gone" test ! -e /usr/lib/duvi-dex
check "the documentation folder is gone" test ! -e /usr/share/doc/duvi-dex
check "dpkg forgot the package" sh -c '! dpkg-query -W duvi-dex >/dev/null 2>&1' 
finish_checks
