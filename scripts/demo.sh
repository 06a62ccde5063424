#!/usr/bin/env bash
# Sets the machine up, builds, starts the bundled demo store on loopback and
# runs the program's main job against it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

log=$(mktemp)
./build/tools/demo-store/vitrolan-demo-store >"$log" 2>&1 &
store_pid=$!
trap 'kill $store_pid 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 1 100); do
  grep -q '^listening on ' "$log" && break
  sleep 0.1
done
base=$(sed -n 's/^listening on //p' "$log" | head -n 1)
if [ -z "$base" ]; then
  echo "demo store did not start:" >&2; cat "$log" >&2; exit 1
fi
echo "Demo store listens on $base"
export VITROLAN_CATALOG_URL="$base" VITROLAN_SEARCH_URL="$base"

# The self-test report of the demo app: the device data (Xcode's when
# installed, else the built-in table) and the screenshot set the store
# delivers for every device configuration.
(unset VITROLAN_XCODE_ROOT; ./build/src/vitrolan --selftest)

# The demo app's product page from the German storefront, full length at
# three times its point size, on the largest iPhone (an unknown
# model identifier would fall back to the catalog's first model).
render=build/demo-render.png
./build/src/vitrolan --render 1663500001 "$render" de - 'phone-1320x2868@3-r620-i-EB31C0E2'
echo "Gerenderte Produktseite: $(pwd)/$render"

if [ "${1:-}" = "--serve" ]; then
  echo "Serving until Ctrl+C."
  wait $store_pid
fi

if [ "${1:-}" = "--window" ]; then
  # The window on the demo store, on the desktop's display (the offscreen
  # platform above is only for the tools). Ends when the window closes.
  echo "Opening the window on the demo store."
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then unset QT_QPA_PLATFORM; fi
  ./build/src/vitrolan
fi
