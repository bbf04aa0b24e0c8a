#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the main program, cadhost, on the
# first example script: a project made from the template, with an axis grid drawn,
# saved, opened again and pictured.
#
#   scripts/run.sh [project folder]
#
# The project goes into the folder named (created when missing; it must not hold an
# "axis_grid.pvs" yet), else into a new folder under the build folder.
set -euo pipefail
# The folder named is taken relative to where the command was given.
project_folder=
if [[ $# -ge 1 ]]; then
  mkdir -p "$1"
  project_folder=$(cd "$1" && pwd)
fi
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir=$(cd "${PV_BUILD_DIR:-build}" && pwd)
example=$(pwd)/examples/axis_grid.scr
if [[ -n "$project_folder" ]]; then
  out=$project_folder
  if [[ -e "$out/axis_grid.pvs" ]]; then
    echo "run.sh: $out already holds a project axis_grid.pvs; name another folder" >&2
    exit 2
  fi
else
  mkdir -p "$build_dir/examples"
  out=$(mktemp -d "$build_dir/examples/axis_grid.XXXXXX")
fi
cd "$out"
"$build_dir/bin/cadhost" --sysdir "$build_dir/sysdata" "$example"
echo
echo "The project (axis_grid.pvs, its drawing main.dwg) and the pictures (axis_grid_plan.svg, axis_grid_iso.svg) are in $out"
