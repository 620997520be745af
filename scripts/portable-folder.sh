# Sourced by the scripts that make or play the Windows version: its build
# folder and the portable folder in it.

kv_windows_build=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-windows

# kv_portable_folder: the portable folder the build lays out, named as CPack
# names the archive (cmake/Install.cmake).
kv_portable_folder() {
  printf '%s/%s' "$kv_windows_build" \
    "$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$kv_windows_build/CPackConfig.cmake")"
}
