#!/usr/bin/env bash
# Writes the reviewed layout dumps (tests/layout/dumps) afresh from the
# current code, compares a second run with them (a dump must not depend on
# the run) and lists what changed. Review that diff before committing it.
# usage: scripts/update-layout-dumps.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cases='^Pages/LayoutDumpTest\.'

cmake --build "$build" --parallel 4 --target layout_tests vitrolan-demo-store
VITROLAN_UPDATE_LAYOUT_DUMPS=1 ctest --test-dir "$build" -R "$cases" --output-on-failure
ctest --test-dir "$build" -R "$cases" --output-on-failure
git status --short -- tests/layout/dumps
git diff --stat -- tests/layout/dumps
