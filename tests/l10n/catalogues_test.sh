#!/usr/bin/env bash
# Gathers the texts of the sources into copies of the shipped catalogues, as the
# update_translations target does, and checks that each language translates every one of them.
# First the checker must find each fault of a small broken catalogue.
#   catalogues_test.sh LUPDATE CHECKER SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1 checker=$2 sources=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$checker" "$here/fixtures/broken_de.ts" >"$work/fixture.out" || status=$?
expected=("\"Left unfinished\": not translated yet" "\"Left empty\": empty translation"
          "\"Player %1 rolled a %2\": the markers %1.. differ" "\"&Rematch\": no access key"
          "4 problem(s)")
for line in "${expected[@]}"; do
    grep -qF -- "$line" "$work/fixture.out" || { echo "checker missed: $line"; status=2; }
done
if [ "$status" -ne 1 ]; then
    cat "$work/fixture.out"
    echo "the checker does not catch a broken catalogue (status $status)"
    exit 1
fi

copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
# The same options as the update_translations target.
"$lupdate" "$sources" -extensions cpp,h -locations none -no-obsolete -silent -ts "${copies[@]}"
"$checker" "${copies[@]}"
