#!/usr/bin/env bash
# Finding each other for real, sealed off from the network:
#  1. DNS-SD: a network namespace with only loopback, its own system bus and avahi-daemon; one
#     object announces a game, another browses and resolves it at 127.0.0.1.
#  2. Port mapping: a "router" namespace running Debian's miniupnpd (UPnP IGD and NAT-PMP), joined
#     by a veth pair to a "LAN" namespace with the test program, and by another to an "external"
#     namespace that plays the internet. Nothing else is connected to them.
# Runs as root on Debian 12; installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libavahi-client-dev libminiupnpc-dev
    libnatpmp-dev avahi-daemon dbus iproute2 util-linux miniupnpd-nftables nftables)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target net_own_addresses_test net_lan_no_daemon_test \
    net_port_mapper_test net_lan_namespace_test net_port_mapper_namespace_test
# The unit tests again: the README's test run may have come before the libraries were here.
ctest --test-dir "$build" -R '^net_' --output-on-failure
tests=$(realpath "$build/tests/net")

tag="kbnet$$"
work=$(mktemp -d)
namespaces=()
cleanup() {
    for ns in "${namespaces[@]}"; do
        # Everything still running in a namespace goes with it.
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
        ip netns del "$ns" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

add_namespace() {
    ip netns add "$1"
    namespaces+=("$1")
    ip -n "$1" link set lo up
}

# --- 1. DNS-SD on loopback ---------------------------------------------------------------------
lan="${tag}mdns"
add_namespace "$lan"
ip -n "$lan" link set lo multicast on
if ip -n "$lan" -o link show | grep -v ': lo:'; then
    echo "the namespace has more than loopback" >&2
    exit 1
fi

cat >"$work/avahi-daemon.conf" <<'CONF'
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
[reflector]
enable-reflector=no
CONF

# A private /run in a private mount namespace: the bus and the daemon's pid file and socket
# stay out of the machine's own.
cat >"$work/mdns.sh" <<SCRIPT
set -euo pipefail
mount -t tmpfs tmpfs /run
mkdir -p /run/dbus /run/avahi-daemon
dbus-daemon --system --fork --nopidfile
for _ in \$(seq 100); do [ -S /run/dbus/system_bus_socket ] && break; sleep 0.1; done
echo "-- system bus up, no Avahi daemon yet"
# The first test starts without a daemon and tells (by a file) when it is ready for one.
KESTRABAY_READY_FILE="$work/ready" "$tests/net_lan_namespace_test" daemonArrives &
early=\$!
for _ in \$(seq 300); do [ -e "$work/ready" ] && break; sleep 0.1; done
avahi-daemon -f "$work/avahi-daemon.conf" --no-chroot --no-drop-root --no-rlimits \
    >"$work/avahi.log" 2>&1 &
avahi=\$!
for _ in \$(seq 100); do grep -q 'Server startup complete' "$work/avahi.log" && break; sleep 0.1; done
status=0
wait \$early || status=\$?
grep -E 'Joining mDNS multicast group on interface lo.IPv4|Server startup complete' "$work/avahi.log"
if ! grep -q 'New relevant interface lo.IPv4' "$work/avahi.log"; then
    echo "avahi-daemon did not take lo" >&2
    cat "$work/avahi.log" >&2
    exit 1
fi
echo "-- avahi-daemon running on lo"
"$tests/net_lan_namespace_test" announceAndBrowse sameNameTwice awkwardNames announcerDestroyed || status=\$?
avahi-daemon -k || kill \$avahi
wait \$avahi || true
echo "-- avahi-daemon stopped"
exit \$status
SCRIPT
ip netns exec "$lan" unshare --mount bash "$work/mdns.sh"

# --- 2. Port mapping against miniupnpd ---------------------------------------------------------
router="${tag}r"
home="${tag}l"
internet="${tag}x"
for ns in "$router" "$home" "$internet"; do add_namespace "$ns"; done
# The router's external address lives only inside these namespaces and is never routed anywhere:
# miniupnpd refuses to work with the private and documentation ranges, so it is a public-looking
# one.
public=100.128.0.10
ip link add "${tag}a" type veth peer name "${tag}b"
ip link set "${tag}a" netns "$router"
ip link set "${tag}b" netns "$home"
ip link add "${tag}c" type veth peer name "${tag}d"
ip link set "${tag}c" netns "$router"
ip link set "${tag}d" netns "$internet"
ip -n "$router" addr add 10.77.0.1/24 dev "${tag}a"
ip -n "$router" addr add "$public/24" dev "${tag}c"
ip -n "$internet" addr add 100.128.0.1/24 dev "${tag}d"
ip -n "$home" addr add 10.77.0.2/24 dev "${tag}b"
for link in "$router ${tag}a" "$router ${tag}c" "$internet ${tag}d" "$home ${tag}b"; do
    set -- $link
    ip -n "$1" link set "$2" up
done
ip -n "$home" route add default via 10.77.0.1

# The chains miniupnpd fills (Debian's nft_init.sh lacks its helper file, so they are made here).
ip netns exec "$router" nft -f - <<'NFT'
table inet filter {
    chain forward { type filter hook forward priority 0; policy drop; jump miniupnpd; }
    chain miniupnpd { }
    chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
    chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; }
    chain prerouting_miniupnpd { }
    chain postrouting_miniupnpd { }
}
NFT
cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=${tag}c
listening_ip=${tag}a
port=5000
enable_upnp=yes
enable_natpmp=yes
secure_mode=yes
system_uptime=no
notify_interval=60
lease_file=$work/miniupnpd.leases
uuid=6b1f5a9e-2c3d-4e8f-9a0b-1c2d3e4f5a6b
allow 1024-65535 10.77.0.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
ip netns exec "$router" /usr/sbin/miniupnpd -f "$work/miniupnpd.conf" -d -P "$work/miniupnpd.pid" \
    >"$work/miniupnpd.log" 2>&1 &
miniupnpd=$!
for _ in $(seq 100); do grep -q 'Listening for NAT-PMP' "$work/miniupnpd.log" && break; sleep 0.1; done
grep -E 'starting|HTTP listening|NAT-PMP' "$work/miniupnpd.log" | head -3
echo "-- miniupnpd running in the router namespace"
status=0
ip netns exec "$home" env KESTRABAY_ROUTER_PUBLIC="$public" KESTRABAY_LAN_ADDRESS=10.77.0.2 \
    "$tests/net_port_mapper_namespace_test" || status=$?
echo "-- what the router saw:"
grep -E 'AddPortMapping|DeletePortMapping|NAT-PMP port mapping|permission rule|removed|Failed' \
    "$work/miniupnpd.log" | grep -v 'rule 0 matched' | sort | uniq -c | head -20
kill "$miniupnpd"
wait "$miniupnpd" || true
echo "-- miniupnpd stopped"
exit $status
