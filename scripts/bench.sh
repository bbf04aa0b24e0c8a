#!/usr/bin/env bash
# Builds the benchmarks into build/ (or $PV_BUILD_DIR), runs each on one core and
# prints their figures (the drawings' save and open times among them) and the ratio of
# each measure to its baseline. The limits are in bench/limits.txt, one a line (a measure
# against its baseline, or one figure of a measure: a counter, or its time as a goal), and
# scripts/bench-ratios.awk checks them: the script exits non-zero when a ratio passes its
# limit, or when the bills of the benchmark building differ from the digest kept in
# bench/bills/building_bills.sha256 (the speed work keeps the bills the same to the byte;
# renewed 2026-12-16 for three changes of the bills themselves: a tapered web's surface is
# its plate's, a size is named as the section library shows it, and a kind's components are
# in the order of their handles after every run). A goal beside a limit is reported and never fails the run.
# Each program's run is watched for the cores the machine's other work left free (from
# /proc/stat, less this script's own programs): a limit that needs more free cores than
# that is reported "not measured" instead of a verdict.
#
# A whole run (every program, at the default sizes) writes what it measured to
# bench/last-run.txt and each note of docs/performance its current figures, made from
# that record (scripts/performance-tables.awk); scripts/check-performance-notes.sh then
# holds the notes to it. PV_BENCH_ONLY="bench_rate_book bench_result_db" runs only the
# programs named, and a run at other sizes (PV_BENCH_MEMBERS, PV_BENCH_NODES,
# PV_BENCH_SOLID_MEMBERS): such a run prints its figures and verdict and writes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PV_BUILD_DIR:-build}
# Two runs side by side take turns at the build (each program then works in a folder of
# its own).
mkdir -p "$build_dir"
exec 9> "$build_dir/.bench-lock"
flock 9
cmake -S . -B "$build_dir" -G Ninja -DPV_DEBUG_INFO="${PV_DEBUG_INFO:-full}" > /dev/null
cmake --build "$build_dir" --target bench_solid_member bench_drawing_file bench_result_file bench_node_placement \
  bench_member_creation bench_result_db bench_rate_book bench_calc_run bench_floor_display \
  bench_bills bench_browser_tree bench_bar_drawing bench_bar_skins bench_body_pool bench_calc_scale \
  bench_contact_kernel bench_arc_run
flock -u 9
bin="$build_dir/test-bin"
# Each program runs on one core: PV_BENCH_CORE (0 unless given), so that two runs side by
# side can each have a core of their own.
core=${PV_BENCH_CORE:-0}
one_core=()
command -v taskset > /dev/null && one_core=(taskset -c "$core")
cores=$(nproc)
whole=1
[ -n "${PV_BENCH_ONLY:-}${PV_BENCH_MEMBERS:-}${PV_BENCH_NODES:-}${PV_BENCH_SOLID_MEMBERS:-}" ] && whole=0

figures=$(mktemp)
bills_text=$(mktemp)
record=$(mktemp)
trap 'rm -f "$figures" "$bills_text" "$record" "$record.note"' EXIT
started=$(date -u '+%Y-%m-%d %H:%M')

# The machine's busy and elapsed clock ticks over every core, and the ticks of this
# script's finished programs.
ticks() {
  local label user nice system idle iowait irq softirq steal rest
  read -r label user nice system idle iowait irq softirq steal rest < /proc/stat
  local own
  own=$(awk '{ print $16 + $17 }' /proc/$$/stat)
  echo "$((user + nice + system + irq + softirq + steal)) $((user + nice + system + irq + softirq + steal + idle + iowait)) $own"
}

# measure <program> <pinned|unpinned> [argument ...]: runs the program (given), its CSV
# form after a line naming it and the cores the others left free while it ran.
measure() {
  local program=$1 pinning=$2
  shift 2
  case " ${PV_BENCH_ONLY:-$program} " in *" $program "*) ;; *) return 0 ;; esac
  local before after output
  before=$(ticks)
  if [ "$pinning" = pinned ]; then
    output=$("${one_core[@]}" "$bin/$program" --benchmark_format=csv "$@")
  else
    output=$("$bin/$program" --benchmark_format=csv "$@")
  fi
  after=$(ticks)
  # The others' busy cores: the busy ticks less this script's, per elapsed tick of one core.
  awk -v before="$before" -v after="$after" -v cores="$cores" -v program="$program" 'BEGIN {
    split(before, b, " "); split(after, a, " ")
    elapsed = (a[2] - b[2]) / cores
    others = elapsed > 0 ? (a[1] - b[1] - (a[3] - b[3])) / elapsed : cores
    others = others < 0 ? 0 : others
    free = int(cores - others); free = free < 0 ? 0 : free
    printf "pv-program,%s,%d,%d,%.1f\n", program, free, cores, others
  }' >> "$figures"
  printf '%s\n' "$output" >> "$figures"
}
aggregates=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

