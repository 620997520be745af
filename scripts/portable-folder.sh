# Sourced by the scripts that make or play the Windows version: its build
# folder, the portable folder in it and the names of what is made from it.

kv_windows_build=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-windows

# kv_cpack_setting NAME: a setting of cmake/Install.cmake, as the build wrote it.
kv_cpack_setting() {
  sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$kv_windows_build/CPackConfig.cmake"
}

# kv_portable_folder: the portable folder the build lays out, named as the
# folder in the zip.
kv_portable_folder() {
  printf '%s/%s' "$kv_windows_build" "$(kv_cpack_setting CPACK_PACKAGE_FILE_NAME)"
}

# kv_windows_package NAME_END: a file made from the portable folder, named
# with the version: "kv_windows_package .zip", "kv_windows_package -setup.exe".
kv_windows_package() {
  printf '%s/%s%s' "$kv_windows_build" "$(kv_cpack_setting CPACK_ARCHIVE_FILE_NAME)" "$1"
}

# kv_windows_version: the version of the game built there.
kv_windows_version() {
  kv_cpack_setting CPACK_PACKAGE_VERSION
}
