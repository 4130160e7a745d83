#!/usr/bin/env bash
# Builds Ortavi (Release) and measures its start-up time, peak memory and instructions to the
# first paint (callgrind) against a bare Qt window with a menu bar, a label and a button, under
# Xvfb. Arguments go to tools/measure_startup.py (e.g. --runs 15). The build folder is
# build-release unless ORTAVI_STARTUP_BUILD names another.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ortavi_need bench

build="${ORTAVI_STARTUP_BUILD:-build-release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORTAVI_BUILD_TESTS=OFF
# ortavi_content: Ortavi starts over its shipped data files (the name days are decoded at start-up).
cmake --build "$build" --target Ortavi bare_window ortavi_content
python3 tools/measure_startup.py --build "$build" "$@"
