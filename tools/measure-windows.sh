#!/usr/bin/env bash
# Builds the window benchmark (Release) and prints how long each window takes to open as its
# command opens it, offscreen: median, fastest and slowest of several openings, and the first.
# Arguments go to the benchmark (e.g. --runs 15); ORTAVI_WINBENCH_BUILD names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ortavi_need test

build=${ORTAVI_WINBENCH_BUILD:-build-winbench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORTAVI_BUILD_TESTS=ON -DORTAVI_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target window_open_bench
QT_QPA_PLATFORM=offscreen "$build/tests/bench/window_open_bench" "$@"
