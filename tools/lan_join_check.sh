#!/usr/bin/env bash
# Two copies find each other on the LAN and start a match without an address typed: in a network
# namespace with only loopback, with its own system bus and avahi-daemon, one copy listens and the
# other joins by double-clicking the game in its finding panel. Passes when both boards are up.
# Needs root, xvfb, xdotool, imagemagick, dbus and avahi-daemon.
#   tools/lan_join_check.sh [BUILD_DIR] [SCREENSHOT.png]
set -euo pipefail
game=$(realpath "${1:-build}/kestrabay")
shot=$(realpath -m "${2:-/tmp/kestrabay_lan_join.png}")
if [ -z "${KESTRABAY_SEALED:-}" ]; then
    exec env KESTRABAY_SEALED=1 unshare --net --mount bash "$0" "$@"
fi
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; avahi-daemon -k 2>/dev/null || true; rm -rf "$work"' EXIT

ip link set lo up
ip link set lo multicast on
# A private /run: the bus and the daemon stay out of the machine's own.
mount -t tmpfs tmpfs /run
mkdir -p /run/dbus /run/avahi-daemon
dbus-daemon --system --fork --nopidfile
for _ in $(seq 50); do [ -S /run/dbus/system_bus_socket ] && break; sleep 0.1; done
cat >"$work/avahi.conf" <<'CONF'
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
avahi-daemon -f "$work/avahi.conf" --no-chroot --no-drop-root --no-rlimits >"$work/avahi.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q 'Server startup complete' "$work/avahi.log" && break; sleep 0.1; done

export DISPLAY=:93 LANGUAGE=en
Xvfb "$DISPLAY" -screen 0 1600x900x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
XDG_CONFIG_HOME=$work/host "$game" --listen 2011 >"$work/host.log" 2>&1 &
pids+=($!)
sleep 2
XDG_CONFIG_HOME=$work/joiner "$game" >"$work/joiner.log" 2>&1 &
pids+=($!)
until [ "$(xdotool search --onlyvisible --name '^     Kestrabay$' | wc -l)" -ge 2 ]; do sleep 0.2; done
joiner=$(xdotool search --onlyvisible --name '^     Kestrabay$' | tail -1)
xdotool mousemove --window "$joiner" 280 290 click 1   # Find...
sleep 4                                                # the game is announced and found
panel=$(xdotool search --onlyvisible --name '^Finding each other$' | tail -1)
xdotool mousemove --window "$panel" 40 157 click --repeat 2 --delay 80 1
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name 'written by Thistlewick' | wc -l)" -ge 2 ] && break
    sleep 0.2
done
import -window root "$shot"
boards=$(xdotool search --onlyvisible --name 'written by Thistlewick' | wc -l)
echo "boards up: $boards (screenshot $shot)"
[ "$boards" -ge 2 ]
