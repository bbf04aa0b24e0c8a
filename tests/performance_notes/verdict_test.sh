#!/bin/sh
# The performance notes' check (scripts/check-performance-notes.sh) on small notes: a note
# with its current figures first passes; one that speaks of a working period, opens with
# another section or gives its figures without a table, a date, the load or the core fails,
# naming what is wrong.
set -u
check_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

current='## Current figures

Two runs on 2026-12-16 (load 2.5, core 5):

| measure | first run | second run |
|---|---|---|
| save | 9.3 ms | 8.0 ms |
'
purpose='## Purpose and how it is measured

Saving a drawing of 10 000 curves.
'
history='## History

- 2026-12-13: first measurement, 12 ms.
'

failed=0
check() {  # name, expected status, expected words, note text
  printf '# A note\n\n%s\n' "$4" > "$work/$1.md"
  out=$("$check_script" "$work/$1.md" 2>&1)
  status=$?
  if [ "$status" != "$2" ] || ! printf '%s\n' "$out" | grep -q "$3"; then
    printf '%s: expected status %s and "%s", got %s:\n%s\n' "$1" "$2" "$3" "$status" "$out"
    failed=1
  fi
}

check sound 0 "" "$current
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

Two runs on 2026-12-16 (load 2.5, core 5): save 9.3 and 8.0 ms.

$history"
check no_date_load_core 1 "its current figures give no load" "## Current figures

| measure | first run | second run |
|---|---|---|
| save | 9.3 ms | 8.0 ms |

$history"
exit $failed
