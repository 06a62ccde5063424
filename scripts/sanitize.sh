#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole test suite under them (leaks included).
# The same folder holds the libFuzzer harnesses (scripts/fuzz.sh), so it is
# built with clang and libFuzzer's coverage hooks in every library.
#
#   scripts/sanitize.sh             configure, build everything, run the tests
#   scripts/sanitize.sh configure   configure only
#   scripts/sanitize.sh test [ARGS] run the tests of an existing build (ARGS go to ctest)
#
# Leak reports are suppressed only for libraries built without the
# sanitizers (scripts/lsan-suppressions.txt), never for the project's code.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build-sanitize

install_clang() {
  if command -v clang++ >/dev/null && [ -e "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
    return
  fi
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
}

configure() {
  install_clang
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVITROLAN_SANITIZE=ON -DVITROLAN_FUZZ=ON -DVITROLAN_BUILD_BENCH=OFF
}

export_options() {
  export QT_QPA_PLATFORM=offscreen
  # intercept_tls_get_addr=0: clang 14's leak checker misreads glibc's
  # dynamic thread-local blocks of libraries loaded at run time (GStreamer's
  # plugins, in the video tests) and its tracer crashes on the bogus range at
  # exit ("Tracer caught signal 11" in ScanRangeForPointers), after the test
  # itself passed. Without the interception those blocks are not scanned;
  # the project's own thread-locals are static TLS and still are.
  export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0:abort_on_error=0:intercept_tls_get_addr=0
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

run_tests() {
  export_options
  ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-4}" --timeout 1800 "$@"
}

case "${1:-all}" in
  configure) configure ;;
  test) shift; run_tests "$@" ;;
  all)
    configure
    cmake --build "$build" --parallel "${JOBS:-6}"
    run_tests
    ;;
  *) sed -n '2,13p' "$0"; exit 2 ;;
esac
