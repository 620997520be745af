# Sourced by the end-to-end scripts: failing with a message, a private X
# server, waiting for what the game does in its own time, and a folder that
# another user can reach.
fail() { echo "FAIL: $*" >&2; exit 1; }
# The output folder of a test that plays as `user`: `folder` when that user can
# reach it, else a new folder under /tmp, kept like the build's own output (a
# build inside a folder made by mktemp, mode 700, is out of that user's reach).
folder_reachable_by() {  # user folder
  local parent moved
  parent=$(dirname "$2")
  mkdir -p "$parent"
  if setpriv --reuid="$(id -u "$1")" --regid="$(id -g "$1")" --clear-groups test -x "$parent"; then
    echo "$2"
    return
  fi
  moved=$(mktemp -d /tmp/kvadrola-e2e.XXXXXX)
  chmod 755 "$moved"
  echo "the user $1 cannot reach $parent: the files are in $moved" >&2
  echo "$moved/$(basename "$2")"
}
# A private X server on the first free display, of the given screen size
# (1280x1024 unless told): sets DISPLAY and xvfb_pid, for stop_xvfb. It is
# not reset when its last client leaves: a client that only asks whether the
# server is there (setxkbmap, the game's own display check) would otherwise
# start a reset that refuses the next client.
start_xvfb() {
  local display
  exec 5< <(exec Xvfb -displayfd 1 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 2>/dev/null)
  xvfb_pid=$!
  read -r -t 10 display <&5 || fail "Xvfb did not start"
  export DISPLAY=":$display"
}
# Ends the X server and waits until it is gone: a server still shutting down
# removes its socket, which a new server of the same display number may
# already have made, and the next game finds no server.
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || return 0
  wait "$xvfb_pid" 2>/dev/null || true
}
wait_until() {  # seconds, what failed, test...: polls the test until it holds
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.1
  done
}
has_lines() { [ -f "$1" ] && [ "$(tr -cd '\n' <"$1" | wc -c)" -ge "$2" ]; }
