# Sourced by the sanitizer scripts: configures the tree with the compile and link flags
# into a build folder of its own and builds it (extra arguments go to cmake --build).
# sanitized_build <build folder> <compile flags> <link flags> [build arguments...]
sanitized_build() {
  local build_dir=$1 flags=$2 link=$3
  shift 3
  cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link"
  cmake --build "$build_dir" -j "${PV_JOBS:-$(nproc)}" "$@"
}
