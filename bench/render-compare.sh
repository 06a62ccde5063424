#!/usr/bin/env bash
# Renders a set of product pages with `vitrolan --render` against the bundled
# demo store, and compares two such sets by their decoded pixels: a change
# meant to leave every picture alone (a restructuring) shows here when it
# does not.
#
#   bench/render-compare.sh render <out-dir> [--full] [--binary PATH] [--build DIR]
#   bench/render-compare.sh compare <dir-a> <dir-b> [--build DIR]
#
# The default set is a sample: the demo app on the 440-pt phone and the
# largest iPad and the Mac app in the Mac window, each light and dark, German
# and English, text size large and xxxLarge. --full renders the five iPhone
# demo apps on every phone width, the SE, the Duo, two iPads and the Mac
# window in the same eight looks. Keep the "before" set by rendering it with a
# saved copy of the program (--binary) before changing the code.
#
# compare exits 0 when every picture of the first set is in the second with
# the same pixels, 1 otherwise (each difference is listed).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wait-for-demo-store.sh

usage() {
  sed -n '6,7p' "$0" | sed 's/^# *//' >&2
  exit 2
}

mode=${1:-}
[ -n "$mode" ] || usage
shift
build=build
binary=
full=false
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --full) full=true ;;
    --binary) binary=${2:?--binary needs a path}; shift ;;
    --build) build=${2:?--build needs a folder}; shift ;;
    -*) echo "render-compare: unknown option $1" >&2; usage ;;
    *) positional+=("$1") ;;
  esac
  shift
done

# The phones of 440, 393 and 360 points and the SE; two iPads (13-inch and
# 11-inch); the Duo folded (the render tool does not unfold it); the Mac store
# window. An unknown identifier would silently render the first model, so
# these are the built-in table's.
phone440='phone-1320x2868@3-r620-i-EB31C0E2'
phone393='phone-1179x2556@3-r550-i-A6AC96E7'
phone360='phone-1080x2340@3-r440-n-B189ED7C'
phoneSE='phone-750x1334@2-r0-n-s0'
ipad13='pad-2064x2752@2-r300-n-75FF89F9'
ipad11='pad-1668x2420@2-r300-n-DF237373'
sample_models=("$phone440" "$ipad13" mac)
full_models=("$phone440" "$phone393" "$phone360" "$phoneSE" duo "$ipad13" "$ipad11" mac)
looks=(hell dunkel)
storefronts=(de us)
sizes=(large xxxLarge)

render_set() {
  local out=$1
  local program=${binary:-$build/src/vitrolan}
  [ -x "$program" ] || { echo "render-compare: no program at $program (build it or pass --binary)" >&2; exit 1; }
  local store_binary=$build/tools/demo-store/vitrolan-demo-store
  [ -x "$store_binary" ] || { echo "render-compare: no demo store at $store_binary" >&2; exit 1; }
  mkdir -p "$out"

  local store_out runtime_dir
  store_out=$(mktemp)
  # Qt wants a private runtime directory and warns on every start without one.
  runtime_dir=$(mktemp -d "${TMPDIR:-/tmp}/vitrolan-runtime.XXXXXX")
  "$store_binary" >"$store_out" 2>&1 &
  local store_pid=$!
  # shellcheck disable=SC2064
  trap "kill $store_pid 2>/dev/null || true; rm -f '$store_out'; rm -rf '$runtime_dir'" EXIT
  local base
  base=$(wait_for_demo_store "$store_out" "$store_pid")
  [ -n "$base" ] || { echo "render-compare: the demo store did not start" >&2; cat "$store_out" >&2; exit 1; }
  export VITROLAN_CATALOG_URL=$base VITROLAN_SEARCH_URL=$base QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime_dir}

  local models apps
  if $full; then models=("${full_models[@]}"); else models=("${sample_models[@]}"); fi
  local count=0
  for model in "${models[@]}"; do
    if [ "$model" = mac ]; then
      apps=(1663500002)
    elif $full; then
      apps=(1663500001 1663500003 1663500004 1663500005 1663500008)
    else
      apps=(1663500001)
    fi
    for app in "${apps[@]}"; do
      for look in "${looks[@]}"; do
        for storefront in "${storefronts[@]}"; do
          for size in "${sizes[@]}"; do
            local file="$out/$app-$model-$look-$storefront-$size.png"
            "$program" --render "$app" "$file" "$storefront" - "$model" "$look" "$size" >/dev/null
            count=$((count + 1))
          done
        done
      done
    done
  done
  echo "render-compare: $count pictures in $out"
}

compare_sets() {
  local a=$1 b=$2
  local tool=$build/bench/vitrolan-pixel-compare
  [ -x "$tool" ] || cmake --build "$build" --target vitrolan-pixel-compare >/dev/null
  local same=0 differ=0
  shopt -s nullglob
  local files=("$a"/*.png)
  [ ${#files[@]} -gt 0 ] || { echo "render-compare: no pictures in $a" >&2; exit 1; }
  for file in "${files[@]}"; do
    local name
    name=$(basename "$file")
    if [ ! -f "$b/$name" ]; then
      echo "$name: missing in $b"
      differ=$((differ + 1))
    elif result=$("$tool" "$file" "$b/$name"); then
      same=$((same + 1))
    else
      echo "$name: $result"
      differ=$((differ + 1))
    fi
  done
  echo "render-compare: $same of $((same + differ)) pictures have the same pixels"
  [ "$differ" -eq 0 ]
}

case "$mode" in
  render) [ ${#positional[@]} -eq 1 ] || usage; render_set "${positional[0]}" ;;
  compare) [ ${#positional[@]} -eq 2 ] || usage; compare_sets "${positional[0]}" "${positional[1]}" ;;
  *) usage ;;
esac
