#!/bin/bash
# Runs the sanitizer tree's test programs two at a time, the longest first; each one's output is kept in
# BUILD_DIR/sanitized-NAME.log and printed when it fails. Usage: run_sanitized.sh BUILD_DIR. Status 1 if any failed.
set -u
dir=$1
checks='halt_on_error=1'
# The window's test without the leak check: ESC ends the program by exit(0) with the window open, and Mesa's
# software driver still holds its buffers then; the program itself allocates nothing.
programs=(camprofile/shop_test:1 e2e/e2e_test:0 camprofile/camprofile_test:1 camprofile/cam_test:1
          camprofile/machine_test:1 camprofile/dynamics_test:1 console/console_test:1 curves/curves_test:1)
failed=0
run() {
  local program=${1%:*} leaks=${1#*:} name
  name=$(basename "$program")
  if ASAN_OPTIONS=$checks:detect_leaks=$leaks UBSAN_OPTIONS=$checks:print_stacktrace=1 \
       "$dir/tests/$program" > "$dir/sanitized-$name.log" 2>&1; then
    echo "passed under the sanitizers: $name"
  else
    cat "$dir/sanitized-$name.log"
    echo "FAILED under the sanitizers: $name"
    return 1
  fi
}
running=0
for entry in "${programs[@]}"; do
  if [ $running -ge 2 ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run "$entry" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
