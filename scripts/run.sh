#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the main program, cadhost, on the
# first example script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir=$(cd "${PV_BUILD_DIR:-build}" && pwd)
out="$build_dir/example"
mkdir -p "$out"
cp examples/axis_grid.scr "$out/"
cd "$out"
"$build_dir/bin/cadhost" --sysdir "$build_dir/sysdata" axis_grid.scr
echo
echo "The drawing (axis_grid.dwg) and its pictures (axis_grid_plan.svg, axis_grid_iso.svg) are in $out"
