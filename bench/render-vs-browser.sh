#!/usr/bin/env bash
# Times the program's whole --render of the demo app's iPhone page against a
# headless chromium's full-page screenshot of the same pixels, in alternating
# pairs (see BM_RenderVsBrowser in render_bench.cpp). Installs Debian's
# chromium when it is missing; the tests never need it.
# usage: bench/render-vs-browser.sh [build-dir]
set -euo pipefail
build="${1:-build}"

if ! command -v chromium >/dev/null 2>&1; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "render-vs-browser: installing chromium"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium
fi

echo "load before: $(uptime)"
QT_QPA_PLATFORM=offscreen "$build/bench/render_bench" --benchmark_filter='RenderVsBrowser'
echo "load after: $(uptime)"
