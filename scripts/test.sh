#!/usr/bin/env bash
# Builds everything and runs every test headless, phase by phase: the build,
# the suite, the end-to-end game in a virtual X server and as a Wayland client
# in headless sway (also on its output at scale 2), the game as a screen
# reader hears it (AT-SPI), the game in Russian and in English, the catalogues
# up to date and translated, the field on high-density X screens, each fuzz
# target for a bounded time, the suite again built with the address and
# undefined-behaviour sanitizers, the Debian package (built, checked,
# installed, played as an unprivileged user and removed), the install for the
# user (found through its desktop entry and removed), and the Windows version
# (cross-built, zipped and made an installer, its suites run under Wine, and
# the game installed, played in a virtual X server, upgraded and uninstalled
# under Wine). Each phase opens with a header line and the run
# closes with a summary; build output shows only when a build fails, and of
# the tests only the failing ones and ctest's closing lines.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
scripts/install-deps.sh test
phase build quietly env KV_WARNINGS_AS_ERRORS=ON scripts/build.sh
phase layering scripts/check-layers.sh
phase format scripts/check-format.sh
phase suite run_ctest --test-dir build -j2 -E '^(EndToEnd|HighDensityScreen)\.'
phase end-to-end run_ctest --test-dir build -R '^EndToEnd\.(PlayGame|PlayerFiles|ShownSquare)$'
# A game replayed after lost keys passes, but is not kept quiet.
cat build/e2e/replayed.txt 2>/dev/null || true
phase "wayland end-to-end" run_ctest --test-dir build -R '^EndToEnd\.Wayland'
phase "screen reader" run_ctest --test-dir build -R '^EndToEnd\.ScreenReader$'
phase languages run_ctest --test-dir build -R '^EndToEnd\.Languages$'
phase translations scripts/update-translations.sh --check
phase "high density" run_ctest --test-dir build -R '^HighDensityScreen\.'
phase fuzzing scripts/fuzz.sh
phase "sanitizer build" quietly scripts/sanitize.sh build
phase "sanitizer suite" scripts/sanitize.sh suite
phase package quietly scripts/package.sh
phase "package checks" scripts/check-package.sh
phase "user install" env KV_WARNINGS_AS_ERRORS=ON scripts/check-user-install.sh
phase "windows build" quietly env KV_WARNINGS_AS_ERRORS=ON scripts/build-windows.sh
phase "windows suites" scripts/windows-suites.sh
phase "windows end-to-end" scripts/windows-end-to-end.sh
phases_summary
