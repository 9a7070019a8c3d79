#!/bin/bash
# Runs two camprofile builds over the same designs and every output (report text, JSON, table, turn plot, profile
# DXF and SVG, pitch curve, polar table, tool path, solid STL with and without a bore, the pictures in Japanese;
# grooved cams among the designs) and compares what they write. The JSON may differ on purpose
# only in its warning_codes and joints keys (new) and in min_concave_radius(_at_deg), which may move in its last
# digits (within 1e-9 relative, see DELIBERATE below); the text report (every run's stdout without --json) only by
# its joint table (new, before the warnings); standard error may lose CLI11's line "Run 'camprofile --help' for more
# information." after a refusal, which is a coded notice alone now; with --lang ja the text report and the refusals
# are Japanese, so there the new text need only be Japanese where the old one was English (and empty where it was);
# everything else must be byte-identical but for the DELIBERATE list below.
# Usage: tools/compare_outputs.sh OLD_CAMPROFILE NEW_CAMPROFILE WORK_FOLDER      Status 0 when all agree.
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 OLD_CAMPROFILE NEW_CAMPROFILE WORK_FOLDER" >&2
    exit 2
fi
OLD=$(realpath "$1") NEW=$(realpath "$2") WORK=$3
mkdir -p "$WORK" && WORK=$(realpath "$WORK")

# One design a line: a name, then the cam's arguments. Every follower, both turning senses, running inputs.
DESIGNS=$(cat <<'LIST'
knife-cycloid        cycloid --base-radius 40 --lift 20
knife-harmonic-ccw   harmonic --base-radius 45 --lift 25 --offset 8 --turn ccw
knife-parabolic      parabolic --base-radius 60 --lift 30 --rise 90 --dwell 60 --return 100
knife-msine-offset   modified-sine --base-radius 50 --lift 30 --offset -10
knife-twopoint       --segment rise,100,25,two-point,0.2,0.1,0.8,0.9 --segment dwell,40 --segment return,140,25,7,0.1,0.05,0.9,0.95 --base-radius 45
knife-speed          cycloid --base-radius 40 --lift 20 --speed 600 --mass 0.8 --spring-rate 20 --preload 50
knife-small          polynomial-345 --base-radius 20 --lift 30 --rise 60 --dwell 0 --return 60
roller-cycloid       cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20
roller-ccw-offset    modified-trapezoid --follower roller --roller-radius 8 --base-radius 35 --lift 18 --offset 5 --turn ccw
roller-undercut      harmonic --follower roller --roller-radius 30 --base-radius 12 --lift 40 --rise 50 --return 50
roller-program       --segment rise,90,15,modified-sine --segment dwell,30 --segment rise,60,10,cycloid --segment return,120,25,polynomial-4567 --follower roller --roller-radius 6 --base-radius 40
roller-speed         cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20 --speed 900 --mass 1.2 --spring-rate 40 --preload 100 --cam-width 12
roller-jump          harmonic --follower roller --roller-radius 10 --base-radius 40 --lift 20 --speed 3000 --mass 2 --spring-rate 5 --preload 10 --cam-width 10
roller-gutman-ccw    gutman-f3 --follower roller --roller-radius 12 --base-radius 55 --lift 35 --turn ccw --speed 300
flat-cycloid         cycloid --follower flat --base-radius 40 --lift 20
flat-ccw             modified-constant-velocity --follower flat --base-radius 60 --lift 15 --offset 4 --turn ccw
flat-cusp            harmonic --follower flat --base-radius 15 --lift 40 --rise 60 --return 60
flat-speed           polynomial-4567 --follower flat --base-radius 50 --lift 20 --speed 1200 --mass 0.5 --spring-rate 30 --preload 80 --cam-width 8
osc-cycloid          --segment rise,120,20,cycloid --segment dwell,60 --segment return,120,20,cycloid --follower oscillating-roller --roller-radius 8 --pivot-distance 80 --arm-length 60 --base-radius 40
osc-ccw              --segment rise,100,15,modified-sine --segment return,140,15,harmonic --follower oscillating-roller --roller-radius 6 --pivot-distance -70 --arm-length 55 --base-radius 35 --turn ccw
osc-345              --segment rise,120,20,polynomial-345 --segment dwell,40 --segment return,120,20,polynomial-345 --follower oscillating-roller --roller-radius 8 --pivot-distance 90 --arm-length 70 --base-radius 45
knife-jump-ccw       cycloid --base-radius 40 --lift 20 --turn ccw --speed 800 --mass 0.3 --spring-rate 2
narrow-features      --segment rise,0.05,0.001,cycloid --segment dwell,10 --segment return,0.05,0.001,cycloid
knife-k3             cycloid --base-radius 40 --lift 20 --per-degree 3
roller-k25           modified-sine --follower roller --roller-radius 10 --base-radius 50 --lift 25 --per-degree 25 --tolerance 0.0001
knife-limit          harmonic --base-radius 25 --lift 40 --rise 70 --return 70 --max-pressure-angle 35.5
groove-cycloid       cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20 --groove --groove-clearance 0.5
groove-filled        modified-sine --follower roller --roller-radius 3 --base-radius 30 --lift 12 --groove --turn ccw --rim 4
groove-osc           --segment rise,120,20,cycloid --segment dwell,60 --segment return,120,20,cycloid --follower oscillating-roller --roller-radius 8 --pivot-distance 80 --arm-length 60 --base-radius 40 --groove --groove-clearance 1 --groove-depth 3
groove-folded        harmonic --follower roller --roller-radius 30 --base-radius 12 --lift 40 --rise 50 --return 50 --groove
groove-speed         cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20 --groove --speed 900 --cam-width 12
LIST
)

