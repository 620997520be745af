#!/usr/bin/env bash
# Runs a command in a private X server of the given screen size.
#   under_xvfb.sh <width>x<height> <command> [<argument>...]
set -euo pipefail
size="$1"
shift
exec 5< <(exec Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null)
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -t 10 display <&5 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" "$@"
