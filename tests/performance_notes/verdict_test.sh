#!/bin/sh
# The performance notes' check (scripts/check-performance-notes.sh) on small notes and a
# small record of a whole run: a note whose current figures are those the run wrote
# passes; one whose figures differ from the record (a figure changed by hand, an older
# run's), hold more than the written figures, speak of a working period, open with
# another section, or a note no program writes that gives no table, date, load or core
# fails, naming what is wrong; so do a note or a record that cannot be read, and a
# program of the run that no note holds. A note named relative to the caller's folder is
# the caller's.
set -u
check_script=$1
tables_script=$(dirname "$check_script")/performance-tables.awk
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tab=$(printf '\t')
cat > "$work/record" <<RECORD
# A whole run.
run${tab}2026-12-16 22:56${tab}23:04${tab}6e17f6fe${tab}5${tab}8${tab}0.1${tab}1.2${tab}0
figure${tab}bench_drawing_file${tab}DrawingFile/save${tab}9.3${tab}ms${tab}CPU${tab}
figure${tab}bench_drawing_file${tab}DrawingFile/open${tab}25.3${tab}ms${tab}CPU${tab}bytes=12
check${tab}bench_drawing_file${tab}ratio DrawingFile/open / save${tab}2.72${tab}3${tab}-${tab}held
figure${tab}bench_rate_book${tab}RateBookTree/plain${tab}4.1${tab}ms${tab}CPU${tab}
RECORD
marker='<!-- figures of bench_drawing_file from bench/last-run.txt, written by scripts/bench.sh -->
<!-- end of the figures scripts/bench.sh writes -->'
purpose='## Purpose and how it is measured

Saving a drawing of 10 000 curves.
'
history='## History

- 2026-12-13: first measurement, 12 ms.
'
# A note as scripts/bench.sh writes it: its figures made from the record.
written() {  # note file, text around the markers
  printf '# A note\n\n## Current figures\n\n%s\n\n%s\n%s' "$marker" "$purpose" "$history" > "$work/blank.md"
  awk -f "$tables_script" "$work/record" "$work/blank.md" > "$1"
}

failed=0
expect() {  # name, expected status, expected words, output
  if [ "$status" != "$2" ] || ! printf '%s\n' "$4" | grep -q "$3"; then
    printf '%s: expected status %s and "%s", got %s:\n%s\n' "$1" "$2" "$3" "$status" "$4"
    failed=1
  fi
}
check() {  # name, expected status, expected words, note text
  printf '# A note\n\n%s\n' "$4" > "$work/$1.md"
  out=$("$check_script" --record "$work/record" "$work/$1.md" 2>&1)
  status=$?
  expect "$1" "$2" "$3" "$out"
}
run_on() {  # name, expected status, expected words, check's arguments
  name=$1 expected=$2 words=$3
  shift 3
  out=$("$check_script" "$@" 2>&1)
  status=$?
  expect "$name" "$expected" "$words" "$out"
}

written "$work/written.md"
run_on written 0 "" --record "$work/record" "$work/written.md"
grep -q '^| `DrawingFile/open` | 25.3 ms CPU | bytes=12 |$' "$work/written.md" &&
  grep -q '^| ratio `DrawingFile/open / save` | 2.72 | 3 | held |$' "$work/written.md" &&
  grep -q 'at commit 6e17f6fe, on core 5 of 8 while the machine.s other work loaded 0.1 to 1.2 cores' "$work/written.md" ||
  { echo "the written figures lack a figure, a verdict or the run:"; cat "$work/written.md"; failed=1; }
# Named relative to the caller's folder.
(cd "$work" && "$check_script" --record record written.md > /dev/null) ||
  { echo "a note named relative to the caller's folder was not found"; failed=1; }
sed 's/| 25.3 ms/| 21.7 ms/' "$work/written.md" > "$work/changed.md"
run_on changed_figure 1 "not those of the last whole run" --record "$work/record" "$work/changed.md"
sed 's/2026-12-16 22:56/2019-03-01 10:00/' "$work/written.md" > "$work/older.md"
run_on older_run 1 "not those of the last whole run" --record "$work/record" "$work/older.md"
awk '{ print } /^<!-- end of the figures/ { print "\nIn single programs between the runs it took 8.1 ms." }' \
  "$work/written.md" > "$work/story.md"
run_on more_than_the_figures 1 "hold more than the figures scripts/bench.sh writes" --record "$work/record" "$work/story.md"
sed '/^<!-- end of the figures/d' "$work/written.md" > "$work/unended.md"
run_on no_end_marker 1 "has no end marker" --record "$work/record" "$work/unended.md"
run_on missing_note 1 "missing.md: cannot be read" --record "$work/record" "$work/missing.md"
(cd "$work" && "$check_script" --record record missing.md > "$work/out" 2>&1)
status=$?
expect relative_missing_note 1 "missing.md: cannot be read" "$(cat "$work/out")"
run_on missing_record 1 "cannot be read" --record "$work/none" "$work/written.md"
run_on program_without_note 1 "bench_rate_book: no note holds the figures" --record "$work/record" --all "$work/written.md"

current='## Current figures

Two runs on 2026-12-16 (load 2.5, core 5):

| measure | first run | second run |
|---|---|---|
| build | 9.3 min | 8.0 min |
'
check not_written_by_a_program 0 "" "$current
$purpose
$history"
check working_words 1 "working_words.md:15: working-period words \"this branch\"" "$current
$purpose
Paired programs, this branch against the main line.

$history"
check purpose_first 1 "its first section is not \"## Current figures\"" "$purpose
$current
$history"
check no_current_figures 1 "its first section is not \"## Current figures\"" "$purpose
$history"
check no_table 1 "its current figures have no table" "## Current figures

Two runs on 2026-12-16 (load 2.5, core 5): build 9.3 and 8.0 min.

$history"
check no_date_load_core 1 "its current figures give no load" "## Current figures

| measure | first run | second run |
|---|---|---|
| build | 9.3 min | 8.0 min |

$history"
exit $failed
