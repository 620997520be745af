# Sourced by the Wayland end-to-end scripts, after helpers.sh: sway alone on a
# headless output, run by an unprivileged player when run as root (sway
# refuses root: KV_WAYLAND_USER, "nobody" by default), with the game's
# executable copied into "$out/game". Needs $out, and may move it where the
# player can reach it.
#   start_sway <kvadrola executable> <sway configuration lines>
# sets game (the copied executable) and sway_pid; player runs a command in the
# player's Wayland session. The game started into game_pid and sway end with
# the script.
start_sway() {
  local user="${KV_WAYLAND_USER:-nobody}"
  game_pid=""
  sway_pid=""
  trap 'kill $game_pid 2>/dev/null || true; kill $sway_pid 2>/dev/null || true' EXIT
  [ "$(id -u)" -ne 0 ] || out=$(folder_reachable_by "$user" "$out")
  rm -rf "$out"
  mkdir -p "$out/game" "$out/runtime"
  cp "$1" "$out/game/kvadrola"
  game="$out/game/kvadrola"
  printf '%s\n' "$2" >"$out/sway.conf"
  as_player=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R "$user" "$out"
    as_player=(setpriv "--reuid=$user" "--regid=$(id -g "$user")" --clear-groups)
  fi
  chmod 700 "$out/runtime"
  "${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$out" XDG_RUNTIME_DIR="$out/runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$out/sway.conf" >"$out/sway.log" 2>&1 &
  sway_pid=$!
  wait_until 10 "sway did not start" sway_ready
  sway_socket=$(ls "$out"/runtime/sway-ipc.*.sock)
  display=$(basename "$(ls "$out"/runtime/wayland-* | grep -v lock | head -n 1)")
}
sway_ready() { ls "$out"/runtime/sway-ipc.*.sock >/dev/null 2>&1 && ls "$out"/runtime/wayland-* >/dev/null 2>&1; }
player() {  # command...: in the player's Wayland session
  "${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$out" XDG_RUNTIME_DIR="$out/runtime" LC_ALL=C.UTF-8 \
    WAYLAND_DISPLAY="$display" SWAYSOCK="$sway_socket" "$@"
}
# The compositor's windows of a title, by id.
windows_titled() { player swaymsg -t get_tree | jq --arg title "$1" '.. | objects | select(.pid? and .name == $title) | .id'; }
shown() { [ -n "$(windows_titled "$1")" ]; }
wait_window() { wait_until "$2" "no window \"$1\" within $2 s" shown "$1"; }
# The content of the first window of that title in the layout, as grim's
# geometry: "x,y widthxheight".
content_of() {
  player swaymsg -t get_tree | jq -r --arg title "$1" 'first(.. | objects | select(.pid? and .name == $title)) |
    "\(.rect.x + .window_rect.x),\(.rect.y + .window_rect.y) \(.window_rect.width)x\(.window_rect.height)"'
}
