#!/bin/bash
# Builds a fuzz target with clang and runs it: `short` for a fixed number of runs, `long` for FUZZ_SECONDS, `build`
# only builds it, `compile` only compiles its own files. Targets: console (the console dialogues, the default) and
# design (the design file and the --segment grammar).
# Usage: run_fuzz.sh SOURCE_DIR BUILD_DIR short|long|build|compile [console|design] [linked]
# With `linked`, BUILD_DIR is a clang tree built with -fsanitize=address,undefined (the sanitizer tree of
# `make test`), and the design target links its cam and curve libraries instead of compiling them again. libFuzzer
# then follows the coverage of the design reader and the grammar only: enough for the short pass's 4,000 runs from
# the corpus; `make fuzz` builds everything for it.
set -euo pipefail
src=$1
out=$2/fuzz
target=${4:-console}
linked=()
[ "${5:-}" = linked ] && linked=("$2/camdesign/libcamdesign.a" "$2/curves/libcurves.a")
case $target in
  console)
    watched=("$src"/{app,curves,render,mechanism,tests/fuzz})
    sources=("$src"/tests/fuzz/console_fuzz.cpp
             "$src"/app/{start_up,console_dialogue,terminal,terminal_x11,window,window_x11,window_title_x11,display_check_x11}.cpp
             "$src"/curves/*.cpp "$src"/render/{chart_frames,charts,text_panel,primitives_x11}.cpp "$src"/mechanism/*.cpp
             -lglut -lGL -lX11)
    corpus=$src/tests/fuzz/corpus
    together=()
    runs=20000 ;;
  design)
    watched=("$src"/{camprofile/input,camprofile/writers,camdesign,curves,tests/fuzz})
    # The command's input folder as one file, with the file writing it asks whether two outputs are one file: each
    # of its files includes CLI11 or the JSON library, whose inline code would be compiled again for every one
    # (about 10 s of processor time each).
    together=("$src"/camprofile/input/*.cpp "$src"/camprofile/writers/output.cpp)
    sources=("$src"/tests/fuzz/design_fuzz.cpp "$out/objects-design/input_together.cpp")
    if [ ${#linked[@]} -gt 0 ]; then
      sources+=("${linked[@]}")
    else
      sources+=("$src"/camdesign/*/*.cpp "$src"/curves/*.cpp)
    fi
    corpus=$src/tests/fuzz/design-corpus
    # About 4 ms a run under the sanitizers: a design accepted is checked and read back.
    runs=4000 ;;
  *) echo "run_fuzz.sh: unknown target '$target': give console or design" >&2; exit 2 ;;
esac
binary=$out/${target}_fuzz
mkdir -p "$out/work-corpus-$target"
# Rebuilt when any source or header it is made of is newer than the target: each source is compiled on its own,
# two at a time, and again only when it or a header is newer than its object.
if [ ! -x "$binary" ] || [ -n "$(find "${watched[@]}" -newer "$binary" -name '*.[ch]*' | head -1)" ] ||
   { [ ${#linked[@]} -gt 0 ] && [ -n "$(find "${linked[@]}" -newer "$binary" | head -1)" ]; }; then
  objects=$out/objects-$target
  mkdir -p "$objects"
  # Optimised: unoptimised, the 4,000 runs take 40 s instead of 6, more than the compiling saves. Line tables only
  # beside the sanitizer tree, whose libraries have no more.
  debug=-g
  [ ${#linked[@]} -gt 0 ] && debug=-g1
  flags=(-std=c++17 $debug -O1 -Wall -Wextra -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$src")
  # Written again only when the list of files it includes changes, so that its date stays that of the list.
  if [ ${#together[@]} -gt 0 ]; then
    printf '#include "%s"\n' "${together[@]}" > "$objects/input_together.new"
    cmp -s "$objects/input_together.new" "$objects/input_together.cpp" ||
      mv "$objects/input_together.new" "$objects/input_together.cpp"
    rm -f "$objects/input_together.new"
  fi
  objectOf() { echo "$objects/$(realpath --relative-to="$src" "$1" | tr / _).o"; }
  compiled=() libraries=()
  for source in "${sources[@]}"; do
    case $source in
      -l*|*.a) libraries+=("$source") ;;
      *) compiled+=("$(objectOf "$source")") ;;
    esac
  done
  for source in "${sources[@]}"; do
    case $source in -l*|*.a) continue ;; esac
    object=$(objectOf "$source")
    if [ ! -e "$object" ] || [ "$source" -nt "$object" ] ||
       { [ "$source" = "$objects/input_together.cpp" ] && [ -n "$(find "${together[@]}" -newer "$object")" ]; } ||
       [ -n "$(find "${watched[@]}" -newer "$object" -name '*.h' | head -1)" ]; then
      printf '%s\0%s\0' "$source" "$object"
    fi
  done | xargs -0 -r -n 2 -P "${FUZZ_JOBS:-2}" \
      bash -c 'n=$#; clang++ "${@:1:n-2}" -c "${@:n-1:1}" -o "${@:n:1}"' compile "${flags[@]}" ||
    { echo "run_fuzz.sh: the $target fuzz target does not compile" >&2; exit 1; }
  [ "$3" = compile ] && exit 0
  clang++ "${flags[@]}" "${compiled[@]}" "${libraries[@]}" -o "$binary"
fi
[ "$3" = build ] && exit 0
limit=(-runs=$runs -seed=1)
[ "$3" = long ] && limit=(-max_total_time="${FUZZ_SECONDS:-60}")
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$binary" "${limit[@]}" -max_len=4096 -timeout=10 \
  "$out/work-corpus-$target" "$corpus"
