#!/usr/bin/env bash
# Makes the installer of the Windows version with NSIS
# (resources/windows/installer.nsi) from the portable folder that
# scripts/build-windows.sh laid out:
#   windows-installer.sh <portable folder> <version> <installer .exe> [compressor]
# The compressor (as NSIS's SetCompressor takes it) is the one that makes the
# smallest download unless given: "zlib" makes an installer to try at once.
# It installs exactly the folder's files, and its uninstaller removes exactly
# those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "$1" && pwd)
version=$2
installer=$(realpath -m "$3")
compressor=()
[ -z "${4:-}" ] || compressor=(-DKV_COMPRESSOR="$4")

# Windows versions have four numbers; the parts a version leaves out are 0.
IFS=. read -r -a parts <<<"$version"
[[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { echo "not a version of up to four numbers: $version" >&2; exit 1; }
while [ ${#parts[@]} -lt 4 ]; do parts+=(0); done
version4=$(IFS=.; echo "${parts[*]}")

# The macros that install and remove the folder's files, one folder at a time;
# NSIS reads each name as written, so none may hold what it would expand.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
payload=$work/payload.nsh
(
  cd "$folder"
  if find . -name '*[$"`]*' | grep -q .; then
    echo "$folder holds a name NSIS cannot take as it is" >&2
    exit 1
  fi
  windows() { local path=${1#.}; printf '$INSTDIR%s' "${path//\//\\}"; }
  echo '!macro KV_INSTALL_FILES'
  find . -type d | sort | while read -r sub; do
    printf '  SetOutPath "%s"\n' "$(windows "$sub")"
    find "$sub" -maxdepth 1 -type f | sort | sed 's|^\./||; s|.*|  File "&"|'
  done
  echo '!macroend'
  echo '!macro KV_REMOVE_FILES'
  find . -type f | sort | while read -r file; do printf '  Delete "%s"\n' "$(windows "$file")"; done
  find . -mindepth 1 -type d | sort -r | while read -r sub; do printf '  RMDir "%s"\n' "$(windows "$sub")"; done
  echo '!macroend'
) >"$payload"

source "$root/scripts/portable-folder.sh"  # kv_windows_build
identity=$kv_windows_build/windows/identity.nsh
size_kb=$(du -sk --apparent-size "$folder" | cut -f1)
rm -f "$installer"
(cd "$folder" && makensis -V2 -WX -NOCD -INPUTCHARSET UTF8 \
  -DKV_IDENTITY="$identity" -DKV_PAYLOAD="$payload" -DKV_VERSION="$version" -DKV_VERSION4="$version4" \
  -DKV_SIZE_KB="$size_kb" -DKV_OUTFILE="$installer" "${compressor[@]}" "$root/resources/windows/installer.nsi") >"$work/makensis.log" ||
  { grep -v '^ *$' "$work/makensis.log" | tail -20 >&2; exit 1; }
