#!/usr/bin/env bash
# Configures and builds the whole tree with clang 14, warnings as errors as with gcc.
#
#   scripts/build-clang.sh          a full build in build-clang/ (or $PV_BUILD_DIR);
#                                   test it with `ctest --test-dir build-clang`.
#   scripts/build-clang.sh --check  what CI runs after the tests: every file of the tree
#                                   compiled by clang's front end alone (-fsyntax-only: every
#                                   warning, no code, nothing linked), in build-clang-check/
#                                   (or $PV_CLANG_CHECK_DIR), so that a warning only clang
#                                   gives cannot break the fuzzing build unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --clang
if [ "${1:-}" = "--check" ]; then
  build_dir=${PV_CLANG_CHECK_DIR:-build-clang-check}
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="-O0 -g0" -DCMAKE_CXX_FLAGS="-O0 -g0" >/dev/null
  cmake -DBUILD_DIR="$build_dir" -P cmake/PvSyntaxCheck.cmake
  exec ninja -C "$build_dir" -f syntax-check.ninja -j "${PV_JOBS:-$(nproc)}"
else
  build_dir=${PV_BUILD_DIR:-build-clang}
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja
fi
cmake --build "$build_dir" -j "${PV_JOBS:-$(nproc)}"
