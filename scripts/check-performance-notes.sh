#!/usr/bin/env bash
# Holds the performance notes (docs/performance/*.md, or the notes named, relative to the
# caller's folder) to their form:
# - each opens with its current figures ("## Current figures" as its first section);
# - a note of a benchmark program holds there only the figures scripts/bench.sh wrote from
#   its last whole run, between the two markers of scripts/performance-tables.awk, and
#   they are those of the record that run left (bench/last-run.txt, or --record FILE):
#   made again from the record, the note is the same to the byte;
# - checking every note (no note named, or --all before the notes that are all of them),
#   each program of that run has its note;
# - a note no program writes (build-and-ci.md) gives a table and the date, load and core
#   its figures were taken at;
# - its history, after an opening paragraph, is dated entries ("- YYYY-MM-DD: …"), one per
#   change that moved a figure;
# - none speaks of the work that led to a figure ("this branch against the main line"):
#   that belongs in the commit message, the note keeps a short dated history of what
#   moved a figure.
# A note it cannot read (missing, a folder) fails it.
#
#   scripts/check-performance-notes.sh [--record FILE] [--all] [note.md ...]
set -uo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
record=$root/bench/last-run.txt
if [ "${1:-}" = "--record" ]; then
  record=$2
  case "$record" in /*) ;; *) record=$here/$record ;; esac
  shift 2
fi
every=0
if [ "${1:-}" = "--all" ]; then
  every=1
  shift
fi
if [ $# -eq 0 ]; then
  here=$root
  set -- docs/performance/*.md
  every=1
fi

# Words of a working period, not of the project: whole words, any case.
working_words="this branch|our branch|main line|main's|against main|this build|this change|this session|\
this morning|this afternoon|this evening|tonight|today|yesterday|for now|other helpers|the engineer|\
worktree|issue [0-9]+"
start_marker='^<!-- figures of (.+) from bench/last-run[.]txt, written by scripts/bench[.]sh -->$'

failed=0
said() {  # note, text
  printf '%s: %s\n' "$1" "$2"
  failed=1
}
if [ ! -f "$record" ] || [ ! -r "$record" ]; then
  said "$record" "the record of the last whole run of scripts/bench.sh cannot be read"
fi
written=""
for note in "$@"; do
  case "$note" in /*) path=$note ;; *) path=$here/$note ;; esac
  if [ ! -f "$path" ] || [ ! -r "$path" ]; then
    said "$note" "cannot be read"
    continue
  fi
  grep -n -i -w -E -o "$working_words" "$path" | sed "s|^\([0-9]*\):\(.*\)|$note:\1: working-period words \"\2\"|" |
    grep . && failed=1
  # The first section: its heading, what it holds outside the written figures, and
  # whether it holds a table, a date, "load" and "core".
  verdict=$(awk -v marker="$start_marker" '
    /^## / { if (heading != "") exit; heading = $0; next }
    heading == "" { next }
    $0 ~ marker { programs = $0; sub(/^<!-- figures of /, "", programs); sub(/ from bench.*$/, "", programs)
                  print "programs " programs; inside = 1; next }
    /^<!-- end of the figures scripts\/bench\.sh writes -->$/ { inside = 0; next }
    !inside && /[^ \t]/ { more = 1 }
    /^\|/ { table = 1 }
    /20[0-9][0-9]-[01][0-9]-[0-3][0-9]/ { date = 1 }
    tolower($0) ~ /load/ { load = 1 }
    tolower($0) ~ /core/ { core = 1 }
    END {
      if (heading != "## Current figures") { print "its first section is not \"## Current figures\""; exit }
      if (programs != "") {
        if (more) print "its current figures hold more than the figures scripts/bench.sh writes: what a run showed goes in the commit message, a change that moved a figure in the history"
        exit
      }
      if (!table) print "its current figures have no table"
      if (!date) print "its current figures give no date (YYYY-MM-DD)"
      if (!load) print "its current figures give no load"
      if (!core) print "its current figures name no core"
    }' "$path")
  # The history: after an opening paragraph, dated entries only ("- YYYY-MM-DD…", its
  # lines indented below it), one per change that moved a figure.
  awk -v note="$note" '
    /^## / { history = ($0 ~ /^## History/); entries = 0; next }
    !history || !/[^ \t]/ { next }
    /^- 20[0-9][0-9]-[01][0-9]-[0-3][0-9]/ { entries = 1; next }
    entries && /^  / { next }
    entries { printf "%s:%d: its history holds a line that is no dated entry (\"- YYYY-MM-DD: …\")\n", note, FNR }
  ' "$path" | grep . && failed=1
  programs=$(printf '%s\n' "$verdict" | sed -n 's/^programs //p')
  verdict=$(printf '%s\n' "$verdict" | grep -v '^programs ')
  if [ -n "$verdict" ]; then
    printf '%s\n' "$verdict" | sed "s|^|$note: |"
    failed=1
  fi
  if [ -n "$programs" ] && [ -r "$record" ]; then
    written="$written $programs"
    if ! made=$(awk -f scripts/performance-tables.awk "$record" "$path" 2>&1 > /dev/null); then
      printf '%s\n' "$made"
      failed=1
    elif ! made=$(awk -f scripts/performance-tables.awk "$record" "$path"); then
      failed=1
    elif [ "$made" != "$(cat "$path")" ]; then
      said "$note" "its current figures are not those of the last whole run of scripts/bench.sh ($record); the run writes them:"
      diff <(printf '%s\n' "$made") <(printf '%s\n' "$(cat "$path")") | head -20
    fi
  fi
done
# Every program of the last whole run has its note.
if [ "$every" = 1 ] && [ -r "$record" ]; then
  for program in $(awk -F'\t' '$1 == "figure" { print $2 }' "$record" | sort -u); do
    [[ " $written " == *" $program "* ]] || said "$program" "no note holds the figures the last whole run took of it"
  done
fi
if [ "$failed" -ne 0 ]; then
  echo "Performance notes keep their purpose, their current figures first (written by scripts/bench.sh)" \
       "and a short dated history (docs/performance/README.md); what was tried and dropped goes in the" \
       "commit message." >&2
fi
exit $failed
