#!/usr/bin/env bash
# What the game costs beside the floor (build/bench/floor, a bare Qt program of the board's
# shape): both are started in turn, game and floor, ROUNDS times each under one Xvfb, and the
# medians are printed with the game's figure as a ratio to the floor's:
#   - start -> first frame: from the command to the window mapped on the screen
#   - resident memory 3 s after start, and the shared libraries mapped then
#   - wake-ups at rest: context switches of all threads per second, 3 s to 13 s after start
#   - resident memory in a match against the computer in this program (keyboard only: Ctrl+R,
#     Tab, Space), once the board is shown and again after MOVES of this player's turns
#   - CPU while the targets blink: the 5 s after the first roll, against the floor's 100 ms timer
#     recolouring its 4 shapes for 5 s
# Runs in a network namespace of its own with only loopback (the game looks for the router and
# the LAN), under its own Xvfb, with settings and kept matches in fresh directories (sound on, as
# shipped).
# Needs xvfb, xdotool, iproute2 and util-linux; root or unprivileged user namespaces.
#   bench/light_vs_floor.sh [ROUNDS [MOVES]]      (5 and 20 unless given)
# The figures are medians of interleaved runs; on a machine busy with other work they still
# move by some per cent from one call to the next.
set -Eeuo pipefail
trap 'echo "light_vs_floor.sh: failed at line $LINENO" >&2' ERR
cd "$(dirname "$0")/.."
rounds=${1:-5}
moves=${2:-20}
game=${GAME:-build/kestrabay}
floor=${FLOOR:-build/bench/floor}

if [ -z "${LIGHT_IN_NAMESPACE:-}" ]; then
    [ -x "$game" ] && [ -x "$floor" ] || { echo "build kestrabay and floor first" >&2; exit 2; }
    as=(--net)
    [ "$(id -u)" -eq 0 ] || as+=(--map-root-user)
    exec env LIGHT_IN_NAMESPACE=1 unshare "${as[@]}" "$0" "$@"
fi
ip link set lo up

work=$(mktemp -d)
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    [ -z "${LIGHT_KEEP:-}" ] && rm -rf "$work" || echo "logs in $work" >&2
}
trap cleanup EXIT
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done

now_ms() { echo $(($(date +%s%N) / 1000000)); }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
libraries() { awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }
# Nanoseconds on a CPU, all threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }
# Context switches, all threads: each one is the process waking up (or being pushed off).
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'
}
wait_window() {  # NAME-REGEX -> window id
    local id deadline=$(($(now_ms) + 20000))
    until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "no window $1" >&2; return 1; }
        sleep 0.005
    done
    echo "$id"
}
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Each start finds no match of an earlier run to continue (a stopped match against the computer
# is kept for the next start).
fresh_data() { rm -rf "${XDG_DATA_HOME:?}"/*; }

declare -A fig  # "name which" -> space-separated values of the runs

# One start: first frame, memory and libraries at 3 s, wake-ups from 3 s to 13 s.
start_run() {  # which title command...
    local which=$1 title=$2 t0 a b
    shift 2
    fresh_data
    t0=$(now_ms)
    "$@" >>"$work/$which.log" 2>&1 &
    pid=$!
    wait_window "$title" >/dev/null
    fig[start $which]+=" $(($(now_ms) - t0))"
    sleep "$(awk -v t="$t0" -v n="$(now_ms)" 'BEGIN {d = 3 - (n - t) / 1000; print (d > 0 ? d : 0)}')"
    fig[rss3 $which]+=" $(rss_kib "$pid")"
    fig[libs $which]+=" $(libraries "$pid")"
    a=$(switches "$pid")
    sleep 10
    b=$(switches "$pid")
    fig[wake $which]+=" $(awk -v d=$((b - a)) 'BEGIN {print d / 10}')"
    stop
}

floor_blink() {
    local a b
    "$floor" --blink >>"$work/floor.log" 2>&1 &
    pid=$!
    wait_window '^Floor$' >/dev/null
    sleep 1
    a=$(cpu_ns "$pid")
    sleep 5
    b=$(cpu_ns "$pid")
    fig[blink floor]+=" $(awk -v d=$((b - a)) 'BEGIN {print d / 5e9 * 100}')"
    stop
}

# Gives the window named by NAME-REGEX the focus and types KEYS; tries again for up to 10 s while
# the window is still coming up.
keys_to() {  # name-regex keys...
    local name=$1 id
    shift
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && xdotool windowfocus --sync "$id" 2>/dev/null &&
            xdotool key "$@" 2>/dev/null && return 0
        sleep 0.2
    done
    echo "could not type $* into $name" >&2
    return 1
}

# A match against the computer: Computer..., Me, Set sail!, then this player's turns by key.
game_match() {
    local board='Kestrabay.*written by' a c
    fresh_data
    "$game" >>"$work/game.log" 2>&1 &
    pid=$!
    keys_to '^     Kestrabay$' alt+o
    keys_to '^Play the computer$' alt+m alt+s
    wait_window "$board" >/dev/null
    sleep 6  # the turn starts 5 s after the board
    fig[rssboard game]+=" $(rss_kib "$pid")"
    keys_to "$board" ctrl+r
    sleep 1  # past the roll's pause and the first drawing of the targets
    a=$(cpu_ns "$pid")
    sleep 5
    c=$(cpu_ns "$pid")
    fig[blink game]+=" $(awk -v d=$((c - a)) 'BEGIN {print d / 5e9 * 100}')"
    xdotool key Tab key space
    for ((m = 1; m < moves; m++)); do
        sleep 2.6  # the computer's roll and move, 0.7 s before each
        xdotool search --onlyvisible --name "$board" >/dev/null || break  # the match is over
        keys_to "$board" ctrl+r || break
        sleep 0.3
        xdotool key Tab key space || true
    done
    sleep 1
    fig[rssmatch game]+=" $(rss_kib "$pid")"
    stop
}

# Warm-up, not counted: the first start of each reads its libraries from the disk.
start_run game '^     Kestrabay$' "$game"
start_run floor '^Floor$' "$floor"
fig=()
for ((r = 1; r <= rounds; r++)); do
    echo "round $r of $rounds" >&2
    start_run game '^     Kestrabay$' "$game"
    start_run floor '^Floor$' "$floor"
    game_match
    floor_blink
done

row() {  # label unit name [floor-name]
    local g f
    g=$(median ${fig[$3 game]})
    f=$(median ${fig[${4:-$3} floor]})
    g=$(printf '%.4g' "$g")
    f=$(printf '%.4g' "$f")
    printf '%-44s %10s %10s %7s\n' "$1" "$f $2" "$g $2" \
        "$(awk -v g="$g" -v f="$f" 'BEGIN {print (f > 0 ? sprintf("%.2fx", g / f) : "-")}')"
}
kib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
for key in rss3 rssboard rssmatch; do
    for which in game floor; do
        [ -z "${fig[$key $which]:-}" ] || fig[$key $which]=$(for v in ${fig[$key $which]}; do kib "$v"; echo; done)
    done
done

echo "Medians of $rounds interleaved runs (game: $game, floor: $floor)"
printf '%-44s %10s %10s %7s\n' "" floor game ratio
row "start -> first frame" ms start
row "resident memory 3 s after start" MiB rss3
row "shared libraries mapped 3 s after start" "" libs
row "wake-ups at rest (per s)" "" wake
row "resident memory, board shown" MiB rssboard rss3
row "resident memory after $moves turns each" MiB rssmatch rss3
row "CPU while the targets blink (%)" "" blink
echo "(the floor's memory in the match rows: 3 s after its start)"
