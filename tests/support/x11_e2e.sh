# What the end-to-end scripts on a real X server (Xvfb) share, sourced after they set $out:
# a display of their own, checks that count their failures, screenshots and the verdict.

xvfb_pid=
failures=0

# kill_on_exit NAME...: the exit trap kills the processes whose ids these variables hold (a
# program still running then is one that a check found misbehaving), then stops Xvfb.
exit_kills=()
kill_on_exit() { exit_kills+=("$@"); }
stop_everything() {
  local name
  for name in "${exit_kills[@]}"; do
    [ -n "${!name:-}" ] && kill -KILL "${!name}" 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap stop_everything EXIT

# start_display [SCREEN]: Xvfb on a display number of its own choosing (it takes the lock
# atomically, so scripts that run side by side never share one), with SCREEN (default
# 1280x1024x24), as DISPLAY; the script's exit trap stops it through $xvfb_pid.
start_display() {
  local screen=${1:-1280x1024x24} number_file="$out/display-number"
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 "$screen" -br -noreset 3>"$number_file" >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  [ -s "$number_file" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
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
