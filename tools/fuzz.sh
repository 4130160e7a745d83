#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each of them in turn.
#   bash tools/fuzz.sh                 bounded runs, as CI does (a fixed number of inputs each)
#   bash tools/fuzz.sh --seconds 600   each target for that many seconds
# Prints, per target, how many inputs it ran and how long it took; a finding stops the script
# with libFuzzer's report and the input that caused it (crash-*, leak-*, timeout-* files).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ortavi_need fuzz

seconds=""
if [ "${1:-}" = "--seconds" ]; then
    seconds=${2:?--seconds takes a number}
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORTAVI_WITH_QT=OFF -DORTAVI_BUILD_TESTS=OFF -DORTAVI_BUILD_FUZZERS=ON
cmake --build build-fuzz

# The library's plain copy goes to a temporary folder of this build's own.
mkdir -p build-fuzz/tmp build-fuzz/findings
export TMPDIR="$PWD/build-fuzz/tmp"

summary=()
# target, the bounded number of inputs, the longest input, extra seed folders
while read -r target runs max_len seeds; do
    corpus="build-fuzz/corpus/${target#fuzz_}"
    mkdir -p "$corpus"
    if [ -n "$seconds" ]; then limit=(-max_total_time="$seconds"); else limit=(-runs="$runs"); fi
    log="build-fuzz/findings/$target.log"
    echo "== $target"
    if ! build-fuzz/tests/fuzz/"$target" "${limit[@]}" -max_len="$max_len" -seed=1 \
            -artifact_prefix=build-fuzz/findings/"$target"- "$corpus" $seeds 2>"$log"; then
        tail -n 60 "$log"
        echo "$target: finding, see $log and build-fuzz/findings/"
        exit 1
    fi
    done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)
    echo "$done_line"
    summary+=("$(printf '%-20s %s' "$target" "$done_line")")
done <<'TARGETS'
fuzz_text_reader 40000 2048
fuzz_whole_number 300000 64
fuzz_ini_file 20000 1024
fuzz_users_file 10000 512
fuzz_sign_file 20000 4096
fuzz_phrase_file 40000 2048
fuzz_kvl_lookups 20000 4096 tests/fuzz/seeds/kvl
TARGETS

echo "== No finding"
printf '%s\n' "${summary[@]}"
