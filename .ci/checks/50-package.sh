#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack, installed on this machine, its files
# checked where a desktop looks for them, the installed program run, and the package removed.
set -euo pipefail
cd "$(dirname "$0")/../.."

rm -f build/kestrabay_*.deb  # one of an older version would be taken for this one
./kestrabay.sh package
debs=(build/kestrabay_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb (version $version)"
dpkg-deb -f "$deb" Depends

for tool in desktop-file-validate appstreamcli man file; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run ./kestrabay.sh test first" >&2; exit 1; }
done

# Removed again however the checks end.
trap 'apt-get purge -y kestrabay >/dev/null || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./$deb"

fail() { echo "FAIL: $*" >&2; exit 1; }
echo "== the installed program"
[ "$(command -v kestrabay)" = /usr/bin/kestrabay ] || fail "kestrabay is not /usr/bin/kestrabay"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/kestrabay --version)
[ "$out" = "Kestrabay $version" ] || fail "--version printed '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/kestrabay --help | grep -q -- '--connect' ||
    fail "--help names no --connect"
# The game itself starts from the package (libraries, plugins, fonts) and keeps running.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/kestrabay >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended by itself with status $status"

echo "== the files where the desktop looks for them"
for f in /usr/share/applications/kestrabay.desktop \
    /usr/share/icons/hicolor/scalable/apps/kestrabay.svg \
    /usr/share/metainfo/org.example.kestrabay.metainfo.xml \
    /usr/share/man/man6/kestrabay.6.gz \
    /usr/share/doc/kestrabay/copyright; do
    [ -s "$f" ] || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/kestrabay.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a ${size}x$size PNG"
done
[ "$(man -w kestrabay)" = /usr/share/man/man6/kestrabay.6.gz ] || fail "man does not find kestrabay(6)"
# The desktop database, updated by the package's trigger, sends kestrabay:// links to the game.
grep -q '^x-scheme-handler/kestrabay=.*kestrabay\.desktop' /usr/share/applications/mimeinfo.cache ||
    fail "no handler for kestrabay:// links in the desktop database"

# Sounds come from a module the program opens at the first sound; it needs Qt Multimedia.
dpkg -L kestrabay | grep -q '/kestrabay/kestrabay_sound\.so$' || fail "the sound module is not installed"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6multimedia6' ||
    fail "the package does not depend on Qt Multimedia, which the sound module needs"

echo "== validators"
desktop-file-validate /usr/share/applications/kestrabay.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.kestrabay.metainfo.xml

echo "== removal"
apt-get purge -y kestrabay
trap - EXIT
[ ! -e /usr/bin/kestrabay ] || fail "/usr/bin/kestrabay is still there after removal"
if grep -q '^x-scheme-handler/kestrabay=' /usr/share/applications/mimeinfo.cache 2>/dev/null; then
    fail "the kestrabay:// handler outlived the package"
fi
echo "package check passed"
