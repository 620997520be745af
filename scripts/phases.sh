# Sourced by the scripts that run in phases: a header line for each phase with
# the time elapsed so far, the output of quiet steps shown only when they fail,
# and a summary of all phases at the end.

phases_start=$SECONDS
phases_done=()

# The time since the given second, as m:ss.
elapsed_since() {
  local seconds=$((SECONDS - $1))
  printf '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

# phase NAME COMMAND...: runs the command as one phase. When it fails, the
# summary is printed and the script ends with the command's status.
phase() {
  local name=$1 began=$SECONDS status=0
  shift
  printf '== %s (at %s)\n' "$name" "$(elapsed_since "$phases_start")"
  "$@" || status=$?
  local outcome=passed
  [ "$status" -eq 0 ] || outcome="FAILED (status $status)"
  phases_done+=("$(printf '%-17s %6s  %s' "$name" "$(elapsed_since "$began")" "$outcome")")
  if [ "$status" -ne 0 ]; then
    phases_summary
    exit "$status"
  fi
}

phases_summary() {
  printf '== Summary: %s in all\n' "$(elapsed_since "$phases_start")"
  printf '   %s\n' "${phases_done[@]}"
}

# quietly COMMAND...: runs the command with its output kept back; when it
# fails, the output is shown without the build tool's progress lines.
quietly() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" || true
  fi
  rm -f "$log"
  return "$status"
}

# run_ctest ARGS...: ctest without the two lines of every passing test; the
# output of failing tests and ctest's closing lines stay.
run_ctest() {
  # Outside a desktop session (CI in a container) Qt warns in every test
  # program that XDG_RUNTIME_DIR is not set: the tests get a private one.
  local runtime="${XDG_RUNTIME_DIR:-}" made="" status=0
  if [ -z "$runtime" ]; then
    runtime=$(mktemp -d)
    made=$runtime
  fi
  XDG_RUNTIME_DIR=$runtime ctest --output-on-failure "$@" |
    grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ +Test +#[0-9]+: .* Passed +[0-9.]+ sec$' || status=$?
  [ -z "$made" ] || rm -rf "$made"
  return "$status"
}
