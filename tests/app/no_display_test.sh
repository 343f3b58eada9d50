#!/usr/bin/env bash
# The program on a command line with no display at all: every wrong line ends with status 2 and
# its reason, and --help, --version and the computer player work, instead of Qt aborting for
# want of a platform plugin.
#   no_display_test.sh PATH/TO/kestrabay
set -uo pipefail
program=$1
failures=0

# name expected-status text-expected-in-the-output arguments...
check() {
    local name=$1 status=$2 expected=$3
    shift 3
    local out actual
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" 2>&1)
    actual=$?
    if [ "$actual" -ne "$status" ] || [[ "$out" != *"$expected"* ]]; then
        echo "FAIL $name: status $actual (expected $status), output:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    elif [[ "$out" == *"platform plugin"* ]]; then
        echo "FAIL $name: a window system was asked for:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

check "unknown option" 2 "kestrabay: Unknown option 'bogus'." --bogus
check "unknown option beside a Qt option" 2 "Unknown option 'bogus'" -platform xcb --bogus
check "--connect without a value" 2 "Missing value after '--connect'" --connect
check "a computer of no level" 2 "not a level (easy, normal or hard): \"foo\"" \
    --computer foo --connect 127.0.0.1
check "a computer with nowhere to play" 2 "--computer needs --connect, --listen or a link" \
    --computer easy
check "a malformed link" 2 "not a port (1 to 65535): \"0\"" kestrabay://127.0.0.1:0
check "a link of another scheme" 2 "not a kestrabay://HOST:PORT link" http://127.0.0.1:2000
check "listening on no port" 2 "not a port (1 to 65535): \"x\"" --listen x
check "the hint follows the reason" 2 "Try 'kestrabay --help'." --listen x
check "--help" 0 "--connect <HOST[:PORT]>" --help
check "--help beside a mistake" 0 "--listen" --bogus --help
check "--version" 0 "Kestrabay " --version
# Nothing listens on port 1 of the loopback address: the computer player says so and ends.
check "the computer player" 1 "" --computer easy --connect 127.0.0.1:1

# A link clicked on a desktop would get a box; where nobody can see one (offscreen), the
# program must not wait for an answer.
out=$(env -u WAYLAND_DISPLAY DISPLAY=:99 QT_QPA_PLATFORM=offscreen timeout 20 "$program" \
    kestrabay://127.0.0.1:0 2>&1)
status=$?
if [ "$status" -ne 2 ] || [[ "$out" != *"not a port"* ]]; then
    echo "FAIL a malformed link offscreen: status $status, output: $out" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "all command lines answered without a display"
