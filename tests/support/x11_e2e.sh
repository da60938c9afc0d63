# What the end-to-end scripts on a real X server (Xvfb) share, sourced after they set $out:
# a display of their own, checks that count their failures, screenshots and the verdict.

xvfb_pid=
failures=0

# start_display FIRST: Xvfb on the first free display number from FIRST on, as DISPLAY; the
# script's exit trap stops it through $xvfb_pid.
start_display() {
  local number=$1
  while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
  done
  export DISPLAY=":${number}"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -br -noreset >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; exit 1; }
}

check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

shot() { import -window root "$out/$1.png"; }

# wait_exit PID: waits up to five seconds for the program to end; `status` is then its exit
# status, or "running" when it still runs.
wait_exit() {
  status=running
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && return
  status=0
  wait "$1" || status=$?
}

# The verdict over every check, as the script's last step.
finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; screenshots in $out"
    exit 1
  fi
  echo "all checks passed; screenshots in $out"
}
