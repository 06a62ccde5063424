#!/usr/bin/env bash
# Checks that the C++ code keeps the house layout of .clang-format: runs
# clang-format without changing anything over the C++ files git tracks in
# src, tests, bench, fuzz and tools, and exits non-zero when any file would
# change (clang-format lists each place). Data files (demo catalog, fuzz
# inputs, layout dumps) are not C++ and are not looked at.
#
#   scripts/check-format.sh [clang-format binary]
set -euo pipefail
cd "$(dirname "$0")/.."

format=${1:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format not found (scripts/setup.sh installs it)" >&2
  exit 2
fi

mapfile -d '' files < <(git ls-files -z -- src tests bench fuzz tools \
  | grep -zE '\.(cpp|h)$')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files found" >&2
  exit 2
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run --Werror --style=file
echo "check-format: ${#files[@]} files keep the house layout"
