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

# Each file checked alone; a file's name is printed whole, so parallel checks cannot mix lines.
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 sh -c \
  'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
if [ -n "$unformatted" ]; then
  echo "These files are not formatted as .clang-format says (scripts/check-format.sh --fix):" >&2
  echo "$unformatted" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
