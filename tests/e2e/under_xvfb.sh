#!/usr/bin/env bash
# Runs a command in a private X server of the given screen size.
#   under_xvfb.sh <width>x<height> <command> [<argument>...]
set -euo pipefail
size="$1"
shift
source "$(dirname "$0")/helpers.sh"
start_xvfb "$size"
trap stop_xvfb EXIT
"$@"
