#!/usr/bin/env bash
# Sets up the machine, checks that the tree is formatted (scripts/check-format.sh), builds
# everything and runs the whole test suite; then compiles the tree with clang too (scripts/build-clang.sh --check), so that a warning only clang gives
# fails here rather than in the fuzzing build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
# The tests' build takes line tables for its debug information: a failure's stack trace
# names each frame's file and line, and the build compiles in about three quarters of the
# time (docs/design/build.md).
PV_DEBUG_INFO=${PV_DEBUG_INFO:-lines} scripts/build.sh
build_dir=${PV_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"
scripts/build-clang.sh --check
