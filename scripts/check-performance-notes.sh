#!/usr/bin/env bash
# Holds the performance notes (docs/performance/*.md, or the notes named) to their form:
# each opens with its current figures ("## Current figures" as its first section, with a
# table and the date, load and core they were taken at), and none speaks of the work that
# led to a figure ("this branch against the main line"): that belongs in the commit
# message, the note keeps a short dated history of what moved a figure.
#
#   scripts/check-performance-notes.sh [note.md ...]
set -uo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  set -- docs/performance/*.md
fi

# Words of a working period, not of the project: whole words, any case.
working_words="this branch|our branch|main line|main's|against main|this build|this change|this session|\
this morning|this afternoon|this evening|tonight|today|yesterday|for now|other helpers|the engineer|\
worktree|issue [0-9]+"

failed=0
for note in "$@"; do
  if grep -n -i -w -E -o "$working_words" "$note" >/dev/null; then
    grep -n -i -w -E -o "$working_words" "$note" | sed "s|^\([0-9]*\):\(.*\)|$note:\1: working-period words \"\2\"|"
    failed=1
  fi
  # The first section: its heading, and whether it holds a table, a date, "load" and "core".
  verdict=$(awk '
    /^## / { if (heading != "") exit; heading = $0; next }
    heading == "" { next }
    /^\|/ { table = 1 }
    /20[0-9][0-9]-[01][0-9]-[0-3][0-9]/ { date = 1 }
    tolower($0) ~ /load/ { load = 1 }
    tolower($0) ~ /core/ { core = 1 }
    END {
      if (heading != "## Current figures") { print "its first section is not \"## Current figures\""; exit }
      if (!table) print "its current figures have no table"
      if (!date) print "its current figures give no date (YYYY-MM-DD)"
      if (!load) print "its current figures give no load"
      if (!core) print "its current figures name no core"
    }' "$note")
  if [ -n "$verdict" ]; then
    printf '%s\n' "$verdict" | sed "s|^|$note: |"
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Performance notes keep their purpose, their current figures first and a short dated history" \
       "(docs/performance/README.md); what was tried and dropped goes in the commit message." >&2
fi
exit $failed
