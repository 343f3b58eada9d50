#!/usr/bin/env bash
# kestrabay.sh's package check: asks the package manager for nothing when all is installed, and
# installs only what is missing, as root, through sudo, or not at all. Runs the script's own
# `require` against stand-ins for dpkg-query, id, sudo and apt-get that log their calls.
#   setup_script_test.sh PATH/TO/kestrabay.sh
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
require_function=$(sed -n '/^require() {$/,/^}$/p' "$script")
[ -n "$require_function" ] || { echo "no require() in $script" >&2; exit 1; }

failures=0
passes=0
# case-name uid with-sudo "installed packages" "required packages" expected-status expected-log
check() {
    local name=$1 uid=$2 sudo=$3 installed=$4 required=$5 status=$6 expected=$7
    local bin=$work/$name
    mkdir -p "$bin"
    ln -s "$(command -v env)" "$bin/env"
    printf '#!/bin/sh\necho %s\n' "$uid" >"$bin/id"
    # Known packages report their status; a name dpkg never heard of gets no line.
    cat >"$bin/dpkg-query" <<STUB
#!/bin/bash
for p in "\${@:3}"; do
    case " $installed " in
        *" \$p "*) echo "\$p install ok installed" ;;
        *" \$p:half "*) echo "\$p deinstall ok config-files" ;;
    esac
done
STUB
    printf '#!/bin/sh\necho "apt-get $*" >>"%s/log"\n' "$bin" >"$bin/apt-get"
    [ "$sudo" = no ] || printf '#!/bin/sh\necho "sudo $*" >>"%s/log"\n"$@"\n' "$bin" >"$bin/sudo"
    chmod +x "$bin"/*
    touch "$bin/log"

    local actual=0
    PATH=$bin "$BASH" -c "set -euo pipefail; $require_function; require $required" \
        >"$bin/out" 2>&1 || actual=$?
    local log
    log=$(sed 's/^/  /' "$bin/log")
    if [ "$actual" != "$status" ] || [ "$log" != "$(printf '%s' "$expected" | sed 's/^/  /')" ]; then
        echo "FAIL $name: status $actual (expected $status), calls:"
        printf '%s\n' "$log"
        echo " expected:"
        printf '%s\n' "$expected" | sed 's/^/  /'
        sed 's/^/ output: /' "$bin/out"
        failures=$((failures + 1))
    else
        echo "PASS $name"
        passes=$((passes + 1))
    fi
    if [ "$status" != 0 ] && ! grep -q "apt-get install .*qt6-svg-dev" "$bin/out"; then
        echo "FAIL $name: the message does not say what to install"
        failures=$((failures + 1))
    fi
}

all="cmake qt6-base-dev qt6-svg-dev"
update="env DEBIAN_FRONTEND=noninteractive apt-get update"
install="env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends"

check root-all-there 0 yes "$all" "$all" 0 ""
check user-all-there 1000 yes "$all" "$all" 0 ""
check user-all-there-no-sudo 1000 no "$all" "$all" 0 ""
check root-one-missing 0 yes "cmake qt6-base-dev" "$all" 0 \
    "apt-get update
apt-get install -y --no-install-recommends qt6-svg-dev"
check root-removed-keeps-config 0 yes "cmake qt6-base-dev qt6-svg-dev:half" "$all" 0 \
    "apt-get update
apt-get install -y --no-install-recommends qt6-svg-dev"
check user-with-sudo 1000 yes "cmake" "$all" 0 \
    "sudo $update
apt-get update
sudo $install qt6-base-dev qt6-svg-dev
apt-get install -y --no-install-recommends qt6-base-dev qt6-svg-dev"
check user-without-sudo 1000 no "cmake qt6-base-dev" "$all" 1 ""

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