# Differences made on purpose: "design label file" (the report is every run's stdout), each with its reason.
# Equal places: of two places whose values agree within 1e-9 relative, the smallest angle is reported.
# Narrow features: every segment is sampled sixteen times at least, so 0.05° segments are checked too.
# A design reads back as written: the material is null in the design when no cam width was given.
DELIBERATE_FILES=$(cat <<'LIST'
flat-speed * stdout           equal places: the Hertz stress's largest value at 93.71°, not its mirror at 266.29°
knife-jump-ccw * stdout       equal places: the lowest force at 87.74°, not its mirror at 272.26°
roller-undercut size stdout   equal places: min_convex_radius_at_deg 49.99999948, not its mirror at 170.0000003
knife-limit size stdout       equal places: min_convex_radius_at_deg 70, not its mirror at 190.0000004
roller-gutman-ccw * stdout    equal places: max/min acceleration at the rise's peak, the last digit of its mirror's
narrow-features * *           narrow features: concave at both ends of the dwell, smallest concave radius 0.305 mm
*-speed json stdout           a material written only beside a cam width: youngs_modulus_GPa and poisson null without one
*-speed size stdout           a material written only beside a cam width: youngs_modulus_GPa and poisson null without one
osc-* size stderr             with --json a refusal is one JSON object on standard error
groove-osc size stderr        a JSON refusal carries the texts its sentence quotes, `words` (none here)
* pitchsvg pitch.svg          the pitch curve's SVG is titled as the pitch curve, not as the contour
flat-* svg profile.svg        a flat face spans the contact's travel either side of its stem, with a margin
flat-* ja profile.svg         a flat face spans the contact's travel either side of its stem, with a margin
osc-ccw svg profile.svg       the arm's pivot stays where the design puts it whichever way the cam turns
osc-ccw ja profile.svg        the arm's pivot stays where the design puts it whichever way the cam turns
LIST
)

deliberate() {  # design label file: prints the reason and succeeds when the difference is on the list
    local design kind output reason
    while read -r design kind output reason; do
        # shellcheck disable=SC2053
        [[ $1 == $design && $2 == $kind && $3 == $output ]] && { echo "deliberate: $1 $2 $3: $reason"; return 0; }
    done <<<"$DELIBERATE_FILES"
    return 1
}

