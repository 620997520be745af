# Sourced by the end-to-end scripts: failing with a message, and waiting for
# what the game does in its own time.
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_until() {  # seconds, what failed, test...: polls the test until it holds
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.1
  done
}
has_lines() { [ -f "$1" ] && [ "$(tr -cd '\n' <"$1" | wc -c)" -ge "$2" ]; }
