#!/usr/bin/env bash
# Builds the benchmarks into build/ (or $PV_BUILD_DIR), runs each on one core and
# prints their figures (the drawings' save and open times among them) and the ratio of
# each measure to its baseline. The limits are in bench/limits.txt, one a line (a measure
# against its baseline, or one figure of a measure: its time or a counter), and
# scripts/bench-ratios.awk checks them: the script exits non-zero when a ratio passes its
# limit, or when the bills of the benchmark building differ from the digest kept in
# bench/bills/building_bills.sha256 (the speed work keeps the bills the same to the byte;
# renewed 2026-12-16 for three changes of the bills themselves: a tapered web's surface is
# its plate's, a size is named as the section library shows it, and a kind's components are
# in the order of their handles after every run). A goal beside a limit is reported and never fails the run.
# The bodies of 10 000 bars built on eight threads against one are measured in wall time:
# the program writes the load average beside it, and only an idle machine meets its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PV_BUILD_DIR:-build}
# Two runs side by side take turns at the build (each program then works in a folder of
# its own).
mkdir -p "$build_dir"
exec 9> "$build_dir/.bench-lock"
flock 9
cmake -S . -B "$build_dir" -G Ninja > /dev/null
cmake --build "$build_dir" --target bench_solid_member bench_drawing_file bench_result_file bench_node_placement \
  bench_member_creation bench_result_db bench_rate_book bench_calc_run bench_floor_display \
  bench_bills bench_browser_tree bench_bar_drawing bench_bar_skins bench_body_pool bench_calc_scale \
  bench_contact_kernel
flock -u 9
bin="$build_dir/test-bin"
# Each program runs on one core: PV_BENCH_CORE (0 unless given), so that two runs side by
# side can each have a core of their own.
one_core=()
command -v taskset > /dev/null && one_core=(taskset -c "${PV_BENCH_CORE:-0}")

# Each program prints Google Benchmark's console table; the ratio is taken from the
# CPU times of its CSV form.
run() {
  "${one_core[@]}" "$bin/$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv "${@:2}"
}

member=$(run bench_solid_member)
drawing=$(run bench_drawing_file)
# The first save writes its B-reps on worker threads and is limited on the time the user
# waits: not pinned to one core, and in a program of its own (its counters differ).
bar_drawing=$(run bench_bar_drawing --benchmark_repetitions=3 --benchmark_filter='BarDrawing/(save|open)')
first_save=$("$bin/bench_bar_drawing" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv --benchmark_filter='BarDrawing/first_save')
# The same save as a user meets it, the first of a program that has just built the bodies:
# three programs of their own, not pinned.
first_save+=$'\n'$("$bin/bench_bar_drawing" --benchmark_format=csv --benchmark_filter='BarDrawing/fresh_save')
result=$(run bench_result_file --benchmark_filter='ResultFile/')
# The two trees built in turn in rounds, in a program of their own (its counters are not
# the file's).
result+=$'\n'$(run bench_result_file --benchmark_filter='ComponentTree/')
nodes=$(run bench_node_placement)
members=$(run bench_member_creation)
result_db=$(run bench_result_db)
rate_book=$(run bench_rate_book)
# Its rounds take the run, its calculators and the walk in turn, seven times over.
calc_run=$(run bench_calc_run --benchmark_filter='CalcRun/')
# Its solid runs over the whole building (over one of its own of PV_BENCH_SOLID_MEMBERS
# members when that is given), done once, each in a program of its own (a second run in the
# same program is slower); on one thread pinned, on eight not. Minutes each.
calc_solid=$(run bench_calc_run --benchmark_filter='CalcSolid/one_thread')
calc_solid+=$'\n'$("$bin/bench_calc_run" --benchmark_filter='CalcSolid/eight_threads' --benchmark_format=csv)
# The coating run's node unions and contact intersections against the kernel's own, in
# turn in seven rounds over 200 nodes of the building: a minute.
contact_kernel=$(run bench_contact_kernel)
floor_display=$(run bench_floor_display --benchmark_repetitions=3)
# The bills of the default building go to a file of their own, to compare with the kept
# digest (only at the default size, whose bills the digest is of).
bills_text=$(mktemp)
trap 'rm -f "$bills_text"' EXIT
bills=$(PV_BENCH_BILLS_TEXT=$bills_text run bench_bills)
bills_differ=0
if [ -z "${PV_BENCH_MEMBERS:-}${PV_BENCH_NODES:-}" ]; then
  expected=$(cut -d' ' -f1 bench/bills/building_bills.sha256)
  actual=$(sha256sum "$bills_text" | cut -d' ' -f1)
  if [ "$expected" != "$actual" ]; then
    echo "The bills of the benchmark building differ from the kept digest ($actual, kept $expected)" >&2
    bills_differ=1
  fi
fi
# Two buildings, the second ten times the first, measured in turn in seven rounds: tens of
# minutes. The first runs a user meets, in a program of their own (their counters are not
# the growth's, and a program's CSV form stops at a measure with counters its first lacks).
calc_scale=$(run bench_calc_scale --benchmark_filter='CalcScale/')
calc_scale+=$'\n'$(run bench_calc_scale --benchmark_filter='CalcFirst/')
# Its measures are short, but the model and its calculation run come first: minutes.
browser_tree=$(run bench_browser_tree)
bar_skins=$(run bench_bar_skins)
# Its threads need every core: not pinned to one. Each run builds 10 000 bodies.
body_pool=$("$bin/bench_body_pool" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv)
printf '%s\n' "$member" "$drawing" "$bar_drawing" "$first_save" "$result" "$nodes" "$members" "$result_db" "$rate_book" \
  "$calc_run" "$calc_solid" "$contact_kernel" "$floor_display" "$bills" "$calc_scale" "$browser_tree" "$bar_skins" "$body_pool" |
  awk -F, -f scripts/bench-ratios.awk bench/limits.txt - || status=$?
exit $(( ${status:-0} | bills_differ ))
