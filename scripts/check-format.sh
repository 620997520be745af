#!/usr/bin/env bash
# Fails when a tracked C or C++ file is not in the house style (.clang-format);
# `scripts/check-format.sh --fix` rewrites them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run -Werror "${files[@]}" 2>"$report"; then
    grep -E '^[^ ].*error:' "$report" | cut -d: -f1 | sort -u | sed 's/^/format: not in the house style: /'
    echo "format: run scripts/check-format.sh --fix"
    exit 1
fi
echo "format: every file in the house style"
