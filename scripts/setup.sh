#!/usr/bin/env bash
# Installs every Debian package the build and the tests need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libsqlite3-dev libzip-dev libxlsxwriter-dev libpng-dev libssl-dev
  libcairo2-dev fonts-wqy-microhei poppler-utils
  libboost-dev libboost-stacktrace-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-visualization-dev libocct-data-exchange-dev
)
# --clang: also the clang 14 tool chain, its sanitizer and libFuzzer run-times and
# llvm-symbolizer (scripts/build-clang.sh, scripts/fuzz.sh).
if [ "${1:-}" = "--clang" ]; then
  packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another package operation may be running (the machine's daily update, a command started a
# minute earlier): wait for it, at most 15 minutes in all. apt waits for dpkg's locks itself
# when given DPkg::Lock::Timeout, but not for the package lists' lock of `apt-get update`.
source "$(dirname "$0")/package-locks.sh"
deadline=$(($(date +%s) + 15 * 60))
wait_for_package_locks "$deadline" /var/lib/apt/lists/lock
"${sudo_cmd[@]}" apt-get update -qq
wait_for_package_locks "$deadline" /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/cache/apt/archives/lock
seconds_left=$((deadline - $(date +%s)))
[ "$seconds_left" -gt 0 ] || seconds_left=1 # a timeout below 0 would wait for ever
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout="$seconds_left" "${missing[@]}"
