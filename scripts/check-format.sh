#!/usr/bin/env bash
# Checks that every C and C++ file of the repository is laid out as `.clang-format` says
# (clang-format 14, Debian's clang-format package). Prints the files that are not and exits 1.
#
#   scripts/check-format.sh          check only
#   scripts/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/setup.sh)" >&2; exit 1; }

mapfile -d '' files < <(git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inl')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 64 clang-format -i
  exit 0
fi

# One clang-format for sixteen files: starting it costs more than checking a file. Its
# report names each file that differs; a batch that fails without naming one is named
# whole. Each batch prints its names in one write, so parallel batches cannot mix lines.
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 sh -c \
  'report=$(clang-format --dry-run -Werror "$@" 2>&1 >/dev/null) && exit 0
   names=$(printf "%s\n" "$report" | sed -n "s/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: .*/\1/p" | sort -u)
   [ -n "$names" ] || names=$(printf "%s\n" "$@")
   printf "%s\n" "$names"' sh | sort -u)
if [ -n "$unformatted" ]; then
  echo "These files are not formatted as .clang-format says (scripts/check-format.sh --fix):" >&2
  echo "$unformatted" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
