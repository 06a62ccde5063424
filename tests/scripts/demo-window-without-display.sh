#!/usr/bin/env bash
# demo.sh --window on a machine without a display ends at once with a
# message that says how to run it under a virtual one, and status 1.
set -uo pipefail
root=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 bash "$root/scripts/demo.sh" --window >"$out" 2>&1
status=$?
fail() {
  echo "FAIL: $1" >&2
  echo "--- output:" >&2
  cat "$out" >&2
  exit 1
}
[ "$status" -eq 1 ] || fail "status $status, expected 1"
grep -q "needs a display" "$out" || fail "no word of the missing display"
grep -qF "xvfb-run -a bash scripts/demo.sh --window" "$out" || fail "no word of how to run it under a virtual display"
# Nothing was installed, built or started before the message.
if grep -q "Installing\|Building\|Starting" "$out"; then fail "it went on before saying so"; fi
echo "ok"
