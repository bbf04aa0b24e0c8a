#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir=${PV_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"
