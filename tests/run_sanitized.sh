#!/bin/bash
# The sanitizer tree's test programs and the design fuzz pass on its libraries: built in the background at the
# lowest priority while the other builds and the tests run, then run two at a time, the longest first.
# Usage: run_sanitized.sh start BUILD_DIR   starts building them (a build still running from before is stopped);
#        run_sanitized.sh finish BUILD_DIR  waits for that build, ends it in the foreground (showing any compiler
#                                           error), runs them and keeps each one's output in BUILD_DIR/sanitized-NAME.log,
#                                           printed when it fails. Status 1 if any failed.
set -u
what=${1:-} dir=${2:-}
# Absolute: the fuzz script is given it too.
[ -d "$dir" ] && dir=$(realpath "$dir")
src=$(cd "$(dirname "$0")/.." && pwd)
checks='halt_on_error=1'
# name:leaks for each program of the list, and the design fuzz pass after the third.
programs=()
while read -r program leaks; do
  programs+=("$program:$leaks")
  [ ${#programs[@]} = 3 ] && programs+=(fuzz:design)
done < <(grep -v '^#' "$src/tests/sanitized_programs.txt")
targets=()
for entry in "${programs[@]}"; do
  program=${entry%:*}
  [ "$program" = fuzz ] || targets+=("${program#*/}")
done
# The fuzz target's own files compile beside the tree (they need none of it); it links the tree's libraries after.
build() {
  local fuzz="$src/tests/fuzz/run_fuzz.sh" compiling status
  bash "$fuzz" "$src" "$dir" compile design linked & compiling=$!
  cmake --build "$dir" -j2 --target "${targets[@]}"; status=$?
  wait $compiling && [ $status = 0 ] && bash "$fuzz" "$src" "$dir" build design linked
}
background=$dir/background-build.pid

case $what in
  start)
    [ -f "$background" ] && kill -- "-$(cat "$background")" 2>/dev/null
    # Its own process group, so that one signal stops the build with its compilers, but not its own session: the
    # kernel shares the processor between sessions first (autogroups), and nice 19 then would not yield it.
    set -m
    nice -n 19 bash -c "$(declare -f build); $(declare -p dir src targets); build" > "$dir/background-build.log" 2>&1 &
    echo $! > "$background"
    exit 0 ;;
  finish) ;;
  *) echo "run_sanitized.sh: give start or finish, then the sanitizer tree's folder" >&2; exit 2 ;;
esac

if [ -f "$background" ]; then
  while kill -0 "$(cat "$background")" 2>/dev/null; do sleep 1; done
  rm -f "$background"
fi
# Quiet unless it fails: the build in the background did the work.
build > "$dir/finish-build.log" 2>&1 || { cat "$dir/finish-build.log"; echo "FAILED: the sanitizer tree's build"; exit 1; }

# libstdc++'s regular expressions recurse once for each character they match, and the tests match whole pictures;
# unoptimised frames under ASan are several times larger than the default 8 MB stack allows for: 256 MB, or the most
# the hard limit allows.
hard=$(ulimit -H -s)
if [ "$hard" = unlimited ] || [ "$hard" -ge 262144 ]; then ulimit -s 262144; else ulimit -s "$hard"; fi
failed=0
run() {
  local program=${1%:*} leaks=${1#*:} name
  name=$(basename "$program")
  if [ "$program" = fuzz ]; then
    name=${leaks}_fuzz
    set -- bash "$src/tests/fuzz/run_fuzz.sh" "$src" "$dir" short "$leaks" linked
  else
    set -- env ASAN_OPTIONS=$checks:detect_leaks=$leaks "$dir/tests/$program"
  fi
  if UBSAN_OPTIONS=$checks:print_stacktrace=1 "$@" > "$dir/sanitized-$name.log" 2>&1; then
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
