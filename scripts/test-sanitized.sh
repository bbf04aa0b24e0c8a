#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-asan/ (or $PV_ASAN_BUILD_DIR) and runs the
# whole test suite there. Any sanitizer report, a leak at exit included, fails the
# test that made it. Extra arguments go to ctest (for example -R e2e).
#
# Then the end-to-end cases run once more under a cadhost built by clang with the same
# sanitizers, in build-asan-clang/ (or $PV_ASAN_CLANG_BUILD_DIR): gcc marks a library
# that holds a function's static object as never to be unloaded, clang does not, so
# only there does a module's unload unmap its library, and what the library still held
# on the heap then is a leak at exit. PV_ASAN_CLANG=0 leaves that run out; extra
# arguments go to that ctest too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/sanitized-build.sh
build_dir=${PV_ASAN_BUILD_DIR:-build-asan}
compile_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
link_flags="-fsanitize=address,undefined"
sanitized_build "$build_dir" "$compile_flags" "$link_flags"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Third-party leaks no call of ours can mend, each named with its reason in the file.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" "$@"

[ "${PV_ASAN_CLANG:-1}" = 0 ] && exit 0
scripts/setup.sh --clang
clang_dir=${PV_ASAN_CLANG_BUILD_DIR:-build-asan-clang}
# AddressSanitizer alone: what differs between the compilers here is what an unload
# leaves behind; undefined behaviour is the gcc run's to find.
CC=clang CXX=clang++ sanitized_build "$clang_dir" "-fsanitize=address -fno-omit-frame-pointer" "-fsanitize=address"
# clang 14's run-time intercepts __tls_get_addr, and LeakSanitizer's tracer then crashes at the
# exit of a program whose modules hold thread-local data, before it reports anything: the leak
# check itself is lost. Without the interceptor the check runs whole.
export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_tls_get_addr=0"
ctest --test-dir "$clang_dir" --output-on-failure -j "${PV_JOBS:-$(nproc)}" -R '^e2e\.' "$@"
