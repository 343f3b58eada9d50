#!/usr/bin/env bash
# Every test again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# framer's fuzzer and the match file reader's, a minute each from their seed corpora.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=(clang libclang-rt-14-dev llvm)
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

build=build-sanitize
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build"

# Qt and the font and display libraries keep some memory for the life of the process: leak
# reports there say nothing about this program.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure

# The fuzzer writes what it learns into a scratch copy, never into the committed seeds.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work"/
"$build/fuzz/framer_fuzz" -max_total_time=60 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/" "$work"

records=$(mktemp -d)
trap 'rm -rf "$work" "$records"' EXIT
cp fuzz/record_corpus/* "$records"/
"$build/fuzz/record_fuzz" -max_total_time=60 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/record-" "$records"
