#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (or $PV_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PV_BUILD_DIR:-build}
jobs=${PV_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja
cmake --build "$build_dir" -j "$jobs"
