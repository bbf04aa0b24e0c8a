#!/usr/bin/env bash
# Configures and builds the whole tree with clang 14 into build-clang/ (or
# $PV_BUILD_DIR), warnings as errors as with gcc. Test it with
# `ctest --test-dir build-clang`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --clang
build_dir=${PV_BUILD_DIR:-build-clang}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja
cmake --build "$build_dir" -j "${PV_JOBS:-$(nproc)}"
