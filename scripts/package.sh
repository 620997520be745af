#!/usr/bin/env bash
# Builds the Debian package kvadrola_<version>_<arch>.deb in build-deb/: the
# game alone, with Debian's hardening flags, laid out for the system.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
require_own_folder build-deb
scripts/install-deps.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF \
  -DKV_SYSTEM_INSTALL=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/kvadrola_*.deb
