#!/usr/bin/env bash
# How long `./kestrabay.sh` takes from the command to the connection window on the screen, when
# everything is installed and built already (the second start and every one after it). Runs
# under its own Xvfb; needs xvfb and xdotool.
#   bench/start_to_window.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
export DISPLAY=:78
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() { kill $game "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done

./kestrabay.sh play --version >/dev/null  # builds, if anything is left to build

# Milliseconds from the command to the visible connection window, once per run.
measure() {
    local label=$1 start times=() sorted
    shift
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 &
        game=$!
        until xdotool search --onlyvisible --name '^     Kestrabay$' >/dev/null 2>&1; do sleep 0.005; done
        times+=($((($(date +%s%N) - start) / 1000000)))
        kill "$game"
        wait "$game" 2>/dev/null || true
        game=""
    done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "$label, $runs runs: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms," \
        "max ${sorted[$((runs - 1))]} ms (all: ${times[*]})"
}

measure "./kestrabay.sh to window" ./kestrabay.sh
# The same start without the script, to tell the script's share from the program's.
measure "build/kestrabay to window" build/kestrabay
