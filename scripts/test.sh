#!/usr/bin/env bash
# Sets up the machine, checks that the tree is formatted (scripts/check-format.sh), builds
# everything and runs the whole test suite; then compiles the tree with clang too (scripts/build-clang.sh --check), so that a warning only clang gives
# fails here rather than in the fuzzing build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/build.sh
build_dir=${PV_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"
scripts/build-clang.sh --check