# The JSON of both, warning_codes taken out of the new one, compared key by key.
compare_json() {
    python3 - "$1" "$2" <<'PY'
import json, sys
DELIBERATE = {"min_concave_radius", "min_concave_radius_at_deg"}
old, new = (json.load(open(p)) for p in sys.argv[1:3])
def strip(value):
    if isinstance(value, dict):
        return {k: strip(v) for k, v in value.items() if k not in ("warning_codes", "joints")}
    return value
def same(a, b, key=None):
    if isinstance(a, dict) and isinstance(b, dict):
        return list(a) == list(b) and all(same(a[k], b[k], k) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y, key) for x, y in zip(a, b))
    if key in DELIBERATE and isinstance(a, float) and isinstance(b, float):
        return abs(a - b) <= 1e-9 * max(abs(a), abs(b), 1)
    return a == b
sys.exit(0 if same(strip(old), strip(new)) else 1)
PY
}

run_both() {  # name, label, arguments...
    local name=$1 label=$2
    shift 2
    for side in old new; do
        local dir="$WORK/$side/$name/$label" binary=$OLD
        [ $side = new ] && binary=$NEW
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && "$binary" "$@" >stdout 2>stderr; echo $? >status)
    done
}

# The text report without its joint table: the lines from "Joints (" up to the warnings.
without_joints() { sed '/^Joints (/,/^Warnings/{/^Warnings/!d}' "$1"; }
# Standard error without CLI11's second line after a refusal.
without_help_line() { grep -v "^Run 'camprofile --help' for more information\.$" "$1"; }
# Whether new is the Japanese of old: both empty, or new holding kana.
japanese_of() { if [ -s "$1" ]; then grep -qP '[\x{3040}-\x{30ff}]' "$2"; else [ ! -s "$2" ]; fi; }

failures=0
while read -r name args; do
    [ -z "$name" ] && continue
    # shellcheck disable=SC2086
    set -- $args
    run_both "$name" text cam "$@" --table t.csv --plot p.svg --polar polar.csv
    run_both "$name" json cam "$@" --json
    run_both "$name" dxf cam "$@" --profile profile.dxf
    run_both "$name" svg cam "$@" --profile profile.svg
    run_both "$name" pitch cam "$@" --pitch pitch.dxf
    run_both "$name" pitchsvg cam "$@" --pitch pitch.svg
    run_both "$name" toolpath cam "$@" --toolpath cut.nc --cutter-radius 3
    run_both "$name" solid cam "$@" --solid s.stl
    run_both "$name" bore cam "$@" --solid s.stl --bore 12 --thickness 6 --tolerance 0.01
    run_both "$name" ja cam "$@" --profile profile.svg --plot p.svg --lang ja
    # size finds the base radius itself, and takes no oscillating follower.
    run_both "$name" size size $(sed -E 's/--base-radius [^ ]+//' <<<"$args") --json
    for label in text json dxf svg pitch pitchsvg toolpath solid bore ja size; do
        old="$WORK/old/$name/$label" new="$WORK/new/$name/$label"
        for file in $( (cd "$old" && ls; cd "$new" && ls) | sort -u); do
            if { [ $label = json ] || [ $label = size ]; } && [ "$file" = stdout ] && [ -s "$old/stdout" ]; then
                compare_json "$old/stdout" "$new/stdout" && continue
            elif [ $label = ja ] && { [ "$file" = stdout ] || [ "$file" = stderr ]; }; then
                japanese_of "$old/$file" "$new/$file" && continue
            elif [ "$file" = stderr ] && cmp -s <(without_help_line "$old/$file") "$new/$file"; then
                continue
            elif [ "$file" = stdout ] && cmp -s <(without_joints "$old/$file") <(without_joints "$new/$file"); then
                continue
            elif cmp -s "$old/$file" "$new/$file"; then
                continue
            fi
            deliberate "$name" "$label" "$file" && continue
            echo "DIFFERS: $name $label $file"
            failures=$((failures + 1))
        done
    done
    echo "compared: $name"
done <<<"$DESIGNS"
echo "$failures difference(s)"
[ $failures -eq 0 ]
