#!/usr/bin/env bash
# Holds the design notes (docs/design/*.md, or the notes named, relative to the caller's
# folder) to the project's words: a note speaks of the project as it stands, never of
# the work that led to it ("main's", "the main line", "this branch", "on branch …"): a
# comparison names what was compared ("the one before the change"), and the story goes
# in the commit message. A word quoted in double quotes is named, not used, and passes.
# A note it cannot read fails it.
#
#   scripts/check-design-words.sh [note.md ...]
set -uo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  set -- "$(pwd)"/docs/design/*.md
fi
working_words="main's|main line|main line's|against main|this branch|our branch|on branch|worktree|\
this session|last session|other helpers"

failed=0
for note in "$@"; do
  case "$note" in /*) path=$note ;; *) path=$here/$note ;; esac
  if [ ! -f "$path" ] || [ ! -r "$path" ]; then
    echo "$note: cannot be read"
    failed=1
    continue
  fi
  if sed 's/"[^"]*"//g' "$path" | grep -n -i -w -E -o "$working_words" |
    sed "s|^\([0-9]*\):\(.*\)|$note:\1: words of a working period \"\2\"|" | grep .; then
    failed=1
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Design notes speak of the project; what was tried, and against which build, goes in the commit message." >&2
fi
exit $failed
