#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-asan/ (or $PV_ASAN_BUILD_DIR) and runs the
# whole test suite there. Any sanitizer report, a leak at exit included, fails the
# test that made it. Extra arguments go to ctest (for example -R e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/sanitized-build.sh
build_dir=${PV_ASAN_BUILD_DIR:-build-asan}
sanitized_build "$build_dir" "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  "-fsanitize=address,undefined"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Third-party leaks no call of ours can mend, each named with its reason in the file.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"
