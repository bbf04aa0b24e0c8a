#!/usr/bin/env bash
# The wait for a package manager's lock (scripts/package-locks.sh) on a lock file this
# script holds: a free file passes at once; a held one is waited for, with a line naming
# the holder and the file, until the holder lets it go; one still held at the deadline
# fails, saying so.
set -u
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lock=$work/lock
touch "$lock"
failed=0
expect() {  # name, expected status, status, expected words, output
  if [ "$3" != "$2" ] || ! printf '%s\n' "$5" | grep -q "$4"; then
    printf '%s: expected status %s and "%s", got %s:\n%s\n' "$1" "$2" "$4" "$3" "$5"
    failed=1
  fi
}

out=$(wait_for_package_locks $(($(date +%s) + 600)) "$lock" 2>&1)
expect free 0 $? "^$" "$out"

exec 9>"$lock"
flock 9
holder=$(package_lock_holder "$lock")
expect holder 0 0 "^[0-9][0-9]* (.*)$" "$holder"  # flock(1), which took it for this script

# The holder lets go once the wait has begun: the wait ends then.
(
  until [ -s "$work/said" ]; do sleep 0.1; done
  flock -u 9
) &
releaser=$!
out=$(wait_for_package_locks $(($(date +%s) + 600)) "$lock" 2>&1 | tee "$work/said")
expect released 0 "${PIPESTATUS[0]}" "Waiting for another package operation, process $holder, to release $lock (until" "$out"
wait $releaser

flock 9
out=$(wait_for_package_locks $(($(date +%s) + 1)) "$lock" 2>&1)
expect deadline 1 $? "Gave up waiting for $lock: process [0-9]* (.*) still holds it." "$out"
exit $failed
