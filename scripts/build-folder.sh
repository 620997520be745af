# Sourced by the scripts that build: a build folder that holds files of
# another user (left by a run as root or with sudo) would fail the build with
# a wall of permission errors, so it is named in one line instead.

# require_own_folder FOLDER: ends the script unless FOLDER is missing or
# everything in it belongs to the current user. Root may build anywhere.
require_own_folder() {
  local folder=$1 stranger owner
  [ "$(id -u)" -ne 0 ] && [ -e "$folder" ] || return 0
  stranger=$(find "$folder" ! -user "$(id -u)" -print -quit 2>/dev/null)
  [ -n "$stranger" ] || return 0
  owner=$(stat -c %U "$stranger")
  echo "$folder/ holds files of $owner (from running the scripts as $owner or with sudo);" \
    "remove it once with \"sudo rm -rf $folder\" and run the scripts as yourself." >&2
  exit 1
}
