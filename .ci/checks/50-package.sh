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
if ! command -v lintian >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends lintian
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
echo "== lintian"
# Errors and warnings fail the check; notes (I:) are shown.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

echo "== the control fields"
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n ||
    fail "Qt's translations are not recommended"

# Removed again however the checks end.
trap 'apt-get purge -y kestrabay >/dev/null || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./$deb"

echo "== the installed program"
# A game lives in /usr/games, which a user's PATH names (login.defs), though root's does not.
file /usr/games/kestrabay | grep -q ELF || fail "/usr/games/kestrabay is not the program"
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
[ -n "$user_path" ] || user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[ "$(PATH=$user_path command -v kestrabay)" = /usr/games/kestrabay ] ||
    fail "a user's PATH ($user_path) does not find kestrabay"
[ ! -e /usr/bin/kestrabay ] || fail "/usr/bin/kestrabay: a game belongs in /usr/games"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$user_path")
out=$("${nodisplay[@]}" kestrabay --version)
[ "$out" = "Kestrabay $version" ] || fail "--version printed '$out'"
"${nodisplay[@]}" kestrabay --help | grep -q -- '--connect' || fail "--help names no --connect"
status=0
out=$("${nodisplay[@]}" kestrabay --computer foo --connect 127.0.0.1 2>&1) || status=$?
[ "$status" -eq 2 ] && [[ "$out" == *"not a level"* ]] ||
    fail "a wrong line without a display ended with $status: $out"
# The game itself starts from the package (libraries, plugins, fonts) and keeps running.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/games/kestrabay >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended by itself with status $status"

echo "== the files where the desktop looks for them"
for f in /usr/share/applications/kestrabay.desktop \
    /usr/share/icons/hicolor/scalable/apps/kestrabay.svg \
    /usr/share/mime/packages/kestrabay-match.xml \
    /usr/share/metainfo/org.kestrabay.kestrabay.metainfo.xml \
    /usr/share/man/man6/kestrabay.6.gz \
    /usr/share/doc/kestrabay/copyright \
    /usr/share/doc/kestrabay/changelog.gz; do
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
grep -q '^application/x-kestrabay-match=.*kestrabay\.desktop' /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database does not open match files with the game"

# Sounds come from a module the program opens at the first sound; it needs the sound server's
# client library.
dpkg -L kestrabay | grep -q '/kestrabay/sound/kestrabay_sound\.so$' || fail "the sound module is not installed"
dpkg-deb -f "$deb" Depends | grep -q 'libpulse0' ||
    fail "the package does not depend on libpulse0, which the sound module needs"

echo "== validators"
desktop-file-validate /usr/share/applications/kestrabay.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.kestrabay.kestrabay.metainfo.xml
# What a software centre, apt and man show names no stand-in address.
if { dpkg-deb -f "$deb"; zcat /usr/share/man/man6/kestrabay.6.gz /usr/share/doc/kestrabay/changelog.gz
    cat /usr/share/applications/kestrabay.desktop /usr/share/metainfo/*kestrabay*.xml \
        /usr/share/doc/kestrabay/copyright; } | grep -n 'example\.\(org\|com\|net\)'; then
    fail "a placeholder address is in the package"
fi

echo "== removal"
apt-get purge -y kestrabay
trap - EXIT
[ ! -e /usr/games/kestrabay ] || fail "/usr/games/kestrabay is still there after removal"
if grep -q '^x-scheme-handler/kestrabay=' /usr/share/applications/mimeinfo.cache 2>/dev/null; then
    fail "the kestrabay:// handler outlived the package"
fi
echo "package check passed"
