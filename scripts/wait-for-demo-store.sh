# Sourced by the scripts that start the demo store. wait_for_demo_store OUT PID
# prints the store's base address once its output OUT names it, or nothing when
# the store (process PID) ends or has not started within 30 s.
wait_for_demo_store() {
  local out=$1 pid=$2 base=
  for _ in $(seq 1 300); do
    base=$(sed -n 's/^listening on //p' "$out" | head -n 1)
    [ -n "$base" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  printf '%s' "$base"
}
