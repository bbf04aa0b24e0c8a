#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-asan/ (or $PV_ASAN_BUILD_DIR) and runs the
# whole test suite there. Any sanitizer report, a leak at exit included, fails the
# test that made it. Extra arguments go to ctest (for example -R e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${PV_ASAN_BUILD_DIR:-build-asan}
jobs=${PV_JOBS:-$(nproc)}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
link="-fsanitize=address,undefined"
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link"
cmake --build "$build_dir" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
