#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir=${PV_BUILD_DIR:-build}
exec "$build_dir/bin/pvcodelist" "$build_dir/sysdata/Debh.alq"
