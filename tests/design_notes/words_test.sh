#!/bin/sh
# The design notes' check (scripts/check-design-words.sh) on small notes: a note that
# speaks of the project passes, a word of a working period only quoted passes; one that
# compares with "main's" figures, "the main line's" file or cites a branch fails, naming
# the line; so does a note that cannot be read, named relative to the caller's folder.
set -u
check_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
check() {  # name, expected status, expected words, note text
  printf '# A note\n\n%s\n' "$4" > "$work/$1.md"
  out=$(cd "$work" && "$check_script" "$1.md" 2>&1)
  status=$?
  if [ "$status" != "$2" ] || ! printf '%s\n' "$out" | grep -q "$3"; then
    printf '%s: expected status %s and "%s", got %s:\n%s\n' "$1" "$2" "$3" "$status" "$out"
    failed=1
  fi
}

check sound 0 "" "The result file is the one before the change to the byte."
check quoted 0 "" 'The check refuses words such as "the main line" and "this branch".'
check mains 1 "mains.md:3: words of a working period \"main's\"" "The save took 1.0 s, main's 0.54 s."
check main_line 1 "words of a working period \"main line's\"" "Its result.gr is the main line's to the byte."
check branch 1 "words of a working period \"on branch\"" 'It was tried and dropped (f00754b1 on branch `run-defer`).'
out=$(cd "$work" && "$check_script" missing.md 2>&1)
status=$?
if [ "$status" != 1 ] || ! printf '%s\n' "$out" | grep -q "missing.md: cannot be read"; then
  printf 'missing: expected status 1 and "cannot be read", got %s:\n%s\n' "$status" "$out"
  failed=1
fi
exit $failed
