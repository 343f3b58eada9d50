#!/usr/bin/env bash
# Builds and starts the game, runs every test, or makes the Debian package. Installs the Debian
# packages each needs only when one is missing: a start with everything in place never touches
# the package manager.
#   ./kestrabay.sh [play] [ARGS...]  build the game alone and start it (ARGS go to the game)
#   ./kestrabay.sh test              build everything and run every test
#   ./kestrabay.sh package           build everything and make build/kestrabay_*.deb
set -euo pipefail
cd "$(dirname "$0")"

# What building and playing need; what the tests need on top; what making the package needs.
play_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    fonts-liberation pkg-config libavahi-client-dev libminiupnpc-dev libnatpmp-dev
    libpulse-dev)
test_packages=(desktop-file-utils appstream man-db)
package_packages=(dpkg-dev file)

# Installs whichever of the named packages are not installed yet.
require() {
    local -A installed=()
    local missing=() name status
    while read -r name status; do
        [ "$status" != "install ok installed" ] || installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
    for name in "$@"; do
        [ -n "${installed[$name]:-}" ] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "kestrabay.sh: these Debian packages are missing: ${missing[*]}" >&2
            echo "kestrabay.sh: install them as root (apt-get install ${missing[*]}), then run me again" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "kestrabay.sh: installing ${missing[*]}" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

build=build
configure() {
    # Once configured, the build itself notices changed CMake files and configures again.
    [ -f "$build/build.ninja" ] ||
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

command=${1:-play}
[ $# -eq 0 ] || shift
case "$command" in
    play)
        require "${play_packages[@]}"
        configure
        # Ninja straight away: a second start is mostly this check, so it stays quiet and quick.
        ninja -C "$build" kestrabay |
            { grep -v -e '^ninja: Entering directory' -e '^ninja: no work to do' \
                -e 'Re-checking globbed directories' || true; }
        exec "$build/kestrabay" "$@"
        ;;
    test)
        require "${play_packages[@]}" "${test_packages[@]}"
        configure
        cmake --build "$build"
        ctest --test-dir "$build" --output-on-failure
        ;;
    package)
        require "${play_packages[@]}" "${package_packages[@]}"
        configure
        cmake --build "$build"
        (cd "$build" && cpack -G DEB)
        ;;
    *)
        echo "usage: $0 [play [ARGS...] | test | package]" >&2
        exit 2
        ;;
esac
