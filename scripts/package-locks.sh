# Waiting for the package manager's locks; sourced by scripts/setup.sh.
#
# apt and dpkg hold a lock on a file while they work (/var/lib/apt/lists/lock for
# `apt-get update`, /var/lib/dpkg/lock-frontend and /var/lib/dpkg/lock for an install,
# /var/cache/apt/archives/lock while packages download), and a second apt-get that finds
# one held stops at once. The kernel lists every lock held in /proc/locks by its file's
# inode, so the holder is found there without fuser or lsof.

# The process holding a lock on <file>, as "<pid> (<name>)"; nothing when none does.
package_lock_holder() {
  local inode pid name
  inode=$(stat -c %i "$1" 2>/dev/null) || return 0
  pid=$(awk -v inode="$inode" '$2 != "->" { n = split($6, id, ":"); if (id[n] == inode) { print $5; exit } }' \
        /proc/locks)
  [ -n "$pid" ] || return 0
  name=$(cat "/proc/$pid/comm" 2>/dev/null) || name="?"
  echo "$pid ($name)"
}

# wait_for_package_locks <deadline> <file>...
# Waits while another process holds a lock on one of the files, saying once for each
# holder what it waits for, until <deadline> (seconds since the epoch); fails then.
wait_for_package_locks() {
  local deadline=$1 file holder said=""
  shift
  for file in "$@"; do
    while holder=$(package_lock_holder "$file") && [ -n "$holder" ]; do
      if [ "$(date +%s)" -ge "$deadline" ]; then
        echo "Gave up waiting for $file: process $holder still holds it." >&2
        return 1
      fi
      if [ "$said" != "$file $holder" ]; then
        echo "Waiting for another package operation, process $holder, to release $file" \
             "(until $(date -d "@$deadline" +%H:%M:%S))"
        said="$file $holder"
      fi
      sleep 2
    done
  done
}
