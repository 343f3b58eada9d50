#!/usr/bin/env bash
# Installs what is missing, builds, then plays (default) or runs every test.
#   ./kestrabay.sh          build and start the game
#   ./kestrabay.sh test     build and run all tests
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build qt6-base-dev libqt6svg6-dev fonts-liberation)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

case "${1:-play}" in
    test) ctest --test-dir "$build" --output-on-failure ;;
    play) exec "$build/kestrabay" ;;
    *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac
