#!/usr/bin/env bash
# Runs fuzz harnesses: scripts/fuzz.sh NAME SECONDS [libFuzzer options]
#                  or  scripts/fuzz.sh --all SECONDS [libFuzzer options]
#
# Builds fuzz_NAME (with --all: every harness of fuzz/) with clang, libFuzzer,
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in build-fuzz/ (or
# $PV_FUZZ_BUILD_DIR), then fuzzes a working copy of fuzz/corpus/NAME (in
# build-fuzz/corpus/NAME, so the committed seeds stay small) for SECONDS seconds, one
# harness after the other. A crash, hang, leak or broken round trip is written to
# build-fuzz/findings/NAME/ and the script exits non-zero (with --all, after every
# harness has run). Extra arguments after SECONDS go to the fuzzer (for example -jobs=2).
# PV_FUZZ_PLAIN=1: without the sanitizers, in build-fuzz-plain/ (see below).
set -euo pipefail
cd "$(dirname "$0")/.."

harnesses() {
  (cd fuzz && ls -d */ | tr -d / | grep -v -x -e support -e corpus -e findings)
}

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh NAME|--all SECONDS [libFuzzer options]" >&2
  echo "harnesses: $(harnesses | tr '\n' ' ')" >&2
  exit 2
fi
if [ "$1" = "--all" ]; then
  mapfile -t names < <(harnesses)
else
  harnesses | grep -q -x -- "$1" || { echo "fuzz.sh: no harness fuzz/$1 (harnesses: $(harnesses | tr '\n' ' '))" >&2; exit 2; }
  names=("$1")
fi
seconds=$2
shift 2
# libFuzzer takes 0 as "no limit".
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: SECONDS must be a positive number" >&2; exit 2; }

scripts/setup.sh --clang
# PV_FUZZ_PLAIN=1 builds the harnesses without the sanitizers (in build-fuzz-plain/): code
# runs several times faster there, so work without end shows as a hang, not a slow run.
if [ "${PV_FUZZ_PLAIN:-0}" = 1 ]; then
  build_dir=${PV_FUZZ_BUILD_DIR:-build-fuzz-plain}
  sanitizers="-fsanitize=fuzzer-no-link -fno-omit-frame-pointer"
  link_sanitizers=""
else
  build_dir=${PV_FUZZ_BUILD_DIR:-build-fuzz}
  sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  link_sanitizers="-fsanitize=address,undefined"
fi
mkdir -p "$build_dir"
# Several runs may be started at once: one configures and builds at a time.
(
  flock 9
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DPV_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$link_sanitizers" \
    -DCMAKE_SHARED_LINKER_FLAGS="$link_sanitizers" >/dev/null
  cmake --build "$build_dir" --target "${names[@]/#/fuzz_}" -j "${PV_JOBS:-$(nproc)}"
) 9>"$build_dir/.fuzz-build.lock"

# The harnesses run in sandboxes of their own: registry and home folder.
# Harnesses keep their scratch files in memory when they can: the readers' writers
# flush every file they replace.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# fuzz_one NAME [libFuzzer options]: fuzzes one harness; non-zero on a finding.
fuzz_one() {
  local name=$1
  shift
  local corpus="$build_dir/corpus/$name" findings="$build_dir/findings/$name"
  local log="$build_dir/fuzz-$name.log" sandbox="$build_dir/sandbox/$name"
  mkdir -p "$corpus" "$findings" "$sandbox/registry" "$sandbox/home"
  [ -d "fuzz/corpus/$name" ] && cp -n "fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  # A harness may bring the tokens of its format (fuzz/NAME/tokens.dict).
  local dictionary=()
  [ -f "fuzz/$name/tokens.dict" ] && dictionary=(-dict="fuzz/$name/tokens.dict")

  local status started=$SECONDS
  set +e
  PV_REGISTRY_DIR="$sandbox/registry" HOME="$sandbox/home" \
  "$build_dir/test-bin/fuzz_$name" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -detect_leaks=1 -print_final_stats=1 -close_fd_mask=1 \
    -artifact_prefix="$findings/" "${dictionary[@]}" "$@" 2>&1 | tee "$log" |
    grep -E '^(#[0-9]+ +(INITED|DONE|pulse))|ERROR|SUMMARY|fuzz check failed|Test unit written'
  status=${PIPESTATUS[0]}
  set -e
  local runs
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
  echo "fuzz.sh: $name: $runs runs in $((SECONDS - started))s, corpus $(ls "$corpus" | wc -l) inputs, log $log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $name: FINDING (exit $status): $(ls "$findings" | tr '\n' ' ')" >&2
    return 1
  fi
  echo "fuzz.sh: $name: no crash, hang or leak"
}

failed=()
for name in "${names[@]}"; do
  fuzz_one "$name" "$@" || failed+=("$name")
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: findings in ${#failed[@]} of ${#names[@]} harnesses: ${failed[*]}" >&2
  exit 1
fi
[ ${#names[@]} -gt 1 ] && echo "fuzz.sh: all ${#names[@]} harnesses ran without a crash, hang or leak"
exit 0
