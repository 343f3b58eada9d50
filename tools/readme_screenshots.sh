#!/usr/bin/env bash
# Takes the README's screenshots of the real program under Xvfb (no window manager, so the
# pictures show client areas without title bars). Needs xvfb, xdotool and imagemagick, and root:
# the copies look for a router and announce their games, so they run in a network namespace of
# their own, with loopback and a made-up LAN card that leads nowhere.
#   tools/readme_screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${KESTRABAY_SEALED:-}" ]; then
    exec env KESTRABAY_SEALED=1 unshare --net bash -c '
        ip link set lo up
        ip link add lan0 type veth peer name lan1
        ip addr add 192.168.1.23/24 dev lan0
        ip addr add fd00:1981::23/64 dev lan0 nodad
        ip link set lan1 up
        ip link set lan0 up
        exec "$0" "$@"' "$0" "$@"
fi
# Settings of their own: every run starts as a first start.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
game="${1:-build}/kestrabay"
out=docs
export DISPLAY=:77
# The windows are found by their English titles, whatever the language of this desktop.
export LANGUAGE=en
Xvfb "$DISPLAY" -screen 0 1600x900x24 >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() { kill "${pids[@]}" "$xvfb" 2>/dev/null || true; }
trap 'cleanup; rm -rf "$XDG_CONFIG_HOME"' EXIT
sleep 1

window() {  # the first visible window whose name matches; waits for it
    local id=""
    until [ -n "$id" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] || sleep 0.2
    done
    echo "$id"
}
click() {  # window-name x y (client coordinates)
    local id; id=$(window "$1")
    xdotool mousemove --window "$id" "$2" "$3" click 1
}
stop_all() {  # ends the running copies and waits until their windows are gone
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
    sleep 1
}
grab() {  # window-name file
    local id; id=$(window "$1")
    sleep 0.5
    import -window "$id" "$out/$2"
}

# 1. The connection window, as the program starts.
"$game" & pids+=($!)
grab "^     Kestrabay$" connection.png

# 2. Listen... on the first copy (port 1981) opens the finding panel beside it; no router
#    answers here.
click "^     Kestrabay$" 388 92
panel=$(window "^Finding each other$")
sleep 5                                              # both ways of asking the router time out
first=$(window "^     Kestrabay$")
import -window "$first" "$XDG_CONFIG_HOME/first.png"
import -window "$panel" "$XDG_CONFIG_HOME/panel.png"
convert "$XDG_CONFIG_HOME/first.png" "$XDG_CONFIG_HOME/panel.png" +append "$out/finding.png"

# 3. A second copy joins: the board, both copies connected.
"$game" & pids+=($!)
until [ "$(xdotool search --onlyvisible --name "^     Kestrabay$" | wc -l)" -ge 2 ]; do sleep 0.2; done
id=$(xdotool search --onlyvisible --name "^     Kestrabay$" | tail -1)
xdotool mousemove --window "$id" 364 17 click 1 key ctrl+a type "127.0.0.1"
xdotool mousemove --window "$id" 308 92 click 1   # Connect
until [ "$(xdotool search --onlyvisible --name "written by Thistlewick" | wc -l)" -ge 2 ]; do sleep 0.2; done
# Both boards open in the middle of the screen: move the host's out of the way.
boards=($(xdotool search --onlyvisible --name "written by Thistlewick"))
xdotool windowmove "${boards[0]}" 1700 0
board=${boards[1]}
sleep 6                                              # the turn start
menu=$(( $(xdotool getwindowgeometry --shell "$board" | sed -n 's/^HEIGHT=//p') - 616 ))
xdotool mousemove --window "$board" 608 $((601 + menu)) click 1 type "Ahoy, matey!"
xdotool key Return
sleep 1
import -window "$board" "$out/board.png"
stop_all

# 4. Victory: window_tour carries the fifth coin home on a board of its own (a scripted peer
#    cannot hand over a made-up position: the copy checks every move it is sent).
"${1:-build}/tools/window_tour" victory & pids+=($!)
grab "You won!" victory.png
stop_all

# 5. Defeat: the other side of that winning move.
"${1:-build}/tools/window_tour" defeat & pids+=($!)
grab "Hahahahahhahaha" defeat.png
stop_all

# 6. A match against the computer: Computer... on the connection window, the computer begins;
#    its greeting, roll and move at its pace, then this side's roll with the targets offered.
"$game" & pids+=($!)
click "^     Kestrabay$" 39 284                        # Computer...
dialog=$(window "^Play the computer$")
xdotool mousemove --window "$dialog" 22 110 click 1   # The computer rolls first
xdotool mousemove --window "$dialog" 132 152 click 1  # Set sail!
board=$(window "written by Thistlewick")
menu=$(( $(xdotool getwindowgeometry --shell "$board" | sed -n 's/^HEIGHT=//p') - 616 ))
sleep 8                                              # the turn start, the computer's roll and move
xdotool mousemove --window "$board" 724 $((44 + menu)) click 1   # the die
sleep 1.2
import -window "$board" "$out/computer.png"
stop_all

# 7. The board in German: both copies follow the language of their environment.
export LANGUAGE=de LANG=de_DE.UTF-8
"$game" & pids+=($!)
click "^     Kestrabay$" 388 92
"$game" & pids+=($!)
until [ "$(xdotool search --onlyvisible --name "^     Kestrabay$" | wc -l)" -ge 2 ]; do sleep 0.2; done
id=$(xdotool search --onlyvisible --name "^     Kestrabay$" | tail -1)
xdotool mousemove --window "$id" 364 17 click 1 key ctrl+a type "127.0.0.1"
xdotool mousemove --window "$id" 308 92 click 1
until [ "$(xdotool search --onlyvisible --name "geschrieben von Thistlewick" | wc -l)" -ge 2 ]; do
    sleep 0.2
done
boards=($(xdotool search --onlyvisible --name "geschrieben von Thistlewick"))
xdotool windowmove "${boards[1]}" 1700 0
board=${boards[0]}
sleep 6
menu=$(( $(xdotool getwindowgeometry --shell "$board" | sed -n 's/^HEIGHT=//p') - 616 ))
xdotool mousemove --window "$board" 608 $((601 + menu)) click 1 type "Ahoi, Maat!"
xdotool key Return
sleep 1
import -window "$board" "$out/board_de.png"
stop_all
