#!/usr/bin/env bash
# Builds the benchmarks into build/ (or $PV_BUILD_DIR), runs each on one core and
# prints its figures (the drawings' save and open times among them), with the
# host-to-kernel ratio of the member body and of the member mix (limit 1.2), the
# placement-to-resolution ratio of the nodes in drawings of 200, 2 000 and 10 000 nodes
# (limit 2), the creation step's ratio to bare bars (limit 1.5), the ratio of the result database's record sets to plain statements
# (limit 1.5), the node command's cost per pair tried to one placement (limit 0.2) and the
# rate book's searches and chapter tree against plain statements (limit 2.5) and the
# calculation run over the generated building against its calculators alone (limit 1.3), its
# bills against loading its result file (limit 3) and its node bill in the component manager
# against the report program's data read (limit 2), the component manager's tree shown on
# that building against loading its result file (limit 1.5) and
# the floor display pass over the generated building against a plain walk of model space
# (limit in docs/performance/floor-display.md); the redraw of all steel entities against the
# same walk is only reported, as is the calculation run with the coating item on over the whole building on
# eight threads against one; the component tree of 100 000 components against one of 10 000
# (limit 12); a plain bar's face and coating skins against its body build (limit 3); and
# the bodies of 10 000 bars built on eight threads against one (limit 0.2, wall time: the
# program writes the load average beside it, and only an idle machine can meet it).
# Limits on a figure of one measure (its time or one of its counters) stand in one list at
# the end: the first save of the drawing of 10 000 bars (1 000 ms), the serial share of
# the calculation run with the coating item on (0.2) and the peak memory of the
# calculation runs per 10 000 members (300 MiB).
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
  bench_bills bench_browser_tree bench_bar_drawing bench_bar_skins bench_body_pool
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
bar_drawing=$(run bench_bar_drawing --benchmark_repetitions=3)
result=$(run bench_result_file)
nodes=$(run bench_node_placement)
members=$(run bench_member_creation)
result_db=$(run bench_result_db)
rate_book=$(run bench_rate_book)
# Each of its runs takes tens of seconds over the generated building: three repetitions.
calc_run=$(run bench_calc_run --benchmark_repetitions=3 --benchmark_filter='CalcRun/')
# Its solid runs over the whole building (over one of its own of PV_BENCH_SOLID_MEMBERS
# members when that is given), done once, each in a program of its own (a second run in the
# same program is slower); on one thread pinned, on eight not. Minutes each.
calc_solid=$(run bench_calc_run --benchmark_filter='CalcSolid/one_thread')
calc_solid+=$'\n'$("$bin/bench_calc_run" --benchmark_filter='CalcSolid/eight_threads' --benchmark_format=csv)
floor_display=$(run bench_floor_display --benchmark_repetitions=3)
bills=$(run bench_bills)
# Its measures are short, but the model and its calculation run come first: minutes.
browser_tree=$(run bench_browser_tree)
bar_skins=$(run bench_bar_skins)
# Its threads need every core: not pinned to one. Each run builds 10 000 bodies.
body_pool=$("$bin/bench_body_pool" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv)
printf '%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n' "$member" "$drawing" "$bar_drawing" "$result" \
  "$nodes" "$members" "$result_db" "$rate_book" "$calc_run" "$calc_solid" "$floor_display" "$bills" "$browser_tree" \
  "$bar_skins" "$body_pool" | awk -F, '
  $1 == "name" { for (i = 11; i <= NF; ++i) { header[i] = $i; gsub(/"/, "", header[i]) } }
  # A measure done once has no aggregates: its one row is its figure.
  /_median"/ || /\/repeats:1\// {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/iterations:[0-9]+\/repeats:1/, "", name)
    counter = ""
    for (i = 11; i <= NF; ++i) if ($i != "") counter = counter " " header[i] "=" $i
    label = $8; gsub(/"/, "", label)
    if (label != "") counter = counter " (" label ")"
    # Measures of wall time carry "/real_time": their figure is the real time.
    if (sub(/\/real_time$/, "", name)) { time = $3; clock = "wall" } else { time = $4; clock = "CPU" }
    printf "%-34s %10.3f %s %s%s\n", name, time, $5, clock, counter
    cpu[name] = time
    figure[name, "time"] = time
    for (i = 11; i <= NF; ++i) if ($i != "") figure[name, header[i]] = $i
  }
  END {
    # A measure against its baseline: the last part of each name, and the limit.
    split("host kernel 1.2 place resolve 2 step direct 1.5 recordset statements 1.5 combination single 0.2 ratebook plain 2.5 run direct 1.3 floors walk 6900 facts load 3 show load 1.5 large small 12 node facts 2 skin body 3 eight one 0.2", pair, " ")
    status = 0
    for (p = 1; p <= 42; p += 3) {
      for (kind in cpu) {
        if (kind !~ ("/" pair[p] "$")) continue
        base = kind; sub("/" pair[p] "$", "/" pair[p + 1], base)
        if (!(base in cpu)) continue  # a measure without a baseline is only reported
        ratio = cpu[kind] / cpu[base]
        printf "ratio %-28s %10.3f (limit %.1f)\n", kind, ratio, pair[p + 2]
        if (ratio > pair[p + 2]) status = 1
      }
    }
    # Ratios only reported: a measure and its baseline.
    split("redraw walk eight_threads one_thread", shown, " ")
    for (p = 1; p <= 4; p += 2) {
      for (kind in cpu) {
        if (kind !~ ("/" shown[p] "$")) continue
        base = kind; sub("/" shown[p] "$", "/" shown[p + 1], base)
        if (base in cpu) printf "ratio %-28s %10.3f (no limit)\n", kind, cpu[kind] / cpu[base]
      }
    }
    # Limits on one figure of a measure: its time (in its unit) or one of its counters;
    # measure, figure and limit in turn.
    split("BarDrawing/first_save time 1000 CalcSolid/one_thread serial_share 0.2 CalcRun/run peak_MiB_per_10k 300 CalcSolid/one_thread peak_MiB_per_10k 300", own, " ")
    for (p = 1; p <= 12; p += 3) {
      if (!((own[p], own[p + 1]) in figure)) continue
      value = figure[own[p], own[p + 1]]
      printf "limit %-28s %10.3f (%s, limit %s)\n", own[p], value, own[p + 1], own[p + 2]
      if (value > own[p + 2] + 0) status = 1
    }
    exit status
  }'
