#!/usr/bin/env bash
# Every C++ source of the project (those git keeps) formatted as .clang-format says: a file that
# clang-format would change fails, with the lines it would change.
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[ "${#files[@]}" -gt 0 ] || { echo "no C++ sources found in $1" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} C++ files formatted"
