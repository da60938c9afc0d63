#!/usr/bin/env bash
# The command-line tools link only the system half of the platform: none of them may load a
# window system's library (SDL2, X11 and the libraries behind them).
#   tools_without_windows.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  loaded=$(ldd "$program")
  if grep -Ei 'libSDL2|libX11|libxcb|libwayland' <<<"$loaded" >&2; then
    echo "FAIL: $(basename "$program") loads a window system's library (above)" >&2
    status=1
  else
    echo "ok: $(basename "$program") loads $(wc -l <<<"$loaded") libraries, none of a window system"
  fi
done
exit $status