measure bench_solid_member pinned "${aggregates[@]}"
measure bench_drawing_file pinned "${aggregates[@]}"
# The first save writes its B-reps on worker threads and is limited on the time the user
# waits: not pinned to one core, and in a program of its own (its counters differ).
measure bench_bar_drawing pinned "${aggregates[@]}" --benchmark_repetitions=3 --benchmark_filter='BarDrawing/(save|open)'
measure bench_bar_drawing unpinned --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_filter='BarDrawing/first_save'
# The same save as a user meets it, the first of a program that has just built the bodies:
# three programs of their own, not pinned.
measure bench_bar_drawing unpinned --benchmark_filter='BarDrawing/fresh_save'
measure bench_result_file pinned "${aggregates[@]}" --benchmark_filter='ResultFile/'
# The two trees built in turn in rounds, in a program of their own (its counters are not
# the file's).
measure bench_result_file pinned "${aggregates[@]}" --benchmark_filter='ComponentTree/'
measure bench_node_placement pinned "${aggregates[@]}"
measure bench_member_creation pinned "${aggregates[@]}"
measure bench_result_db pinned "${aggregates[@]}"
measure bench_rate_book pinned "${aggregates[@]}"
# Its rounds take the run, its calculators and the walk in turn, seven times over.
measure bench_calc_run pinned "${aggregates[@]}" --benchmark_filter='CalcRun/'
# Its solid runs over the whole building (over one of its own of PV_BENCH_SOLID_MEMBERS
# members when that is given), done once, each in a program of its own (a second run in the
# same program is slower); on one thread pinned, on eight not. Minutes each.
measure bench_calc_run pinned "${aggregates[@]}" --benchmark_filter='CalcSolid/one_thread'
measure bench_calc_run unpinned --benchmark_filter='CalcSolid/eight_threads'
# A later run over arcs against one over straight members, in turn in seven rounds.
measure bench_arc_run pinned "${aggregates[@]}"
# The coating run's node unions and contact intersections against the kernel's own, in
# turn in seven rounds over 200 nodes of the building: a minute.
measure bench_contact_kernel pinned "${aggregates[@]}"
measure bench_floor_display pinned "${aggregates[@]}" --benchmark_repetitions=3
# The bills of the default building go to a file of their own, to compare with the kept
# digest (only at the default size, whose bills the digest is of).
PV_BENCH_BILLS_TEXT=$bills_text measure bench_bills pinned "${aggregates[@]}"
if [ -s "$bills_text" ] && [ -z "${PV_BENCH_MEMBERS:-}${PV_BENCH_NODES:-}" ]; then
  expected=$(cut -d' ' -f1 bench/bills/building_bills.sha256)
  actual=$(sha256sum "$bills_text" | cut -d' ' -f1)
  if [ "$expected" = "$actual" ]; then
    echo "pv-digest,bench_bills,same" >> "$figures"
  else
    echo "The bills of the benchmark building differ from the kept digest ($actual, kept $expected)" >&2
    echo "pv-digest,bench_bills,differ" >> "$figures"
  fi
fi
# Two buildings, the second ten times the first, measured in turn in seven rounds: tens of
# minutes. The first runs a user meets, in a program of their own (their counters are not
# the growth's, and a program's CSV form stops at a measure with counters its first lacks).
measure bench_calc_scale pinned "${aggregates[@]}" --benchmark_filter='CalcScale/'
measure bench_calc_scale pinned "${aggregates[@]}" --benchmark_filter='CalcFirst/'
# Its measures are short, but the model and its calculation run come first: minutes.
measure bench_browser_tree pinned "${aggregates[@]}"
measure bench_bar_skins pinned "${aggregates[@]}"
# Its threads need every core: not pinned to one. Each run builds 10 000 bodies.
measure bench_body_pool unpinned --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

status=0
awk -F, -v record="$record" -f scripts/bench-ratios.awk bench/limits.txt "$figures" || status=$?
if [ "$whole" = 1 ]; then
  # The record of the whole run, then each note's current figures made from it.
  commit=$(git rev-parse --short=8 HEAD 2> /dev/null || echo unknown)
  # What the run itself writes is no change of the code measured.
  git diff --quiet HEAD -- . ':!docs/performance' ':!bench/last-run.txt' 2> /dev/null ||
    commit="$commit with changes not committed"
  others=$(awk -F, '$1 == "pv-program" { print $5 }' "$figures" | sort -n | sed -n '1p;$p' | paste -sd' ')
  {
    echo "# The last whole run of scripts/bench.sh, which wrote the current figures of every note of"
    echo "# docs/performance from it (scripts/performance-tables.awk); scripts/check-performance-notes.sh"
    echo "# holds the notes to it. Written by the run: never by hand."
    printf 'run\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$started" "$(date -u '+%H:%M')" "$commit" "$core" "$cores" \
      "${others// /	}" "$status"
    cat "$record"
  } > bench/last-run.txt
  for note in docs/performance/*.md; do
    awk -f scripts/performance-tables.awk bench/last-run.txt "$note" > "$record.note" && mv "$record.note" "$note"
  done
  echo "Wrote bench/last-run.txt and the current figures of docs/performance/*.md."
fi
exit "$status"
