#!/usr/bin/env bash
# The Debian package as Debian's tools judge it: CPack builds it, lintian (every tag, pedantic
# ones included) finds no error and no warning, and of what it installs the desktop entry,
# the software catalogue's entry (appstreamcli, pedantic) and the manual page (man's own
# warnings, lexgrog's whatis line) pass their checkers. Needs no root.
#   package_lint.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
build=$1
out=$2
missing=()
for tool in lintian appstreamcli desktop-file-validate man lexgrog dpkg-deb; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: the checks need ${missing[*]} (scripts/setup installs them)"
  exit 77
fi
source "$(dirname "$0")/../support/x11_e2e.sh"

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out/package" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/package/duvi-dex_*.deb)
dpkg-deb -x "$deb" "$out/root"

# Informational and experimental tags are shown, not failed on.
status=0
lintian -EvI --pedantic --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1 || status=$?
cat "$out/lintian.txt"
check "lintian finds no error and no warning (status $status)" test "$status" -eq 0
check "lintian names no error or warning tag" test -z "$(grep -E '^[EW]: ' "$out/lintian.txt" || true)"
check "no binary lacks the hardening flags" test -z "$(grep 'hardening-no-' "$out/lintian.txt" || true)"

check "the desktop entry is valid" desktop-file-validate "$out/root/usr/share/applications/duvi-dex.desktop"
check "the desktop entry names the window class" \
  grep -qx 'StartupWMClass=duvi-dex' "$out/root/usr/share/applications/duvi-dex.desktop"
metainfo=$(ls "$out"/root/usr/share/metainfo/*.metainfo.xml)
check "the catalogue entry is valid" appstreamcli validate --pedantic --no-net "$metainfo"

page="$out/root/usr/share/man/man1/duvi-dex.1.gz"
warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
[ -n "$warnings" ] && echo "$warnings"
check "the manual page renders without warnings" test -z "$warnings"
check "the manual page has its whatis line" lexgrog "$page"
check "the package has no maintainer scripts" test -z "$(dpkg-deb -I "$deb" | grep -E ' (preinst|postinst|prerm|postrm) ' || true)"
finish_checks
