#!/usr/bin/env bash
# Configures and builds into build/ (or $PV_BUILD_DIR): the targets named, else the
# whole tree.
#
#   scripts/build.sh [target ...]      e.g. scripts/build.sh main_job
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PV_BUILD_DIR:-build}
jobs=${PV_JOBS:-$(nproc)}
# Line tables alone when PV_DEBUG_INFO=lines (the test command), else full debug information.
cmake -S . -B "$build_dir" -G Ninja -DPV_DEBUG_INFO="${PV_DEBUG_INFO:-full}"
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
