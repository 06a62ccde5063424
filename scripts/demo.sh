#!/usr/bin/env bash
# Sets the machine up, builds the program and the demo store, starts the
# store on loopback and runs the program's main job against it.
#
# The terminal shows this script's progress lines and the program's output;
# package and build output go to build/demo.log, whose last lines are shown
# when a step fails.
#
#   --serve   keep the demo store running afterwards, until Ctrl+C
#   --window  then open the window on the demo store (settings of its own)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
window=false
for arg in "$@"; do
  case "$arg" in
    --serve) serve=true ;;
    --window) window=true ;;
    *) echo "demo.sh: unknown option $arg (known: --serve, --window)" >&2; exit 2 ;;
  esac
done

# The window needs a display; on the offscreen platform it would run unseen
# and never end. Said before anything is installed or built.
if $window && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "demo.sh: --window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run the window under a virtual display instead: xvfb-run -a bash scripts/demo.sh --window" >&2
  exit 1
fi

mkdir -p build
log=build/demo.log
: >"$log"
store_pid=
store_out=
runtime_dir=
cleanup() {
  if [ -n "$store_pid" ]; then kill "$store_pid" 2>/dev/null || true; fi
  if [ -n "$store_out" ]; then rm -f "$store_out"; fi
  if [ -n "$runtime_dir" ]; then rm -rf "$runtime_dir"; fi
}
trap cleanup EXIT

# Runs one preparation step with its output in the log; stops on failure.
step() {
  local title=$1
  shift
  echo "$title..."
  if ! "$@" >>"$log" 2>&1; then
    echo "$title failed; the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

step "Installing the packages the program needs" bash scripts/setup.sh
step "Building vitrolan and the demo store" bash scripts/build.sh vitrolan vitrolan-demo-store

user_platform=${QT_QPA_PLATFORM:-}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Qt wants a private runtime directory and warns when a session has none
# (a container, a login without a session manager).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/vitrolan-runtime.XXXXXX")
  export XDG_RUNTIME_DIR=$runtime_dir
fi

echo "Starting the demo store..."
store_out=$(mktemp)
./build/tools/demo-store/vitrolan-demo-store >"$store_out" 2>&1 &
store_pid=$!
. scripts/wait-for-demo-store.sh
base=$(wait_for_demo_store "$store_out" "$store_pid")
if [ -z "$base" ]; then
  echo "The demo store did not start:" >&2
  cat "$store_out" >&2
  exit 1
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

if $window; then
  # The window on the demo store, on the desktop's display (the offscreen
  # platform above is only for the tools). Ends when the window closes.
  # Settings of its own (the user's stay untouched), opening the demo app.
  echo "Opening the window on the demo store."
  if [ -n "$user_platform" ]; then export QT_QPA_PLATFORM=$user_platform; else unset QT_QPA_PLATFORM; fi
  settings=$(mktemp -d)
  mkdir -p "$settings/Vitrolan"
  printf '[General]\nlastApp=1663500001\n' >"$settings/Vitrolan/Vitrolan.ini"
  XDG_CONFIG_HOME=$settings ./build/src/vitrolan || true
  rm -rf "$settings"
fi

if $serve; then
  echo "Serving until Ctrl+C."
  wait "$store_pid"
fi
