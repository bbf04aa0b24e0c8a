#!/usr/bin/env bash
# Sets up the machine, builds what it runs (not the tests) and runs the main program,
# cadhost, on the example scripts: a project made from the template, with an axis grid
# drawn, saved, opened again and pictured; then a second project with a steel frame
# whose nodes come from the system folder's node library. Last the report program
# prints the bills of the first project's calculated frame.
#
#   scripts/run.sh [project folder]
#
# The projects go into the folder named (created when missing; it must not hold an
# "axis_grid.pvs" or "steel_nodes.pvs" yet), else into a new folder under the build
# folder.
set -euo pipefail
# The folder named is taken relative to where the command was given.
project_folder=
if [[ $# -ge 1 ]]; then
  mkdir -p "$1"
  project_folder=$(cd "$1" && pwd)
fi
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh main_job
build_dir=$(cd "${PV_BUILD_DIR:-build}" && pwd)
example=$(pwd)/examples/axis_grid.scr
if [[ -n "$project_folder" ]]; then
  out=$project_folder
  for project in axis_grid.pvs steel_nodes/steel_nodes.pvs; do
    if [[ -e "$out/$project" ]]; then
      echo "run.sh: $out already holds a project $project; name another folder" >&2
      exit 2
    fi
  done
else
  mkdir -p "$build_dir/examples"
  out=$(mktemp -d "$build_dir/examples/axis_grid.XXXXXX")
fi
cd "$out"
mkdir -p steel_nodes
(cd steel_nodes && "$build_dir/bin/cadhost" --sysdir "$build_dir/sysdata" "$(dirname "$example")/steel_nodes.scr")
"$build_dir/bin/cadhost" --sysdir "$build_dir/sysdata" "$example"
# The bills of the calculated frame, as the report program shows them.
echo
"$build_dir/sysdata/sys16/SheetViewer" "$out/axis_grid.pvs"
echo
echo "The project (axis_grid.pvs, its drawing main.dwg) and the pictures (axis_grid_plan.svg, axis_grid_iso.svg) are in $out"
echo "The frame with its nodes (steel_nodes.pvs, main.dwg, steel_nodes.svg) is in $out/steel_nodes"
